/*
 * Checks that ColorLog wraps a value in a colour tag, writes it to the engine log and then passes
 * the same line to an overlay if one is installed. Install hands back a token that keeps the
 * overlay in place, so replacement, moving and scope exit are all tested through that token.
 * Labels from ObjLog and TransformEX::Log take another path, straight to the overlay's objLog
 * callback.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HelpersFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/helpers/DModelHook.h"
#include "framework/helpers/TransformEX.h"
#include "framework/vectors/Vctr3.h"

namespace Tsrn {
namespace {

// The write member is a plain function pointer, so a row can hold only a lambda without captures.
struct ColorLogCase {
    const char* name;
    void (*write)();
    const char* line;
};

// A colour channel becomes two hex digits, so 1.0 gives FF and 0.0 gives 00. Alpha has no place in
// the tag: (0, 1, 0, 0) still gives #00FF00. A bool prints as True, and Vctr3::one prints its type
// name instead of its components.
const ColorLogCase kColorLogCases[] = {
    {"text_in_white", [] { DModelHook::ColorLog("x"); }, "<color=#FFFFFF>x</color>"},
    {"text_in_red", [] { DModelHook::ColorLog("x", engine::Color(1.0f, 0.0f, 0.0f, 1.0f)); },
     "<color=#FF0000>x</color>"},
    {"alpha_left_out", [] { DModelHook::ColorLog("a b", engine::Color(0.0f, 1.0f, 0.0f, 0.0f)); },
     "<color=#00FF00>a b</color>"},
    {"int", [] { DModelHook::ColorLog(-42); }, "<color=#FFFFFF>-42</color>"},
    {"float_in_en_us", [] { DModelHook::ColorLog(1.5f); }, "<color=#FFFFFF>1.5</color>"},
    {"flag", [] { DModelHook::ColorLog(true); }, "<color=#FFFFFF>True</color>"},
    {"value_with_its_own_text", [] { DModelHook::ColorLog(Vctr3::one); }, "<color=#FFFFFF>Tsrn.Vctr3</color>"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ColorLogCase; failure messages then show the case name instead of raw bytes.
void PrintTo(const ColorLogCase& c, std::ostream* os) { *os << c.name; }

class ColorLogLines : public ::testing::TestWithParam<ColorLogCase> {};

TEST_P(ColorLogLines, reach_the_engine_log_without_an_overlay) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    GetParam().write();
    // Stops the test on a wrong count, since the next lines index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, GetParam().line);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Log);
}

INSTANTIATE_TEST_SUITE_P(DModelHook, ColorLogLines, ::testing::ValuesIn(kColorLogCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DModelHookTest, installed_overlay_gets_each_line_after_the_engine_log_until_its_token_ends) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    std::vector<std::string> shown;
    {
        // The callback refers to log and shown, which are declared outside the block and so
        // outlive the installation.
        auto token = DModelHook::Install({.showLine = [&](const std::string& line) {
            EXPECT_EQ(log.Lines().size(), shown.size() + 1);  // the engine log first
            shown.push_back(line);
        }});
        EXPECT_TRUE(DModelHook::Installed());
        DModelHook::ColorLog("one", engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        DModelHook::ColorLog(2);
    }
    // The token went out of scope with the block, which ends the installation. "three" therefore
    // reaches the engine log alone: three log lines against two shown.
    EXPECT_FALSE(DModelHook::Installed());
    DModelHook::ColorLog("three");
    EXPECT_EQ(shown, (std::vector<std::string>{"<color=#FF0000>one</color>", "<color=#FFFFFF>2</color>"}));
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(DModelHookTest, a_replaced_installation_ending_leaves_the_newer_one_in_place) {
    int first = 0;
    int second = 0;
    auto a = DModelHook::Install({.showLine = [&](const std::string&) { ++first; }});
    auto b = DModelHook::Install({.showLine = [&](const std::string&) { ++second; }});
    EXPECT_FALSE(a.Active());
    // Installing b already made this token inactive, so resetting it must not remove b's overlay.
    a.Reset();
    DModelHook::ColorLog("x");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(b.Active());

    auto moved = std::move(b);
    EXPECT_TRUE(moved.Active());
    EXPECT_FALSE(b.Active());  // NOLINT: the moved-from token must not end the installation
    // The installation now belongs to moved, so this reset has nothing to end.
    b.Reset();
    EXPECT_TRUE(DModelHook::Installed());
}

// Both callbacks throw. The hook has to catch the exception and put its message in the engine log,
// while ColorLog's own line is still logged.
TEST(DModelHookTest, a_failing_overlay_is_logged_and_never_reaches_the_caller) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    auto token = DModelHook::Install({.showLine = [](const std::string&) { throw std::runtime_error("pool empty"); },
                                      .objLog = [](const std::string&, float, float, engine::Transform*) {
                                          throw std::runtime_error("no camera");
                                      }});
    EXPECT_NO_THROW(DModelHook::ColorLog("x"));
    EXPECT_NO_THROW(DModelHook::ObjLog("label", 1.0f, 1.0f, nullptr));
    EXPECT_TRUE(log.Contains("<color=#FFFFFF>x</color>"));
    EXPECT_TRUE(log.Contains("pool empty"));
    EXPECT_TRUE(log.Contains("no camera"));
}

class ObjLabels : public testing::HostTest {};

TEST_F(ObjLabels, transform_log_does_nothing_without_an_overlay_and_hands_everything_to_one) {
    engine::GameObject* go = engine::GameObject::Create("target");
    engine::LogCapture log;
    // With no overlay installed the label is dropped, not redirected to the engine log.
    TransformEX::Log(*go->transform(), "hello", 2.0f, 1.5f);
    EXPECT_TRUE(log.Lines().empty());

    struct Seen {
        std::string text;
        float time = 0.0f;
        float scaler = 0.0f;
        engine::Transform* obj = nullptr;
    } seen;
    int lines = 0;
    auto token = DModelHook::Install({.showLine = [&](const std::string&) { ++lines; },
                                      .objLog = [&](const std::string& text, float time, float scaler,
                                                    engine::Transform* obj) { seen = {text, time, scaler, obj}; }});
    TransformEX::Log(*go->transform(), "hello", 2.0f, 1.5f);
    EXPECT_EQ(seen.text, "hello");
    EXPECT_EQ(seen.time, 2.0f);
    EXPECT_EQ(seen.scaler, 1.5f);
    EXPECT_EQ(seen.obj, go->transform());
    EXPECT_EQ(lines, 0);  // a label is no log line
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Tsrn
