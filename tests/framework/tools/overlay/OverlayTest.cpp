/*
 * Exercises an on-screen debug overlay on a headless engine by calling its entry points, stepping
 * frames, and reading back its objects, the engine log and the stored preferences. Most tests
 * share a fixture that captures the log; a test calls Make to build the overlay, acts on it, then
 * steps the host so that timed effects advance by a known amount. Expected numbers follow from
 * frame count times frame length, so adding or dropping a step shifts them. The last two tests
 * work as a pair: the first saves settings to a file and starts this binary again to run the
 * second, which reads them back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ChildProcess.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/TapDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/helpers/DModelHook.h"
#include "framework/helpers/TransformEX.h"
#include "framework/hub/ObjectEX.h"
#include "framework/tools/overlay/DModelUi.h"
#include "framework/ui/ImageMatch.h"

namespace Tsrn {
namespace {

using engine::Vector3;

// A headless 1080 x 1920 screen with frames of 0.02 s (one physics step each), an event system and the overlay
// built in code; the engine log is recorded.
struct Overlay : ::testing::Test {
    Overlay() {
        engine::Debug::SetStderrSink(false);
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // Keeps plain Log messages and drops other types, so a warning or error does not disturb
        // the exact line counts compared in the tests.
        log = engine::Debug::Subscribe([this](const engine::LogMessage& m) {
            if (m.type == engine::LogType::Log) lines.push_back(m.text);
        });
    }
    // Left to each test instead of the constructor, because one test first checks the state with
    // no overlay present.
    DModel* Make() {
        model = DModelUi::Build();
        return model;
    }
    // Counts the objects really parented to the panel, which is a separate check from the size of
    // uiObjs: a line dropped from the list but left in the panel would show here.
    std::size_t PanelLines() const { return model->contentPanel->gameObject()->children().size(); }
    std::string LineText(std::size_t k) const { return model->uiObjs.at(k)->text->text; }

    // Declared first, so the engine is running before the constructor body creates objects and is
    // torn down after the other members.
    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
    engine::LogSubscription log;
    std::vector<std::string> lines;
    DModel* model = nullptr;
};

TEST_F(Overlay, color_log_writes_one_engine_line_and_one_pooled_line) {
    Make();
    // Drops whatever was logged while the overlay was built, so the whole vector can be compared.
    lines.clear();
    DModel::ColorLog("x", engine::Color::red());
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#FF0000>x</color>"}));
    ASSERT_EQ(model->uiObjs.size(), 1u);
    EXPECT_EQ(LineText(0), "<color=#FF0000>x</color>");
    EXPECT_EQ(PanelLines(), 1u);
    DModelHook::ColorLog("y");  // the framework's way reaches the same panel, once
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(LineText(1), "<color=#FFFFFF>y</color>");
}

TEST_F(Overlay, image_match_print_gives_each_line_once_in_the_engine_log_and_once_in_the_panel) {
    Make();
    auto* o = engine::GameObject::Create("icon");
    o->transform()->SetParent(model->transform(), false);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({10, 20});
    o->AddComponent<engine::Image>();
    auto* match = o->AddComponent<ImageMatch>();
    match->Reset();
    lines.clear();
    match->Print();
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(model->uiObjs.size(), 4u);
    // Same index on both sides, so order counts as well as content; with both sizes fixed at 4, a
    // line relayed twice or lost fails before this loop.
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(LineText(k), lines[k]);
    EXPECT_EQ(lines[1], "<color=#FFFFFF>sizeDelta : (10.00, 20.00)</color>");
}

TEST_F(Overlay, a_line_slides_in_over_13_frames_and_stands_exactly_in_place_in_the_14th) {
    Make();
    DModel::ColorLog("slide");
    auto rect = model->uiObjs.back()->rectTransform;
    // Two screen widths to the left: -2 * 1080 = -2160.
    const float start = -2.0f * 1080.0f;
    EXPECT_EQ(rect->transform()->localPosition().x, start);
    float previous = start;
    for (int f = 1; f <= 13; ++f) {
        host.StepFrame();
        const float x = rect->transform()->localPosition().x;
        // the eased progress is symmetric about the end: frames 12 (0.24 s) and 13 (0.26 s) stand alike
        EXPECT_GE(x, previous) << "frame " << f;
        EXPECT_LT(x, 0.0f) << "frame " << f;
        previous = x;
    }
    // Frame 14 is at 0.28 s. The comparison is exact, so the line has to be placed at zero, not
    // merely come close to it, and Sliding has to turn false in the same frame.
    host.StepFrame();
    EXPECT_EQ(rect->transform()->localPosition(), Vector3::zero());
    EXPECT_FALSE(model->Sliding(model->uiObjs.back()));
}

TEST_F(Overlay, the_line_count_keeps_the_newest_and_returns_the_oldest_hidden_under_the_overlay) {
    Make();
    // With room for 3, adding "d" pushes out "a", which leaves "b" at index 0: uiObjs runs from
    // oldest to newest.
    model->OnMaxLogCountEdited("3");
    for (const char* t : {"a", "b", "c", "d"}) DModel::ColorLog(t);
    ASSERT_EQ(model->uiObjs.size(), 3u);
    EXPECT_EQ(LineText(0), "<color=#FFFFFF>b</color>");
    EXPECT_EQ(PanelLines(), 3u);
    // the first line went back: hidden, under the overlay's own object
    std::size_t hiddenUnderOverlay = 0;
    // A returned line must meet both conditions, parent and inactive. The pool may hold other idle
    // lines that also match, hence the check for at least one rather than exactly one.
    for (const auto& line : model->uiObjPool) {
        if (line->transform()->parent() == model->transform() && !line->rectTransform->gameObject()->activeSelf()) {
            ++hiddenUnderOverlay;
        }
    }
    EXPECT_GE(hiddenUnderOverlay, 1u);
    // Zero is a valid count: it empties the panel at once, and a later ColorLog leaves no line
    // behind.
    model->OnMaxLogCountEdited("0");
    EXPECT_EQ(PanelLines(), 0u);
    DModel::ColorLog("e");
    EXPECT_EQ(PanelLines(), 0u);
    EXPECT_TRUE(model->uiObjs.empty());
}

TEST_F(Overlay, bad_field_input_restores_or_is_ignored_and_a_lower_count_returns_the_oldest) {
    Make();
    // The text is put in the field as well as passed to the handler, because the check is on the
    // field: "abc" has to be replaced by the current size, "20".
    model->fieldFontSize->SetText("abc");
    model->OnFontSizeEdited("abc");
    EXPECT_EQ(model->fieldFontSize->text(), "20");
    EXPECT_EQ(model->fontSize, 20);
    // Some number parsers accept "NaN", so it is tested apart from plain letters; the field must
    // return to "4.0".
    model->fieldFlashSpeed->SetText("NaN");
    model->OnFlashSpeedEdited("NaN");
    EXPECT_EQ(model->fieldFlashSpeed->text(), "4.0");
    // A negative count behaves differently from the two fields above: the value stays at 100, but
    // the typed "-5" remains in the field.
    model->fieldMaxLogCount->SetText("-5");
    model->OnMaxLogCountEdited("-5");
    EXPECT_EQ(model->fieldMaxLogCount->text(), "-5");
    EXPECT_EQ(model->maxLogCount, 100);
    for (const char* t : {"1", "2", "3", "4", "5"}) DModel::ColorLog(t);
    // Lowering the count trims at once, without waiting for a new line: of five lines, "4" and "5"
    // remain.
    model->OnMaxLogCountEdited("2");
    ASSERT_EQ(model->uiObjs.size(), 2u);
    EXPECT_EQ(LineText(0), "<color=#FFFFFF>4</color>");
    // The fallback 0 differs from the expected 2, so a setting that was never saved fails here.
    EXPECT_EQ(engine::Prefs::GetInt(DModel::kMaxLogCount, 0), 2);
    model->OnFontSizeEdited("-7");  // any whole number is taken
    EXPECT_EQ(model->fontSize, -7);
    model->OnFlashSpeedEdited("1.5");
    EXPECT_EQ(engine::Prefs::GetFloat(DModel::kFlashSpeed, 0), 1.5f);
}

TEST_F(Overlay, typing_into_the_font_size_field_goes_through_its_end_of_edit) {
    Make();
    model->transform()->Find("SettingPanel")->gameObject()->SetActive(true);
    engine::testing::TapDriver tap(host);
    engine::GameObject* input = tap.Find(*model->gameObject(), "SettingPanel/FontSize/Input");
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(tap.Tap(*input)) << tap.lastError();
    // Two backspaces remove the two digits of "20", "33" is typed, and the newline ends the edit,
    // which is what applies and saves the size.
    ASSERT_TRUE(tap.Type("\b\b33\n"));
    EXPECT_EQ(model->fontSize, 33);
    EXPECT_EQ(engine::Prefs::GetInt(DModel::kFontSize, 0), 33);
}

TEST_F(Overlay, a_screen_text_is_twice_the_size_from_the_second_step_and_rises_50_over_1_s) {
    Make();
    DModel::ScreenLog("hi", 1.0f, 2, true);
    ASSERT_EQ(model->FloatingCount(), 1u);
    engine::Text* text = nullptr;
    // The new text is a direct child of the overlay, as is the template it must not be confused
    // with, so the template is excluded by identity.
    for (const auto& child : model->gameObject()->children()) {
        auto* t = child->GetComponent<engine::Text>();
        if (t != nullptr && child.get() != model->Template()->gameObject()) text = t;
    }
    ASSERT_NE(text, nullptr);
    // The text exists after the call but stays inactive through the first step; position, size and
    // content are checked from the second.
    host.StepFrame();
    EXPECT_FALSE(text->gameObject()->activeSelf());
    host.StepFrame();
    EXPECT_TRUE(text->gameObject()->activeSelf());
    // The default size 20 times the factor 2 passed to ScreenLog.
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->text, "hi");
    const Vector3 atStart = text->transform()->position();
    EXPECT_NEAR(atStart.x, 540.0f, 1e-3f);
    // The rise is eased by a cosine. At 0.04 s it is 50 * (1 - cos(0.1257)) / 2, about 0.197, so y
    // is near 960.197; at 1 s the cosine is -1 and the full 50 is reached.
    EXPECT_NEAR(atStart.y, 960.0f + 50.0f * (1.0f - std::cos(3.1415927f * 0.04f)) / 2.0f, 1e-3f);
    float alpha = text->color.a;
    // Frame 50 is at 1.00 s, the end of the rise. Alpha must fall strictly in each frame, so a
    // fade that stalls fails.
    for (int f = 3; f <= 50; ++f) {
        host.StepFrame();
        EXPECT_LT(text->color.a, alpha);
        alpha = text->color.a;
    }
    EXPECT_NEAR(text->transform()->position().y, 1010.0f, 1e-3f);
    // The raw pointer cannot be tested once the text is destroyed; the Ref turns false instead.
    const engine::Ref<engine::Text> gone(text);
    host.StepFrames(3);
    EXPECT_FALSE(gone);
}

TEST_F(Overlay, an_object_text_follows_fades_hides_behind_the_camera_and_ends_with_its_object) {
    Make();
    host.AddCamera();
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 10});
    TransformEX::Log(*target->transform(), "obj", 2.0f, 1);
    engine::Text* text = nullptr;
    for (const auto& child : model->gameObject()->children()) {
        auto* t = child->GetComponent<engine::Text>();
        if (t != nullptr && child.get() != model->Template()->gameObject()) text = t;
    }
    ASSERT_NE(text, nullptr);
    host.StepFrames(2);
    ASSERT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text, "obj");
    EXPECT_NEAR(text->transform()->position().x, 540.0f, 1e-3f);
    EXPECT_NEAR(text->transform()->position().y, 960.0f, 1e-3f);
    // The fade is linear over the 2 s given to Log: after two frames, 1 - 0.04 / 2 = 0.98.
    EXPECT_NEAR(text->color.a, 1.0f - 0.04f / 2.0f, 1e-4f);
    // the gradient's colour at frac(4 * 2 * 0.04)
    const engine::Color expected = model->colorGradient.Evaluate(0.32f);
    EXPECT_NEAR(text->color.g, expected.g, 1e-4f);
    EXPECT_NEAR(text->color.r, expected.r, 1e-4f);
    // Behind the camera the text is hidden, not ended: the same object becomes active again when
    // the target returns to the front.
    target->transform()->SetPosition({0, 0, -10});
    host.StepFrame();
    EXPECT_FALSE(text->gameObject()->activeSelf());
    target->transform()->SetPosition({1, 0, 10});
    host.StepFrame();
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_GT(text->transform()->position().x, 540.0f);
    const engine::Ref<engine::Text> gone(text);
    ObjectEX::Destroy(target);
    host.StepFrames(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(model->FloatingCount(), 1u);  // kept until the next text sweeps it
}

TEST_F(Overlay, an_object_text_ends_after_its_time) {
    Make();
    host.AddCamera();
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 10});
    model->ObjLog("t", 0.5f, 1, target->transform());
    std::vector<engine::Ref<engine::Text>> texts;
    for (const auto& child : model->gameObject()->children()) {
        if (auto* t = child->GetComponent<engine::Text>(); t != nullptr && t != model->Template()) texts.emplace_back(t);
    }
    ASSERT_EQ(texts.size(), 1u);
    // 25 frames of 0.02 s make exactly 0.5 s, at which the text must still exist; the next three
    // frames leave room for it to end and be destroyed.
    host.StepFrames(25);
    EXPECT_TRUE(texts[0]);
    host.StepFrames(3);
    EXPECT_FALSE(texts[0]);
}

TEST_F(Overlay, switches_set_the_time_scale_outright_and_colour_their_buttons) {
    Make();
    model->SlowDown();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    model->Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Releasing the pause sets 1, not the 0.1 in force before it, although slow-down still counts
    // as on and its button stays cyan.
    model->Pause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(model->btnSlowDown->text->color, engine::Color::cyan());
    EXPECT_EQ(model->btnPause->text->color, engine::Color::white());
    model->ShowObjLog();
    EXPECT_EQ(engine::Prefs::GetInt(DModel::kShowObjLog, 1), 0);
    EXPECT_EQ(model->txShowObjLog->text->color, engine::Color::white());
    // With a camera and a valid transform present, the switch is what keeps the text from
    // appearing.
    host.AddCamera();
    model->ObjLog("off", 1.0f, 1, model->transform());
    EXPECT_EQ(model->FloatingCount(), 0u);
}

TEST_F(Overlay, keys_s_and_space_work_the_switches_once_per_press) {
    Make();
    host.input().TapKey(engine::KeyCode::S);
    host.StepFrame();
    EXPECT_TRUE(model->isSlowDown());
    // A second frame without a new tap: if the press were counted again, the switch would flip
    // back to off.
    host.StepFrame();
    EXPECT_TRUE(model->isSlowDown());
    host.input().TapKey(engine::KeyCode::Space);
    host.StepFrame();
    EXPECT_TRUE(model->isPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Sent while the time scale is 0, so the keys must keep working during a pause or it could not
    // be ended this way.
    host.input().TapKey(engine::KeyCode::Space);
    host.StepFrame();
    EXPECT_FALSE(model->isPause());
}

TEST_F(Overlay, an_open_button_is_not_clickable_while_its_handle_is_dragged) {
    Make();
    engine::testing::TapDriver tap(host);
    engine::GameObject* open = model->btnOpenDebugPanel->gameObject();
    engine::GameObject* panel = model->transform()->Find("DebugPanel")->gameObject();
    ASSERT_TRUE(tap.Press(*open)) << tap.lastError();
    ASSERT_TRUE(tap.MoveBy({-200, 0}, 5));
    // Being not interactable during the drag keeps the release from counting as a click, which
    // would open the panel.
    EXPECT_FALSE(model->btnOpenDebugPanel->interactable);
    ASSERT_TRUE(tap.Release());
    EXPECT_TRUE(model->btnOpenDebugPanel->interactable);
    EXPECT_FALSE(panel->activeSelf());  // the drag made no click
    ASSERT_TRUE(tap.Tap(*open)) << tap.lastError();
    EXPECT_TRUE(panel->activeSelf());
    // moved away; BtnActive puts both home and hides them
    DModel::SetBtnActive(false);
    EXPECT_EQ(open->transform()->position(), DModel::posOpenDebugPanel);
    EXPECT_FALSE(DModel::BtnActive());
    DModel::SetBtnActive(true);
    EXPECT_TRUE(DModel::BtnActive());
}

TEST_F(Overlay, a_second_overlay_destroys_itself_and_a_destroyed_one_leaves_only_the_engine_log) {
    EXPECT_FALSE(DModel::BtnActive());
    Make();
    DModel* second = DModelUi::Build();
    const engine::Ref<DModel> secondRef(second);
    // The surplus overlay is gone after a frame, and stc still points to the first one.
    host.StepFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DModel::stc.Get(), model);
    DModel::ColorLog("once");
    EXPECT_EQ(model->uiObjs.size(), 1u);
    ObjectEX::Destroy(model->gameObject());
    // Lets the destruction finish before logging; afterwards the engine log still gets the line,
    // while the hook and the screen text calls do nothing.
    host.StepFrame();
    lines.clear();
    DModel::ColorLog("after");
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#FFFFFF>after</color>"}));
    EXPECT_FALSE(DModelHook::Installed());
    DModelHook::ObjLog("x", 1, 1, nullptr);  // nothing
    DModel::ScreenLog("x", 1, 1, true);
    EXPECT_FALSE(DModel::BtnActive());
}

TEST_F(Overlay, the_pool_makes_the_lines_one_per_frame_and_reuses_them_without_growing) {
    Make();
    EXPECT_EQ(model->uiObjPool.Count(), 1);
    // One line was made at build time and 99 frames add one each, which reaches the default
    // maximum of 100.
    host.StepFrames(99);
    EXPECT_EQ(model->uiObjPool.Count(), 100);
    for (int k = 0; k < 1000; ++k) {
        DModel::ColorLog("line");
        // Frames are stepped only now and then, so many lines arrive within one frame and the pool
        // has to reuse lines that are still sliding in.
        if (k % 50 == 0) host.StepFrame();
    }
    EXPECT_EQ(PanelLines(), 100u);
    // Allows one object beyond the 100 shown; growth with the 1000 calls would exceed it.
    EXPECT_LE(model->uiObjPool.Count(), 101);
    model->Clear();
    EXPECT_EQ(PanelLines(), 0u);
    EXPECT_EQ(model->contentPanel->sizeDelta(), engine::Vector2(0, 0));
    EXPECT_EQ(model->uiObjPool.ActiveCount(), 0);
}

// The settings outlive the process: one life edits them on a SQLite store, a second life reads them back.
constexpr const char* kStoreVariable = "WK_OVERLAY_RESTART_STORE";

// Hands ownership of the opened store to Prefs, replacing the one in use; on failure it returns
// false and leaves Prefs as it was.
bool UseStore(const std::filesystem::path& path) {
    auto store = engine::SqliteStore::Open(path);
    if (!store) return false;
    engine::Prefs::Use(std::move(store));
    return true;
}

TEST(OverlayRestart, the_settings_read_back_in_a_second_process) {
    engine::Debug::SetStderrSink(false);
    // The process id keeps parallel runs apart, and the removal below clears leftovers from an
    // earlier run that had the same id.
    const auto dir = std::filesystem::path(WK_BINARY_DIR) / "tmp" / ("overlay-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto store = dir / "prefs.db";
    ASSERT_TRUE(UseStore(store));
    {
        // freshStore is false so that the settings go to the store chosen above. The block ends
        // the host before that store is released.
        engine::testing::HeadlessHost host({.frameSeconds = 0.02, .freshStore = false});
        DModel* model = DModelUi::Build();
        model->OnFontSizeEdited("31");
        model->OnFlashSpeedEdited("2.5");
        model->OnMaxLogCountEdited("7");
        model->ShowObjLog();
    }
    // Lets go of the store before the second process opens the same file.
    engine::Prefs::Use(nullptr);
    EXPECT_EQ(test_common::RunThisBinaryOn("OverlayRestart.SecondLife", {{kStoreVariable, store.string()}}), 0);
    ASSERT_TRUE(UseStore(store));
    // An exit code of 0 is not proof enough, since a skipped test also exits with 0; the marker is
    // written only after the checks have passed.
    EXPECT_EQ(engine::Prefs::GetInt("overlay.secondLife", 0), 1) << "the second life did not run its checks";
    engine::Prefs::Use(nullptr);
    std::filesystem::remove_all(dir);
}

TEST(OverlayRestart, SecondLife) {
    const char* path = std::getenv(kStoreVariable);
    // In an ordinary run of the whole suite the variable is unset, and there are no saved settings
    // to check.
    if (path == nullptr) GTEST_SKIP() << "started only by the restart test";
    engine::Debug::SetStderrSink(false);
    ASSERT_TRUE(UseStore(path));
    {
        engine::testing::HeadlessHost host({.frameSeconds = 0.02, .freshStore = false});
        DModel* model = DModelUi::Build();
        EXPECT_EQ(model->fontSize, 31);
        EXPECT_EQ(model->flashSpeed, 2.5f);
        EXPECT_EQ(model->maxLogCount, 7);
        EXPECT_FALSE(model->showObjLog);
        EXPECT_EQ(model->fieldFlashSpeed->text(), "2.5");
        EXPECT_EQ(model->Template()->fontSize, 20);  // the component's size before the store was read
        host.StepFrames(10);
        // Ten frames could make more than seven lines, so this shows that the restored maximum
        // limits the pool.
        EXPECT_EQ(model->uiObjPool.Count(), 7);
    }
    // Written while the store is still in use and only without failures, because the first process
    // takes this value as proof that the checks above ran.
    if (!::testing::Test::HasFailure()) engine::Prefs::SetInt("overlay.secondLife", 1);
    engine::Prefs::Use(nullptr);
}

}  // namespace
}  // namespace Tsrn
