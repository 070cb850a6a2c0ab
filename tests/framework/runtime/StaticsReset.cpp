// Clears the hub's process-wide chains after every test of this executable.
#include "common/HubStaticsReset.h"

namespace {
const bool installed = test_common::InstallHubStaticsReset();
}  // namespace
