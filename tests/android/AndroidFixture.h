// Test base: this thread is the engine's main thread and the Java side is freshly installed.
#pragma once

#include <gtest/gtest.h>

#include "android/AndroidRuntime.h"
#include "core/tasks/MainThreadContext.h"

class AndroidFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Android::Runtime::ResetForTests();
        Core::MainThreadContext::Reset();
        Core::MainThreadContext::Install();
        Android::Runtime::Install();
    }
    void TearDown() override {
        Android::Runtime::ResetForTests();
        Core::MainThreadContext::Reset();
    }
};
