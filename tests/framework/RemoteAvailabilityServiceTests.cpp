// The country gate: completes without an A/B service or with the flag on, shows the popup and fails otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/RemoteAvailabilityService.h"
#include "framework/ioc/Services.h"
#include "platform/bridge/ISystemPopupService.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"
#include "tests/telemetry/abtest/StubAbTestService.h"

using Modules::General::RemoteAvailabilityService;
using Modules::General::Services;
using Modules::General::Abstraction::IAbTestService;
using Modules::General::Abstraction::ISystemPopupService;
using Modules::General::Abstraction::RemoteAvailabilityAbTestData;
using Modules::General::ServicesInitialization::InitializationStatus;

namespace {

// The gate finds its A/B and popup services in the global container, so each test chooses a
// situation by what it registers there before calling Run. The fakes supply the enabled flag and
// record popups, while Run turns the gate's two callbacks into a count and a list. Leaving a
// service out is a case of its own: without the A/B service the gate completes, and without popups
// it still fails when the flag is off.
class FakeAbTestService : public AbTestTests::StubAbTestService {
public:
    // Shared with the test, which can change the flag through this pointer; the default data has
    // the application enabled.
    std::shared_ptr<RemoteAvailabilityAbTestData> data = std::make_shared<RemoteAvailabilityAbTestData>();
    bool ready = true;
    // The requested type is ignored and the same data object is returned on each call. When not
    // ready it throws instead of returning an empty object, which is what the last test relies on.
    Core::Object GetTestData(const Core::Type*) override {
        if (!ready) throw Core::InvalidOperationException("The service is not ready.");
        return Core::Object::From(data);
    }
};

class RecordingPopups : public ISystemPopupService {
public:
    std::vector<std::pair<std::string, std::string>> shown;
    // Only this kind of popup is recorded; the other methods do nothing, so a gate that used one
    // of them would leave the list empty and fail the test.
    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override {
        shown.emplace_back(title, message);
    }
    void HidePopupWithoutButtons() override {}
    void ShowPopUp(const std::string&, const std::string&, const std::string&, Callback) override {}
    void ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&, const std::string&,
                                 Callback, Callback, bool) override {}
};

// Tells the type system that the fake implements the interface it is registered under.
BREWDOCK_CLASS(FakeAbTestService, "Tests", "FakeAbTestService") { type.Implements<IAbTestService>(); }
BREWDOCK_CLASS(RecordingPopups, "Tests", "RecordingPopups") { type.Implements<ISystemPopupService>(); }

class RemoteAvailabilityServiceTest : public ::testing::Test {
protected:
    // The container is static: a service left by another test would change what the gate finds.
    // The reset afterwards protects the tests that come later.
    void SetUp() override { Services::ResetForTests(); }
    void TearDown() override { Services::ResetForTests(); }

    // The callbacks write into the fixture, and the tests read the results as soon as this
    // returns, so the gate has to decide within the call. An exception from InitializeService
    // passes straight through to the test.
    void Run() {
        RemoteAvailabilityService gate;
        gate.InitializeService(
            Services::Container(), [&] { ++completed; },
            [&](Modules::General::InitializationQueue::IInitializableService* failed, InitializationStatus status) {
                failedService = failed;
                failures.push_back(status);
            });
    }

    int completed = 0;
    std::vector<InitializationStatus> failures;
    // The gate is a local of Run, so this pointer is stale once Run returns. It may only be
    // compared with null, never dereferenced.
    void* failedService = nullptr;
};

TEST_F(RemoteAvailabilityServiceTest, CompletesWithoutAnAbService) {
    // Nothing is registered after the reset, and the missing service lets the player in.
    Run();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(RemoteAvailabilityServiceTest, CompletesWhenTheApplicationIsEnabled) {
    Services::CreateServiceSingleton<IAbTestService, FakeAbTestService>(std::make_shared<FakeAbTestService>());
    Run();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(RemoteAvailabilityServiceTest, DisabledApplicationShowsThePopupAndFails) {
    auto abTest = std::make_shared<FakeAbTestService>();
    // Set through the test's own pointer before Run; the gate sees it because the fake returns
    // this same object.
    abTest->data->IsApplicationEnabled = false;
    auto popups = std::make_shared<RecordingPopups>();
    Services::CreateServiceSingleton<IAbTestService, FakeAbTestService>(abTest);
    Services::CreateServiceSingleton<ISystemPopupService, RecordingPopups>(popups);
    Run();
    EXPECT_EQ(completed, 0);
    // Exactly one failure and no completion: the two callbacks exclude each other.
    EXPECT_EQ(failures, std::vector<InitializationStatus>{InitializationStatus::Failed});
    EXPECT_NE(failedService, nullptr);
    // The exact text is compared, and the single entry shows that the popup appears once.
    EXPECT_EQ(popups->shown, (std::vector<std::pair<std::string, std::string>>{
                                 {"Error", "Sorry, this game is unavailable in your country"}}));
}

TEST_F(RemoteAvailabilityServiceTest, DisabledApplicationFailsEvenWithoutPopups) {
    auto abTest = std::make_shared<FakeAbTestService>();
    abTest->data->IsApplicationEnabled = false;
    Services::CreateServiceSingleton<IAbTestService, FakeAbTestService>(abTest);
    // With no popup service to find, the gate has to skip the message and still report the
    // failure.
    Run();
    EXPECT_EQ(failures, std::vector<InitializationStatus>{InitializationStatus::Failed});
}

TEST_F(RemoteAvailabilityServiceTest, AnAbServiceThatIsNotReadyFailsOutOfTheStep) {
    auto abTest = std::make_shared<FakeAbTestService>();
    abTest->ready = false;
    Services::CreateServiceSingleton<IAbTestService, FakeAbTestService>(abTest);
    // Not ready differs from not registered: the exception leaves the step, and the gate does not
    // complete as it would without the service.
    EXPECT_THROW(Run(), Core::InvalidOperationException);
    EXPECT_EQ(completed, 0);
}

}  // namespace
