#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/testing/HeadlessHost.h"
#include "gameplay/SoundManager.h"
#include "state/GameData.h"
#include "ui/meta/AnimatorEvent.h"
#include "ui/meta/DebugLog.h"

namespace {

TEST(DebugLog, writes_information_lines_with_the_colour_tags_and_the_text_as_it_stands) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    DebugLog::Red("a {0} b {");
    DebugLog::Green("");
    DebugLog::Blue("blue");
    DebugLog::Yellow("x}y");
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].text, "<Color=Red>a {0} b {</Color>");
    EXPECT_EQ(log.Lines()[1].text, "<Color=Green></Color>");
    EXPECT_EQ(log.Lines()[2].text, "<Color=Blue>blue</Color>");
    EXPECT_EQ(log.Lines()[3].text, "<Color=Yellow>x}y</Color>");
    EXPECT_EQ(log.Count(engine::LogType::Log), 4u);
}

TEST(AnimatorEvent, the_jump_event_sounds_only_while_allowed_and_otherwise_pauses_the_effects) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    for (const char* name : {"jump", "hit"}) {
        engine::Resources::Register<engine::AudioClip>(std::string("Audios/") + name,
                                                       engine::AudioClip::Silent(name, 2.0f));
    }
    GameData::SetSound(1);
    engine::GameObject::Create("Global")->AddComponent<SoundManager>();
    SoundManager* sounds = SoundManager::Instance();
    auto* relay = engine::GameObject::Create("Launcher")->AddComponent<AnimatorEvent>();
    ASSERT_EQ(AnimatorEvent::ins.Get(), relay);
    EXPECT_FALSE(relay->isAllow);

    sounds->PlaySound(SoundClassify::NormalType::hit);
    relay->playJumpAudio();  // not allowed: the hit pauses, no jump
    ASSERT_EQ(sounds->ses.size(), 1u);
    EXPECT_TRUE(sounds->ses[0].Get()->isPaused());

    relay->isAllow = true;
    relay->playJumpAudio();
    ASSERT_EQ(sounds->ses.size(), 1u);  // the paused source is idle and takes the jump
    EXPECT_EQ(sounds->ses[0].Get()->clip()->name(), "jump");
    EXPECT_TRUE(sounds->ses[0].Get()->isPlaying());
}

}  // namespace
