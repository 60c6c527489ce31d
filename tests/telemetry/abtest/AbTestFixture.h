// Test base for the A/B-test service: the analytics fixture's engine, store on disk and restartable process, a
// scripted loopback server, a recording event logger, a scripted random source, and starts driven frame by frame.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/random/RandomSource.h"
#include "framework/RequiredAbDataStorage.h"
#include "telemetry/abtest/AbTestService.h"
#include "telemetry/abtest/AbTestServiceSettings.h"
#include "telemetry/abtest/AbTestServicesRegistration.h"
#include "telemetry/sampling/SamplingServicesRegistration.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

namespace AbTestTests {

// Hands out the queued numbers in order (clamped into the asked range), then the range's lowest value.
class ScriptedRandom final : public Core::IRandomSource {
public:
    explicit ScriptedRandom(std::deque<int> values = {}) : values(std::move(values)) {}
    int NextInt(int minInclusive, int maxExclusive) override {
        ++draws;
        if (values.empty()) return minInclusive;
        const int value = values.front();
        values.pop_front();
        return std::max(minInclusive, std::min(value, maxExclusive - 1));
    }
    double NextDouble() override { return 0.0; }

    std::deque<int> values;
    int draws = 0;
};

// Every event as "name {k=v, ...}" ("name null" without parameters).
class RecordingLogger final : public Modules::General::Abstraction::IEventLogger {
public:
    void SendEvent(const std::string& eventName,
                   Modules::General::Abstraction::EventParametersPtr parameters) override {
        lines.push_back(eventName + AnalyticsTests::ScriptedAnalyticsService::Describe(parameters));
    }
    std::vector<std::string> lines;
};

class AbTestFixture : public AnalyticsTests::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Core::SetRandom(random);
        Modules::General::RequiredAbDataStorage::RegisterAsset();
        Modules::AbTest::AbTestService::ResetForTests();
        RegisterRecordClasses();
    }
    void TearDown() override {
        Modules::AbTest::AbTestService::ResetForTests();
        Modules::General::RequiredAbDataStorage::ResetClassesForTests();
        Core::SetRandom(nullptr);
        AnalyticsFixture::TearDown();
    }
    static void RegisterRecordClasses() {
        Modules::AbTest::RegisterAbTestServices();
        Modules::Analytics::RegisterSamplingServices();
    }

    // The game's project on the loopback server's "/v2", no time limit unless a test sets one, these records.
    std::shared_ptr<Modules::AbTest::AbTestServiceSettings> Settings(
        std::vector<std::shared_ptr<Modules::General::Abstraction::IAbTestData>> records = {}) {
        auto settings = std::make_shared<Modules::AbTest::AbTestServiceSettings>();
        settings->Endpoint = server.Url("/v2");
        settings->ProjectName = "velvetcrema";
        settings->manifestRequestingTimeout = 0;
        settings->SetEventLogger(events);
        settings->SetTestData(records);
        return settings;
    }

    // Starts a new service with the settings and drives frames until its callback came.
    std::shared_ptr<Modules::AbTest::AbTestService> Start(
        const std::shared_ptr<Modules::AbTest::AbTestServiceSettings>& settings) {
        auto service = std::make_shared<Modules::AbTest::AbTestService>();
        int callbacks = 0;
        service->Initialize(settings, [&] { ++callbacks; });
        EXPECT_TRUE(DriveUntil([&] { return callbacks > 0; }));
        return service;
    }

    // The process dies and starts again with what the store had flushed; the events seen so far are forgotten.
    void Restart() {
        Kill();
        Modules::AbTest::AbTestService::ResetForTests();
        RegisterRecordClasses();
        events->lines.clear();
        log.Clear();
    }

    static std::string Joined(const std::string& group, const std::string& hardcoded, const std::string& description) {
        return "ab_test_join {af_param_test=, af_param_group=" + group + ", af_param_hc=" + hardcoded +
               ", af_error_description=" + description + "}";
    }

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<RecordingLogger> events = std::make_shared<RecordingLogger>();
    TestSupport::ScriptedHttpServer server;
};

}  // namespace AbTestTests
