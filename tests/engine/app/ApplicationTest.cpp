/*
 * Exercises the static application state through its setters and getters: opening addresses, data
 * and cache folders, quitting, reachability, sharing and screen size. The fixture resets that
 * state around a test and supplies a temporary folder, while lambdas installed by the tests take
 * the place of the browser, the network probe and the sharer. Results come back through what those
 * lambdas recorded or through a LogCapture created before the call being observed. Environment
 * variables belong to the whole process, so a test that depends on one sets or removes it first.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/NativeShare.h"
#include "engine/app/Screen.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Application state is static and outlives a test object, so Reset runs on both sides: before, to
// drop what earlier tests left, and after, to leave nothing for later ones.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetStderrSink(false);
        Application::Reset();
        // mkdtemp replaces the six X characters in place, so it needs this writable string, and
        // the real folder name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "wk_app_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        temp_ = pattern;
    }
    void TearDown() override {
        Application::Reset();
        // The error_code overload keeps a failed cleanup from throwing. TearDown also runs when
        // SetUp failed fatally, with temp_ still empty, and then nothing is removed.
        std::error_code error;
        fs::remove_all(temp_, error);
    }
    fs::path temp_;
};

struct UrlCase {
    const char* url;
    // Serves as both the expected return value of OpenURL and whether the opener may be called.
    bool opened;
};

class OpenUrlTest : public ApplicationTest, public ::testing::WithParamInterface<UrlCase> {};

// An accepted address reaches the opener once, unchanged and without a warning. A refused one
// returns false, never gets to the opener and logs exactly one warning.
TEST_P(OpenUrlTest, only_http_and_https_reach_the_opener) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    LogCapture capture;
    const UrlCase& c = GetParam();
    EXPECT_EQ(Application::OpenURL(c.url), c.opened);
    if (c.opened) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.url);
        EXPECT_EQ(capture.Count(LogType::Warning), 0u);
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(capture.Count(LogType::Warning), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, OpenUrlTest,
    ::testing::Values(UrlCase{"https://example.com/privacy.html", true}, UrlCase{"http://example.com", true},
                      UrlCase{"HTTPS://Example.com/a?b=c&d=e", true}, UrlCase{"https://host:8080/p#frag", true},
                      UrlCase{"", false}, UrlCase{"market://details?id=com.wendrake.game", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"ftp://example.com", false}, UrlCase{"https://", false},
                      UrlCase{"https:///etc/passwd", false}, UrlCase{"http:example.com", false},
                      UrlCase{" https://example.com", false}, UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\n--help", false}, UrlCase{"httpsx://example.com", false},
                      UrlCase{"--https://example.com", false}));

// The ftp scheme gets the address refused, and its line break would make one warning look like two
// log lines, so the logged text must not contain it.
TEST_F(ApplicationTest, a_refused_url_is_logged_without_its_control_characters) {
    Application::SetUrlOpener([](const std::string&) { return true; });
    LogCapture capture;
    EXPECT_FALSE(Application::OpenURL("ftp://x\n[error] forged"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text.find('\n'), std::string::npos);
}

TEST_F(ApplicationTest, without_a_display_the_default_opener_only_logs) {
    // A desktop session sets these variables, so both are removed to get the no-display case on
    // such a machine too.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    LogCapture capture;
    EXPECT_TRUE(Application::OpenURL("https://example.com/store"));
    EXPECT_TRUE(capture.Contains("https://example.com/store"));
}

TEST_F(ApplicationTest, an_opener_that_throws_reports_failure_and_logs) {
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit an opener returning bool.
    Application::SetUrlOpener([](const std::string&) -> bool { throw std::runtime_error("no browser"); });
    LogCapture capture;
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(capture.Contains("no browser"));
}

TEST_F(ApplicationTest, persistent_data_path_follows_xdg_and_is_created) {
    setenv("XDG_DATA_HOME", temp_.c_str(), 1);
    Application::SetIdentifier("com.example.test");
    // Asking for the path also creates the folder; nothing has made it before this call.
    std::string path = Application::persistentDataPath();
    EXPECT_EQ(path, (temp_ / "com.example.test").string());
    EXPECT_TRUE(fs::is_directory(path));
}

// The XDG rules accept only absolute paths, so the relative value is skipped and the path is built
// from HOME plus .local/share.
TEST_F(ApplicationTest, a_relative_xdg_data_home_is_ignored_for_home) {
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", temp_.c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), (temp_ / ".local/share" / Application::identifier()).string());
}

TEST_F(ApplicationTest, data_dir_override_wins_until_cleared) {
    setenv("XDG_DATA_HOME", temp_.c_str(), 1);
    // Neither custom nor nested exists yet, so the override must create missing parents as well.
    // It is used as given, with no identifier appended.
    fs::path custom = temp_ / "custom" / "nested";
    Application::SetPersistentDataPath(custom.string());
    EXPECT_EQ(Application::persistentDataPath(), custom.string());
    EXPECT_TRUE(fs::is_directory(custom));
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), (temp_ / Application::identifier()).string());
}

TEST_F(ApplicationTest, cache_path_follows_xdg_cache_home) {
    setenv("XDG_CACHE_HOME", temp_.c_str(), 1);
    EXPECT_EQ(Application::temporaryCachePath(), (temp_ / Application::identifier()).string());
    Application::SetTemporaryCachePath((temp_ / "c").string());
    EXPECT_EQ(Application::temporaryCachePath(), (temp_ / "c").string());
}

TEST_F(ApplicationTest, quit_sets_the_request_and_runs_the_hook) {
    int hooks = 0;
    Application::SetQuitHook([&] { ++hooks; });
    EXPECT_FALSE(Application::quitRequested());
    // The hook runs inside Quit itself, so the counter is already 1 on return. The request then
    // stays set until it is cleared.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(hooks, 1);
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, reachability_comes_from_the_installed_source) {
    auto value = NetworkReachability::CarrierNetwork;
    // The lambda reads value by reference, so changing the local shows that the source is asked
    // again on the next call. The casts pin the numbers 2 and 0, which reordering the enumerators
    // would break.
    Application::SetInternetReachabilitySource([&] { return value; });
    EXPECT_EQ(static_cast<int>(Application::internetReachability()), 2);
    value = NetworkReachability::NotReachable;
    EXPECT_EQ(static_cast<int>(Application::internetReachability()), 0);

    // A source that throws counts as not reachable, and the exception text goes to the log instead
    // of to the caller.
    Application::SetInternetReachabilitySource([]() -> NetworkReachability { throw std::runtime_error("probe"); });
    LogCapture capture;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(capture.Contains("probe"));
}

TEST_F(ApplicationTest, reset_restores_the_defaults) {
    // The values set here all differ from the defaults checked below; otherwise a field that Reset
    // forgot would go unnoticed.
    Application::SetIdentifier("x");
    Application::SetVersion("9");
    Application::SetVersionCode(9);
    Application::SetTargetFrameRate(30);
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::Quit();
    Application::Reset();
    EXPECT_EQ(Application::identifier(), "com.wendrake.game");
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::versionCode(), 1);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, share_goes_to_the_installed_sharer_or_the_log) {
    std::vector<ShareRequest> shared;
    NativeShare::SetSharer([&](const ShareRequest& request) { shared.push_back(request); });
    // Only text and file are given, so the MIME type and the chooser flag checked below are not
    // the caller's doing.
    NativeShare::Share({.text = "Come and play", .filePath = "/tmp/screenshot.png"});
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].filePath, "/tmp/screenshot.png");
    EXPECT_EQ(shared[0].mimeType, "image/png");
    EXPECT_TRUE(shared[0].showChooser);

    // Removing the sharer also drops the lambda that refers to the local vector. From here Share
    // writes a single log entry holding both path and text.
    NativeShare::SetSharer(nullptr);
    LogCapture capture;
    NativeShare::Share({.text = "Come and play", .filePath = "/tmp/screenshot.png"});
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("/tmp/screenshot.png"), std::string::npos);
    EXPECT_NE(capture.Lines()[0].text.find("Come and play"), std::string::npos);
}

// Both 0 and -5 become 1, so code dividing by a screen side never meets zero. Valid values are
// stored unchanged.
TEST(Screen, sizes_below_one_are_clamped_and_bad_dpi_falls_back) {
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetDpi(-1.0f);
    EXPECT_EQ(Screen::dpi(), Screen::kDefaultDpi);
    Screen::SetSize(720, 1280);
    Screen::SetDpi(320.0f);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::dpi(), 320.0f);
}

}  // namespace
}  // namespace engine
