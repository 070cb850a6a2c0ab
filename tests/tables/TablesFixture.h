#pragma once
// Points the resources at the repository's shipped data and keeps test output quiet. Each test case runs in its own
// process, so every reader starts uncached.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/res/Resources.h"

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        engine::Resources::SetRoot(WK_SOURCE_DIR "/resources");
        engine::Resources::SetGeneratedRoot("-");
    }
    void TearDown() override {
        engine::Resources::ClearRegistered();
        engine::Resources::SetRoot("");
        engine::Resources::SetGeneratedRoot("");
        engine::Debug::SetStderrSink(true);
    }
};
