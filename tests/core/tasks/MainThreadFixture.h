// Test base: this thread is the main thread, time stands still until the test advances it.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/tasks/MainThreadContext.h"
#include "core/tasks/UnhandledException.h"
#include "core/time/Clock.h"

class MainThreadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left behind before the new clock and context are
        // set up.
        Core::MainThreadContext::Reset();
        clock = std::make_shared<Core::ManualClock>();
        Core::SetClock(clock);
        Core::MainThreadContext::Install();
        // The handler captures this fixture, so TearDown must remove it before the fixture is
        // destroyed. The lock lets worker threads report as well.
        Core::SetUnhandledExceptionHandler([this](std::exception_ptr error) {
            std::lock_guard<std::mutex> lock(reportedMutex);
            reported.push_back(Core::DescribeException(error));
        });
    }
    void TearDown() override {
        // Queued work is dropped first, while the manual clock and the handler are still in place.
        Core::MainThreadContext::Reset();
        Core::SetUnhandledExceptionHandler(nullptr);
        Core::SetClock(nullptr);
    }

    void Pump() { Core::MainThreadContext::Instance().Pump(); }
    // Moves the time only; due timers wait for the Pump() that follows.
    void Advance(int64_t milliseconds) { clock->AdvanceMilliseconds(milliseconds); }
    std::vector<std::string> Reported() {
        std::lock_guard<std::mutex> lock(reportedMutex);
        return reported;
    }

    std::shared_ptr<Core::ManualClock> clock;

private:
    std::mutex reportedMutex;
    std::vector<std::string> reported;
};
