// The SDK host's settings (file, members of the wrong kind), the wrapping key, and the host object it makes.
#include <gtest/gtest.h>

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "services/MinkrestScript.h"

namespace {

class MinkrestScriptTest : public ::testing::Test {
protected:
    MinkrestScriptTest() { engine::Debug::SetStderrSink(false); }
    engine::testing::HeadlessHost host_;
};

TEST_F(MinkrestScriptTest, SettingsFileMatchesTheBuiltInDefaults) {
    MinkrestScript* fromFile = engine::GameObject::Create("a")->AddComponent<MinkrestScript>();
    MinkrestScript* defaults = engine::GameObject::Create("b")->AddComponent<MinkrestScript>();
    engine::LogCapture log;
    fromFile->ApplySettingsFile();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(fromFile->AppUrl, defaults->AppUrl);
    EXPECT_EQ(fromFile->MaxId, defaults->MaxId);
    EXPECT_EQ(fromFile->StrategyId, defaults->StrategyId);
    EXPECT_EQ(fromFile->OkSpingPlacementId, defaults->OkSpingPlacementId);
    EXPECT_EQ(fromFile->FunStrategyIdAd, 125);
    EXPECT_TRUE(fromFile->EncryptEnabled);
    EXPECT_TRUE(fromFile->OnlineTables.empty());
}

TEST_F(MinkrestScriptTest, AMemberOfTheWrongKindKeepsItsDefaultWithAnErrorThatHidesTheValue) {
    MinkrestScript* script = engine::GameObject::Create("a")->AddComponent<MinkrestScript>();
    engine::LogCapture log;
    EXPECT_TRUE(script->ApplySettings(R"({"AppUrl":"https://10.0.0.2:8443/","StrategyId":7,"EncryptEnabled":"no",
        "FunStrategyIdApp":4294967296,"OnlineTables":["a",1],"IronSourceId":"","ADJUST_DEV_KEY":"abcdefabcdef"})"));
    EXPECT_EQ(script->AppUrl, "https://10.0.0.2:8443");
    EXPECT_EQ(script->StrategyId, "A1C9E0D7F35B2846C0E9A7D15F3B8264");
    EXPECT_TRUE(script->EncryptEnabled);
    EXPECT_EQ(script->FunStrategyIdApp, 124);
    EXPECT_TRUE(script->OnlineTables.empty());
    EXPECT_EQ(script->IronSourceId, "");
    EXPECT_EQ(script->ADJUST_DEV_KEY, "abcdefabcdef");
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
    EXPECT_FALSE(log.Contains("4294967296"));
    EXPECT_TRUE(log.Contains("\"StrategyId\""));
    EXPECT_TRUE(script->ApplySettings(R"({"AppUrl":"file:///etc/passwd"})"));
    EXPECT_EQ(script->AppUrl, "https://10.0.0.2:8443");
    EXPECT_FALSE(script->ApplySettings("[1]"));
}

TEST_F(MinkrestScriptTest, EncryptKeyIsTheDigestOfThePackageReadAnewEachTime) {
    auto bridge = std::make_shared<engine::testing::FakeDeviceBridge>();
    bridge->package.packageName = "com.example.game";
    engine::SetDeviceBridge(bridge);
    MinkrestScript* script = engine::GameObject::Create("a")->AddComponent<MinkrestScript>();
    EXPECT_EQ(script->EncryptKey(), "909b4a778ec65d09891e812195b23071");
    engine::SetDeviceBridge(nullptr);
}

TEST_F(MinkrestScriptTest, StartMakesTheHostObjectThatComponentSingletonsLiveOn) {
    engine::GameObject* holder = engine::GameObject::Create("Sdk");
    MinkrestScript* script = holder->AddComponent<MinkrestScript>();
    engine::LogCapture log;
    host_.StepFrame();
    EXPECT_TRUE(log.Contains("enter MinkrestScript"));
    EXPECT_EQ(MinkrestScript::Get(), script);
    ASSERT_NE(MinkrestScript::game.Get(), nullptr);
    EXPECT_EQ(MinkrestScript::game.Get()->name(), "MinkrestCanvas");
    EXPECT_EQ(Tsrn::InstHost::Read(), MinkrestScript::game.Get());
}

}  // namespace
