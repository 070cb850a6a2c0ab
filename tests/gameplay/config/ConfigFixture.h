/*
 * Builds table rows from literals and resets the global state that a controller reads, so that a
 * test starts from a known point. The row helpers return shared lists that can be assigned to a
 * controller's table members, replacing one table and leaving the others as shipped. Controllers
 * made within one test share the store, which is how a restart is imitated.
 */
#pragma once
// Shared set-up of the level configuration tests: a fresh in-memory store, a seeded random source, an English
// device, and small helpers to give the controller tables of its own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "framework/random/Num.h"
#include "gameplay/GameConfigController.h"

namespace config_test {

// Copies the rows into shared objects of their own, since the elements of an initializer list do
// not outlive the call.
template <class Row>
std::shared_ptr<TableRows<Row>> Rows(std::initializer_list<Row> rows) {
    auto list = std::make_shared<TableRows<Row>>();
    for (const Row& row : rows) list->push_back(std::make_shared<Row>(row));
    return list;
}

// The defaults describe two rings with a speed, direction and rule for each; changing only the
// barriers leaves the other lists at two parts.
inline Template Tpl(std::int32_t id, std::int32_t hardness, std::string barriers = "1,2", std::string speeds = "30,40",
                    std::string directs = "1,2", std::string rules = "1,2") {
    return Template{.Template_ID = id, .LV_Type = 1, .BarrierGroup_Prefab = barriers, .Rotate_Speed = speeds,
                    .Rotate_direct = directs, .Move_Rule = rules, .Hardness = hardness};
}

inline ProduceSceneControl Trigger(std::int32_t frequency, float rate, std::int32_t unlock, std::int32_t enable = 1,
                                   std::int32_t account = 7) {
    return ProduceSceneControl{.Scene_ID = 0, .produce_scene = "x", .Occur_frequency = frequency, .Occur_rate = rate,
                               .produce_ratio = "1", .produce_scen_enable = enable, .unlock_LV = unlock,
                               .Free_count = 0, .success_account = account};
}

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        // Has to come before a controller is made, which would otherwise load the record of an
        // earlier test.
        engine::Prefs::Use(nullptr);
        // A fixed seed makes the random draws repeat from run to run.
        Tsrn::Num::Seed(20240611);
        bridge = std::make_shared<engine::testing::FakeDeviceBridge>();
        engine::SetDeviceBridge(bridge);
    }
    // The bridge is global, so it is taken out before the next test.
    void TearDown() override { engine::SetDeviceBridge(nullptr); }

    std::unique_ptr<GameConfigController> Make(GameConfigController::Seams seams = {}) {
        return std::make_unique<GameConfigController>(std::move(seams));
    }

    std::shared_ptr<engine::testing::FakeDeviceBridge> bridge;
};

}  // namespace config_test
