// Each test normally runs in its own process; when a whole executable runs in one, the hub's process-wide chains
// would carry one test's callbacks into the next. A test folder that uses the hub installs this listener, which
// clears them after every test, with one line in its own StaticsReset.cpp.
#pragma once

#include <gtest/gtest.h>

#include "framework/runtime/CommunicaterSYS.h"
#include "framework/hub/RunningManager.h"

namespace test_common {

class ClearHubStatics : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        Tsrn::RunningManager::onUpdate = nullptr;
        Tsrn::RunningManager::onFixedUpdate = nullptr;
        Tsrn::RunningManager::onLateUpdate = nullptr;
        Tsrn::RunningManager::onRenderObject = nullptr;
        Tsrn::CommunicaterSYS::communicaters.clear();
    }
};

inline bool InstallHubStaticsReset() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearHubStatics);  // gtest owns listeners
    return true;
}

}  // namespace test_common
