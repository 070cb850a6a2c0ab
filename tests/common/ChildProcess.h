// Restart tests need a second life with no static surviving from the first: the test binary itself is started again
// as a child process, on one test only, with a few extra environment variables naming the shared store.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test_common {

using EnvVariable = std::pair<std::string, std::string>;

// Runs this binary again with --gtest_filter=<test> and this process's environment plus `extra`; waits for it.
// The child's exit status, or -1 when it could not be started or did not exit normally.
int RunThisBinaryOn(const std::string& test, const std::vector<EnvVariable>& extra);

}  // namespace test_common
