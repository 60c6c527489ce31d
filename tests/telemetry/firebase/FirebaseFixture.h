// Test base for the Firebase back end: the analytics fixture's engine and store, a fresh SDK stand-in and facade,
// and an A/B service that holds one ad-revenue record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tasks/WorkerPool.h"
#include "engine/loop/CrashReportHandler.h"
#include "sdks/firebase/FirebaseSdk.h"
#include "telemetry/firebase/AdRevenueAbTestData.h"
#include "telemetry/firebase/FirebaseManager.h"
#include "telemetry/firebase/XUFirebaseSettings.h"
#include "tests/telemetry/abtest/StubAbTestService.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

namespace FirebaseTests {

class RevenueAbTestService : public AbTestTests::StubAbTestService {
public:
    Core::Object GetTestData(const Core::Type*) override { return Core::Object::From(record); }
    std::shared_ptr<Modules::Firebase::AdRevenueAbTestData> record =
        std::make_shared<Modules::Firebase::AdRevenueAbTestData>();
};

BREWDOCK_CLASS(RevenueAbTestService, "FirebaseTests", "RevenueAbTestService") {
    type.Implements<Modules::General::Abstraction::IAbTestService>();
}

class FirebaseFixture : public AnalyticsTests::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Reset();
        Modules::Firebase::XUFirebaseSettings::RegisterAsset();
    }
    void TearDown() override {
        Core::WorkerPool::Default().WaitIdle();
        Reset();
        AnalyticsFixture::TearDown();
    }
    static void Reset() {
        Firebase::FirebaseSdk::ResetForTests();
        Modules::Firebase::FirebaseManager::ResetForTests();
        Engine::CrashReportHandler::ResetForTests();
    }

    // Registers the A/B service with one group.
    std::shared_ptr<RevenueAbTestService> HoldGroup(const std::string& name, std::vector<std::string> codes,
                                                    std::vector<float> thresholds) {
        auto group = std::make_shared<Modules::Firebase::CountryGroup>();
        group->CountryCode = std::move(codes);
        group->RevenueValue = std::move(thresholds);
        auto abTests = std::make_shared<RevenueAbTestService>();
        abTests->record->CountriesGroups.Set(name, group);
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService,
                                                           RevenueAbTestService>(abTests);
        return abTests;
    }

    // The names of the events the SDK logged, in order, once every worker send has landed.
    static std::vector<std::string> LoggedEvents() {
        Core::WorkerPool::Default().WaitIdle();
        std::vector<std::string> names;
        for (const auto& call : Firebase::FirebaseSdk::Calls("LogEvent")) names.push_back(call.name);
        return names;
    }
};

}  // namespace FirebaseTests
