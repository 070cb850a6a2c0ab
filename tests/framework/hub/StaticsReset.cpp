// Each test normally runs in its own process; when the whole executable runs in one, the hub's process-wide chains
// would carry one test's callbacks into the next, so they are cleared after every test.
#include <gtest/gtest.h>

#include "framework/CommunicaterSYS.h"
#include "framework/RunningManager.h"

namespace {

class ClearProcessStatics : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        Tsrn::RunningManager::onUpdate = nullptr;
        Tsrn::RunningManager::onFixedUpdate = nullptr;
        Tsrn::RunningManager::onLateUpdate = nullptr;
        Tsrn::RunningManager::onRenderObject = nullptr;
        Tsrn::CommunicaterSYS::communicaters.clear();
    }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearProcessStatics);  // gtest owns listeners
    return true;
}();

}  // namespace
