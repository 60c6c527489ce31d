// Test base for the HTTP client: this thread is the main thread, the engine clock moves only when a test drives
// it, and a scripted loopback server answers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/tasks/MainThreadContext.h"
#include "core/tasks/Task.h"
#include "core/time/Clock.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "telemetry/http/EngineHttpClient.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/TemporaryFolder.h"

class HttpClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Core::MainThreadContext::Reset();
        Core::SetClock(clock);
        Core::MainThreadContext::Install();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Core::MainThreadContext::Reset();
        Core::SetClock(nullptr);
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    void Pump() { Core::MainThreadContext::Instance().Pump(); }
    int64_t Now() const { return clock->SteadyMilliseconds(); }

    // Runs frames until `done`: each frame pumps, lets the network a moment of real time, then moves the engine
    // clock one poll interval, so every timer fires exactly at its due time. False when it never gets there.
    bool DriveUntil(const std::function<bool()>& done, const std::function<void()>& eachFrame = {}) {
        for (int frame = 0; frame < 30000; ++frame) {
            Pump();
            if (eachFrame) eachFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            clock->AdvanceMilliseconds(Modules::Http::EngineHttpClient::kPollMilliseconds);
        }
        return false;
    }
    template <class T>
    bool Drive(const Core::Task<T>& task, const std::function<void()>& eachFrame = {}) {
        return DriveUntil([&] { return task.IsCompleted(); }, eachFrame);
    }

    std::shared_ptr<Modules::Http::EngineHttpClient> Client(const std::string& endpoint) {
        return std::make_shared<Modules::Http::EngineHttpClient>(endpoint);
    }

    std::shared_ptr<Core::ManualClock> clock = std::make_shared<Core::ManualClock>();
    TestSupport::ScriptedHttpServer server;
    TestSupport::TemporaryFolder folder{"http-client"};
    Engine::LogCapture log;
};
