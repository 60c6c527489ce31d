// The shipped start-up queue with the analytics settings of two scripted back ends: it completes, and each back
// end's calls are printed.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/resources/Resources.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "platform/device/DeviceServicesRegistration.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using namespace AnalyticsTests;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::InitializationQueueConfiguration;
using Modules::General::InitializationQueue::ServiceClassRegistry;

namespace {

// Runs the shipped initialization queue from its settings asset, with two scripted back ends in
// place of real ones, and checks that start-up completes and what each back end was told. The
// known services and the device services are registered first, then the analytics settings, and
// then the queue is applied and driven until it reports completion. The recorded calls are printed
// before the checks, so the output shows them even when a check fails.
class AnalyticsQueueTest : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The content root has to be set before the test loads the queue's settings from it.
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        InitializationQueueConfiguration::RegisterAsset();
        ServiceClassRegistry::RegisterKnownServices();
        Modules::General::RegisterDeviceServices();
    }
    static void Print(const char* name, const ScriptedAnalyticsService& backEnd) {
        std::cout << name << " received:\n";
        for (const std::string& line : backEnd.Lines()) std::cout << "  " << line << "\n";
    }
};

}  // namespace

TEST_F(AnalyticsQueueTest, TheShippedQueueStartsBothBackEndsAndCompletes) {
    // Registered before the queue is applied, because the processor takes its back ends from these
    // settings and fails without them.
    Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                                       Modules::Analytics::AnalyticsManagerSettings>(
        std::make_shared<Modules::Analytics::AnalyticsManagerSettings>(
            Modules::Analytics::AnalyticsManagerSettings::ServiceList{adjust, firebase}));
    auto shipped = Engine::Resources::LoadSettings<InitializationQueueConfiguration>();
    ASSERT_TRUE(shipped);
    InitializationQueue queue(Modules::General::Services::Container());
    int completed = 0;
    std::vector<InitializationStatus> statuses;
    queue.SetOnComplete([&] { ++completed; });
    queue.SetOnError([&](std::shared_ptr<void>, InitializationStatus status) { statuses.push_back(status); });
    queue.Apply(*shipped);
    // A fatal check, since nothing below means much if the queue never completed.
    ASSERT_TRUE(DriveUntil([&] { return completed > 0; }));
    Settle();

    Print("adjust", *adjust);
    Print("firebase", *firebase);
    EXPECT_EQ(completed, 1);
    // The queue hands a Warning to the error callback and still completes, so an entry in this
    // list does not by itself mean that start-up stopped.
    EXPECT_EQ(statuses, (std::vector<InitializationStatus>{InitializationStatus::Warning})) << "the country lookup";
    EXPECT_NE(Manager(), nullptr);
    ASSERT_NE(Processor(), nullptr);
    // The list needs one element type, so both pointers are cast to their common base.
    for (const ScriptedAnalyticsService* backEnd : {static_cast<ScriptedAnalyticsService*>(adjust.get()),
                                                    static_cast<ScriptedAnalyticsService*>(firebase.get())}) {
        std::vector<std::string> lines = backEnd->Lines();
        // Exactly five calls each: four for set-up and one event. It is fatal because the lines
        // are indexed next.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "SetInstallData");
        // A search limited to position 0 tests the prefix only, as the id after it is not fixed by
        // the test.
        EXPECT_EQ(lines[1].rfind("SetDeviceId ", 0), 0u);
        EXPECT_EQ(lines[2], "SetUserConsent True");
        EXPECT_EQ(lines[3], "Initialize");
        EXPECT_EQ(lines[4], "event session_start {session_id=" + Modules::Analytics::CommonEvents::SessionId() + "}");
    }
}
