// Test base for the Adjust back end: the Firebase fixture's engine and SDKs, a fresh Adjust stand-in and wrapper,
// and settings with a masked app token and three event tokens (two of them for one name).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/scheduling/XUApplicationStateRegister.h"
#include "sdks/adjust/AdjustSdk.h"
#include "telemetry/adjust/AdjustAnalyticsServiceImplementor.h"
#include "telemetry/adjust/XUAdjustManager.h"
#include "tests/telemetry/firebase/FirebaseFixture.h"

namespace AdjustTests {

using com::adjust::sdk::Adjust;
using Modules::Adjust::AdjustAnalyticsServiceImplementor;
using Modules::Adjust::XUAdjustManager;
using Modules::Adjust::XUAdjustSettings;
using Modules::General::Abstraction::ConversionParameters;
using Modules::General::Abstraction::ConversionValue;
using Modules::General::ServicesInitialization::InitializationStatus;

// Gives each test a clean Adjust SDK and wrapper together with known settings. A test normally
// scripts the SDK, calls Start, and then compares the calls the SDK recorded with the statuses
// gathered in reports. The SDK, the wrapper and the application state register are shared by the
// whole process, so they are reset both before and after a test.
class AdjustBackEndTest : public FirebaseTests::FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        ResetAdjust();
        XUAdjustSettings::RegisterAsset();
        settings = XUAdjustSettings::Instance();
        settings->appToken = "secret-app-token";
        // level_finish appears twice on purpose: lookups must return the first entry, tok1, and
        // never tok3.
        settings->eventTokenList = {{"level_finish", "tok1"}, {"level_start", "tok2"}, {"level_finish", "tok3"}};
    }
    void TearDown() override {
        // Events still queued would otherwise reach the SDK after its reset and show up in the
        // next test.
        Core::WorkerPool::Default().WaitIdle();
        ResetAdjust();
        FirebaseFixture::TearDown();
    }
    static void ResetAdjust() {
        XUAdjustManager::ResetForTests();
        Adjust::ResetForTests();
        Modules::General::XUApplicationStateRegister::ResetForTests();
    }
    std::shared_ptr<AdjustAnalyticsServiceImplementor> MakeBackEnd() {
        auto backEnd = std::make_shared<AdjustAnalyticsServiceImplementor>(settings);
        // Subscribes before Initialize can run, so a status reported at once is not missed. The
        // handler captures the fixture, so the back end must not report after the fixture is gone.
        backEnd->OnServiceInitialized.Subscribe([this](Modules::General::ServicesInitialization::IInitializable*,
                                                       InitializationStatus status) { reports.push_back(status); });
        return backEnd;
    }
    std::shared_ptr<AdjustAnalyticsServiceImplementor> Start(bool consent = true) {
        auto backEnd = MakeBackEnd();
        backEnd->SetDeviceId("device-1");
        // Consent has to come before Initialize, which otherwise logs an error and asks the
        // application to quit.
        backEnd->SetUserConsent(consent);
        backEnd->Initialize();
        return backEnd;
    }
    // Flattens the recorded calls into "method value" lines in call order. A call without a value
    // gives the bare method name, with no trailing space.
    static std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (const auto& call : Adjust::Calls())
            methods.push_back(call.method + (call.value.empty() ? "" : " " + call.value));
        return methods;
    }

    Engine::Ref<XUAdjustSettings> settings;
    // Collects the statuses from every back end made in the test, so a second one that reported
    // would add an entry.
    std::vector<InitializationStatus> reports;
};

}  // namespace AdjustTests
