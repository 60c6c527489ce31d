// Test base for analytics: the device fixture's engine, bridge and clock, a key-value store and shared preferences
// on disk (so a test can kill the process and launch again), the analytics classes in the start-up table, and a
// launch that runs the manager and the processor through the start-up queue with scripted back ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "android/content/SharedPreferencesStore.h"
#include "core/time/Clock.h"
#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/datastate/DataStateService.h"
#include "framework/initialization/InitializationQueue.h"
#include "framework/ioc/Services.h"
#include "telemetry/analytics/AnalyticsManager.h"
#include "telemetry/analytics/AnalyticsManagerSettings.h"
#include "telemetry/analytics/AnalyticsProcessor.h"
#include "telemetry/analytics/AnalyticsServiceType.h"
#include "telemetry/analytics/AnalyticsServicesRegistration.h"
#include "telemetry/analytics/CommonEvents.h"
#include "telemetry/analytics/CommonGameAnalyticsTracker.h"
#include "telemetry/sampling/IEventsSamplingService.h"
#include "tests/platform/device/DeviceFixture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/telemetry/analytics/ScriptedAnalyticsService.h"

namespace AnalyticsTests {

using Modules::Analytics::AnalyticsManager;
using Modules::Analytics::AnalyticsProcessor;
using Modules::General::Abstraction::EventParameters;
using Modules::General::Abstraction::IAnalyticsManager;
using Modules::General::Abstraction::IAnalyticsProcessor;

// Blocks, per module name, the events of its list.
class ScriptedSampling final : public Modules::General::Abstraction::IEventsSamplingService {
public:
    bool IsBlockingEventsEnabledForModule(const std::string& moduleName) override {
        return blocked.count(moduleName) > 0;
    }
    std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) override {
        auto found = blocked.find(moduleName);
        return found == blocked.end() ? std::vector<std::string>{} : found->second;
    }
    std::map<std::string, std::vector<std::string>> blocked;
};

BREWDOCK_CLASS(ScriptedSampling, "AnalyticsTests", "ScriptedSampling") {
    type.Implements<Modules::General::Abstraction::IEventsSamplingService>().Constructor<>();
}

inline EventParametersPtr Parameters(std::initializer_list<EventParameters::Entry> entries) {
    return std::make_shared<EventParameters>(entries);
}

class AnalyticsFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        Engine::Application::SetPersistentDataPath(dataFolder.string());
        Android::SharedPreferencesStore::ResetForTests();
        Engine::PlayerPrefs::Open(dataFolder.string());
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Save();
        ForgetProcess();
    }
    void TearDown() override {
        ForgetProcess();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Close();
        Android::SharedPreferencesStore::ResetForTests();
        Engine::Application::SetPersistentDataPath("");
        DeviceFixture::TearDown();
    }

    // Everything the process held in memory is gone; the store keeps what was flushed.
    void ForgetProcess() {
        queue.reset();
        Modules::Analytics::CommonGameAnalyticsTracker::ResetForTests();
        Modules::Analytics::CommonEvents::ResetForTests();
        Modules::Analytics::AnalyticsServiceType::ResetForTests();
        Modules::General::InitializationQueue::ServiceClassRegistry::ResetForTests();
        Modules::General::DataStateService::ResetInstanceForTests();
        Modules::General::DeviceInfo::ResetForTests();
        Modules::General::Services::ResetForTests();
        Modules::Analytics::RegisterAnalyticsServices();
    }
    // The process dies (unflushed writes are lost) and starts again.
    void Kill() {
        Engine::PlayerPrefs::SimulateKillForTests();
        Android::SharedPreferencesStore::SimulateRestartForTests();
        ForgetProcess();
    }

    // Registers the settings with these back ends, then runs the queue with the manager and the processor. The
    // processor completes at the tick after the last report.
    void Launch(std::vector<std::shared_ptr<ScriptedAnalyticsService>> backEnds) {
        Modules::Analytics::AnalyticsManagerSettings::ServiceList services(backEnds.begin(), backEnds.end());
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                                           Modules::Analytics::AnalyticsManagerSettings>(
            std::make_shared<Modules::Analytics::AnalyticsManagerSettings>(std::move(services)));
        queue = std::make_unique<Modules::General::InitializationQueue::InitializationQueue>(
            Modules::General::Services::Container());
        queue->SetOnComplete([this] {
            ++completions;
            if (onQueueComplete) onQueueComplete();
        });
        queue->SetOnError([this](std::shared_ptr<void>, InitializationStatus status) { errors.push_back(status); });
        queue->AddService<AnalyticsManager>().AddService<AnalyticsProcessor>();
        queue->Apply();
    }
    // Launch, then the tick that announces the reports given at once.
    void LaunchAndStart(std::vector<std::shared_ptr<ScriptedAnalyticsService>> backEnds) {
        Launch(std::move(backEnds));
        Frame(0.0f);
    }

    static std::shared_ptr<IAnalyticsManager> Manager() { return AnalyticsManager::Instance(); }
    static std::shared_ptr<IAnalyticsProcessor> Processor() { return Modules::General::Services::AnalyticsProcessor(); }
    static std::string Stored(const std::string& key) { return Engine::PlayerPrefs::GetString(key); }

    std::shared_ptr<ScriptedAdjust> adjust = std::make_shared<ScriptedAdjust>();
    std::shared_ptr<ScriptedFirebase> firebase = std::make_shared<ScriptedFirebase>();
    std::unique_ptr<Modules::General::InitializationQueue::InitializationQueue> queue;
    int completions = 0;
    std::function<void()> onQueueComplete;  // what the services after the processor would do first
    std::vector<InitializationStatus> errors;
    TestSupport::TemporaryFolder dataFolder{"analytics"};
};

}  // namespace AnalyticsTests
