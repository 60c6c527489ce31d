// Test base for the native bridge: a fresh engine whose main thread is this one, a freshly installed Java side,
// and the bridge's static state forgotten before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "android/AndroidRuntime.h"
#include "android/java/JavaLibraryThread.h"
#include "core/tasks/MainThreadContext.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "platform/bridge/XUActivity.h"
#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/bridge/XUMemoryWarningManager.h"
#include "platform/bridge/XUSystemPopupManager.h"

class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Android::Runtime::ResetForTests();
        ResetBridge();
        Engine::World::ResetForTests();
        Core::MainThreadContext::Install();
        Android::Runtime::Install();
        // As in the running game, where the scheduler starts early in the initialisation queue.
        if (withScheduler) Modules::General::Scheduler::Instance();
    }
    void TearDown() override {
        Android::JavaLibraryThread::WaitIdle();
        ResetBridge();
        Engine::World::ResetForTests();
        Android::Runtime::ResetForTests();
    }

    static void ResetBridge() {
        Modules::General::XUApplicationStateRegister::ResetForTests();
        XUActivity::ResetForTests();
        XUAndroidJavaCallback::JavaProxyCallback::ResetForTests();
        XUSystemPopupManager::ResetForTests();
        XUMemoryWarningManager::ResetForTests();
        Modules::General::Scheduler::ResetForTests();
    }

    bool withScheduler = true;  // a test that starts without one clears this in its constructor

    // One engine frame: the scheduler ticks in it.
    static void Frame(float seconds = 1.0f / 60.0f) { Engine::FrameLoop::Step(seconds); }
};

// What a callback saw, from whichever thread it ran on.
template <class T>
class Received {
public:
    void Add(T value) {
        std::lock_guard<std::mutex> lock(mutex);
        values.push_back(std::move(value));
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<T> Values() const {
        std::lock_guard<std::mutex> lock(mutex);
        return values;
    }
    std::vector<std::thread::id> Threads() const {
        std::lock_guard<std::mutex> lock(mutex);
        return threads;
    }

private:
    mutable std::mutex mutex;
    std::vector<T> values;
    std::vector<std::thread::id> threads;
};
