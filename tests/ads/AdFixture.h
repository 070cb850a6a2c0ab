#pragma once
// A headless host with the SDK host object, the timer service and the dispatcher, frames of 0.25 s (exact in binary)
// and a recorder installed as the units' services and listener.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "framework/runtime/LogUtils.h"
#include "services/MinkrestThread.h"
#include "state/TimeSys.h"
#include "tests/ads/AdRecorder.h"

namespace adtest {

class AdFixture : public ::testing::Test {
protected:
    AdFixture() : host_(engine::testing::HeadlessHostOptions{0.25, 1}) {
        engine::Debug::SetStderrSink(false);
        engine::Debug::SetDebugBuild(true);
        Tsrn::LogUtils::EnableLog(true);
        canvas_ = engine::GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(canvas_);
        Tsrn::InstHost::SetObject(canvas_);
        TimeSys::Instance();
        MinkrestThread::Instance();
        recorder_ = std::make_shared<Recorder>();
        recorder_->Install();
        // Lines may come from a network's worker too.
        logs_ = engine::Debug::Subscribe([this](const engine::LogMessage& m) {
            std::lock_guard<std::mutex> lock(linesMutex_);
            lines_.push_back(m.text);
        });
    }
    ~AdFixture() override { AdUnitServices::Reset(); }

    bool HasLine(const std::string& text) const {
        std::lock_guard<std::mutex> lock(linesMutex_);
        for (const auto& l : lines_) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    engine::testing::HeadlessHost host_;
    engine::GameObject* canvas_ = nullptr;
    std::shared_ptr<Recorder> recorder_;
    mutable std::mutex linesMutex_;
    std::vector<std::string> lines_;
    engine::LogSubscription logs_;
};

}  // namespace adtest
