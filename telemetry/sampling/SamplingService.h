// Event sampling: each analytics module named in the sampling record is drawn once per installation into blocked
// (its listed events are dropped) or joined (announced once with "analytics_join"); the processor asks it per event.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/RequiredAbDataStorage.h"
#include "framework/datastate/IDataStateService.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/initialization/IInitializableService.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/analytics/IAnalyticsManager.h"
#include "telemetry/sampling/IEventsSamplingService.h"
#include "telemetry/sampling/ModulesSamplingAbTestData.h"
#include "telemetry/sampling/SamplingServiceStorage.h"

namespace Modules::Analytics {

// Main thread only. Decisions are made once at start; the maps do not change afterwards.
class SamplingService : public General::Abstraction::IEventsSamplingService,
                        public General::InitializationQueue::IInitializableService {
public:
    static constexpr const char* StorageKey = "app.sampling.new";

    // Failed without the A/B-test service or the analytics manager in the hub; otherwise decides every module and
    // completes. The A/B-test service's error for a missing sampling record reaches the caller.
    void InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override;
    bool IsBlockingEventsEnabledForModule(const std::string& moduleName) override;
    std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) override;

private:
    struct Decision {
        bool blocked = false;
        bool fresh = false;
    };

    void SetupSampling();
    // Refreshes the event lists; true in the group "hardcoded", where the storage is then written.
    bool PopulateSamplingData();
    Decision TryJoinEventsSamplingForModule(const SamplingAbTestData& data, bool isMigrationAllowed,
                                            const std::string& moduleName);
    void SendEventSamplingJoinedEvent(const std::string& moduleName);
    void ReadStorage();
    void StoreStorage();

    std::shared_ptr<ModulesSamplingAbTestData> samplingData;  // a required A/B record (General::RequiredAbData)
    General::OrderedDictionary<std::string, std::optional<bool>> blockingEventsStatusPerModule;
    std::map<std::string, std::vector<std::string>> blockedEventsPerModule;
    std::shared_ptr<General::Abstraction::IAnalyticsManager> eventLogger;
    std::shared_ptr<General::Abstraction::IAbTestService> abTest;
    std::shared_ptr<General::IDataStateService> dataStorage;
    std::shared_ptr<SamplingServiceStorage> serviceStorage;
};

BREWDOCK_CLASS(SamplingService, "Modules.Analytics", "SamplingService") {
    type.Implements<General::Abstraction::IEventsSamplingService>().Constructor<>();
}

}  // namespace Modules::Analytics
