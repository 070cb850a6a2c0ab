#include <gtest/gtest.h>

#include "app/PlaceholderScenes.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "services/MinkrestThread.h"

namespace {

TEST(PlaceholderScenes, loading_scene_makes_the_lasting_sdk_host_with_the_dispatcher_once) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    RegisterPlaceholderScenes();
    ASSERT_TRUE(host.LoadScene(kLoadingSceneName));
    host.StepFrames(2);
    engine::GameObject* canvas = engine::GameObject::Find("MinkrestCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<MinkrestThread>(), nullptr);

    ASSERT_TRUE(host.LoadScene(kLoadingSceneName));  // a reload keeps the one host
    host.StepFrame();
    EXPECT_EQ(engine::GameObject::Find("MinkrestCanvas"), canvas);
    EXPECT_EQ(canvas->GetComponents<MinkrestThread>().size(), 1u);
}

}  // namespace
