/*
 * Starts the built game program as a child process and checks its exit status for bad and good
 * data folders. RunGame forks, silences and waits for the child. The fixture gives each test a
 * temporary folder named after the process id, and skips when the program is not there.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the game program with `args`, its output thrown away; its exit status, or -1.
int RunGame(const std::vector<std::string>& args) {
    const std::string program = std::string(WK_BINARY_DIR) + "/app/wendrake";
    // The pointers lead into program and args, which must stay alive until execv.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; 127 matches neither expected status, 0 or 2.
        _exit(127);
    }
    int status = 0;
    // A child killed by a signal has no exit status, so a crash reads as -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(WK_BINARY_DIR) + "/app/wendrake")) GTEST_SKIP() << "no game program";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("wk_cmdline_" + std::to_string(getpid()));
};

// A data folder that is empty or cannot be a folder is a bad argument (status 2), never the player's real folder.
TEST_F(CommandLine, an_empty_or_unusable_data_folder_is_refused) {
    const std::filesystem::path file = folder_ / "a_file";
    std::ofstream(file) << "x";
    EXPECT_EQ(RunGame({"--data-dir", ""}), 2);
    EXPECT_EQ(RunGame({"--data-dir", file.string()}), 2);
    // No folder can be made beneath a regular file.
    EXPECT_EQ(RunGame({"--data-dir", (file / "below").string()}), 2);
    // Neither level exists yet, so the program must create both.
    const std::filesystem::path fresh = folder_ / "new" / "data";
    EXPECT_EQ(RunGame({"--headless", "--frames", "1", "--data-dir", fresh.string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(fresh / "prefs.db"));
}

}  // namespace
