#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "common/ReturningPlayer.h"
#include "engine/res/PngCodec.h"

namespace engine::desktoptest {
namespace {

namespace fs = std::filesystem;

// A virtual X server on a free display, ended by its own process id.
class VirtualDisplay {
  public:
    // Empty `error` and a display number once it answers; else why not.
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) {
            error_ = "no pipe";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // A screen larger than the window, so the window is never cut.
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number.push_back(c);
        }
        ::close(fds[0]);
        if (number.empty()) error_ = "Xvfb did not report a display";
        display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(XvfbScreenshot, the_game_window_captures_a_real_picture_of_the_game_scene) {
    ASSERT_TRUE(OnPath("Xvfb")) << "Xvfb is not installed: install the Debian packages xvfb and xauth "
                                   "(scripts/packages.txt, scripts/setup)";
    const VirtualDisplay display;
    if (!display.error().empty()) GTEST_SKIP() << "no X server can start here: " << display.error();

    const fs::path base = fs::path(::testing::TempDir()) / ("wk-xvfb-" + std::to_string(::getpid()));
    const fs::path data = base / "data", cache = base / "cache";
    fs::create_directories(data);
    fs::create_directories(cache);
    // A returning player, so the shot shows neither the first-run views nor a type still being settled.
    ASSERT_TRUE(testsupport::SeedReturningPlayer((data / "prefs.db").string()));
    const std::string command = "DISPLAY=" + display.display() + " SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software LSAN_OPTIONS=exitcode=0:suppressions=" +
                                std::string(WK_SOURCE_DIR) + "/tests/desktop/lsan-system.supp " +
                                std::string(WK_BINARY_DIR) +
                                "/app/wendrake --size 540x960 --seed 7 --autoplay --capture-after 4 --frames 1500"
                                " --data-dir " + data.string() + " --cache-dir " + cache.string() + " 2>&1";
    std::string output;
    int rc = -1;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
        rc = ::pclose(pipe);
    }
    EXPECT_EQ(rc, 0) << output;
    // SDL unloads the X libraries it opened before the leak check runs, so their leaks show as "<unknown module>"
    // and no suppression can name them: leaks are reported, not fatal, and here no leaked block may come from us.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const bool frame = line.find("    #") == 0;
        // Our code is built with symbols: its frames name our sources ("../../engine/..."). Frames of unloaded
        // libraries may be attributed to the executable's module by address alone, so module names do not count.
        const bool inSources = line.find(WK_SOURCE_DIR) != std::string::npos &&
                               line.find(WK_BINARY_DIR) == std::string::npos;
        EXPECT_FALSE(frame && (inSources ||
                               (line.find(" ../../") != std::string::npos &&
                                line.find("libsanitizer") == std::string::npos)))
            << "a leak in our code: " << line;
    }
    const fs::path shot = cache / "screenshot.png";
    ASSERT_NE(output.find("wendrake: screenshot " + shot.string()), std::string::npos) << output;
    const auto bytes = ReadAll(shot);
    const auto image = DecodePng(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    // Not blank: many colours, none covering most of the picture.
    std::map<std::uint32_t, int> counts;
    for (std::size_t i = 0; i + 3 < image->pixels.size(); i += 4) {
        ++counts[(image->pixels[i] << 16) | (image->pixels[i + 1] << 8) | image->pixels[i + 2]];
    }
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    EXPECT_GT(counts.size(), 200u);
    EXPECT_LT(most, image->width * image->height / 2);
    // Kept for people to look at.
    const fs::path artifacts = fs::path(WK_BINARY_DIR) / "artifacts";
    std::error_code ec;
    fs::create_directories(artifacts, ec);
    fs::copy_file(shot, artifacts / "screenshot.png", fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
    fs::remove_all(base, ec);
}

}  // namespace
}  // namespace engine::desktoptest

#endif
