#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/UiFixture.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/SoundManager.h"
#include "state/GameData.h"
#include "ui/meta/ButtonEvent.h"

namespace {

// A button image in the middle of a screen-sized canvas, the SDK host (timer service) and "Global" (click sound).
class ButtonWiring : public engine::uitest::UiTest {
protected:
    ButtonWiring() {
        engine::Debug::SetStderrSink(false);
        engine::GameObject* canvasHost = engine::GameObject::Create("MinkrestCanvas");
        Tsrn::InstHost::SetObject(canvasHost);
        engine::Resources::Register<engine::AudioClip>("Audios/ui_click", engine::AudioClip::Silent("ui_click", 0.1f));
        grey = std::make_shared<engine::Sprite>();
        engine::Resources::Register<engine::Sprite>(ButtonEvent::kGreySprite, grey);
        GameData::SetSound(1);
        engine::GameObject::Create("Global")->AddComponent<SoundManager>();
        button = MakeImage(*canvas, "Button", {0, 0}, {200, 100});
        own = std::make_shared<engine::Sprite>();
        button->sprite = own;
    }

    engine::Image* button = nullptr;
    std::shared_ptr<engine::Sprite> own;
    std::shared_ptr<engine::Sprite> grey;
};

TEST_F(ButtonWiring, taps_within_the_cooldown_only_sound_and_a_tap_after_its_end_calls_again) {
    engine::LogCapture log;
    std::vector<double> calls;
    ButtonEvent::OnClick(button->gameObject(), [&calls](engine::GameObject* go) {
        EXPECT_EQ(go->name(), "Button");
        calls.push_back(engine::Time::realtimeSinceStartupAsDouble());
    }, 1.0f);
    Tap({0, 0});
    ASSERT_EQ(calls.size(), 1u);
    host.StepSeconds(0.5);
    Tap({0, 0});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(log.CountContaining("OnPointerClick"), 2u);  // both taps reached the listener (and its click sound)
    host.StepSeconds(0.6);
    Tap({0, 0});
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonWiring, the_cooldown_ends_on_real_time_while_the_game_is_paused) {
    int calls = 0;
    ButtonEvent::OnClick(button->gameObject(), [&calls](engine::GameObject*) { ++calls; }, 1.0f);
    engine::Time::SetTimeScale(0.0f);
    Tap({0, 0});
    host.StepSeconds(1.1);
    Tap({0, 0});
    EXPECT_EQ(calls, 2);
}

TEST_F(ButtonWiring, the_grey_sprite_holds_for_the_cooldown_and_the_own_sprite_comes_back) {
    int calls = 0;
    ButtonEvent::OnClick(button->gameObject(), [&calls](engine::GameObject*) { ++calls; }, 1.0f, true);
    Tap({0, 0});
    EXPECT_EQ(button->sprite, grey);
    host.StepSeconds(0.3);
    Tap({0, 0});  // during the cooldown: the saved sprite is not overwritten by the grey one
    EXPECT_EQ(button->sprite, grey);
    host.StepSeconds(0.9);
    EXPECT_EQ(button->sprite, own);
    EXPECT_EQ(calls, 1);
}

TEST_F(ButtonWiring, rewiring_keeps_the_running_cooldown_and_sound_off_still_calls) {
    std::vector<std::string> calls;
    ButtonEvent::OnClick(button->gameObject(), [&calls](engine::GameObject*) { calls.push_back("first"); }, 1.0f);
    Tap({0, 0});
    ButtonEvent::OnClick(button->gameObject(), [&calls](engine::GameObject*) { calls.push_back("second"); });
    Tap({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    host.StepSeconds(1.1);
    GameData::SetSound(0);
    const std::size_t sources = SoundManager::Instance()->ses.size();
    Tap({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(SoundManager::Instance()->ses.size(), sources);
    for (const auto& s : SoundManager::Instance()->ses) EXPECT_FALSE(s.Get()->isPlaying());
}

TEST_F(ButtonWiring, a_cooldown_end_after_the_object_is_gone_does_nothing_with_it) {
    int ends = 0;
    ButtonEvent::OnClick(button->gameObject(), {}, 1.0f, true);  // empty handler: sound and cooldown still run
    EventTriggerListener::Get(button->gameObject())->onCDCompleteListent = [&ends](engine::GameObject*) { ++ends; };
    Tap({0, 0});
    EXPECT_EQ(button->sprite, grey);
    engine::Object::Destroy(button->gameObject());
    host.StepFrame();
    host.StepSeconds(1.2);
    EXPECT_EQ(ends, 0);
}

}  // namespace
