// The draws and the stored decisions. A stored joined decision may be drawn again once per storage when the
// record allows migration; a blocked one never is.
#include "telemetry/sampling/SamplingService.h"

#include <exception>

#include "core/random/RandomSource.h"
#include "engine/loop/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/datastate/DataStateService.h"
#include "framework/ioc/Services.h"

namespace Modules::Analytics {

using General::ServicesInitialization::InitializationStatus;

void SamplingService::InitializeService(std::shared_ptr<General::Ioc::IServiceContainer>,
                                        CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    eventLogger = General::Services::AnalyticsManager();
    abTest = General::Services::AbTestService();
    dataStorage = General::DataStateService::Instance();
    if (!abTest || !dataStorage || !eventLogger) {
        if (onErrorCallback) onErrorCallback(this, InitializationStatus::Failed);
        return;
    }
    // ReadStorage leaves serviceStorage non-null, and the steps inside SetupSampling dereference
    // it, so the read has to come first.
    ReadStorage();
    SetupSampling();
    if (onCompleteCallback) onCompleteCallback();
}

// An unknown module, an entry without a value and a joined module all answer false, so nothing is
// blocked until SetupSampling has filled the map.
bool SamplingService::IsBlockingEventsEnabledForModule(const std::string& moduleName) {
    const std::optional<bool>* decision = blockingEventsStatusPerModule.Find(moduleName);
    return decision && decision->value_or(false);
}

// The list is returned for joined modules too, since PopulateSamplingData fills it without looking
// at the decision; whether it applies is told by IsBlockingEventsEnabledForModule.
std::vector<std::string> SamplingService::FindBlockedEventsListForModule(const std::string& moduleName) {
    auto found = blockedEventsPerModule.find(moduleName);
    return found == blockedEventsPerModule.end() ? std::vector<std::string>{} : found->second;
}

void SamplingService::ReadStorage() {
    try {
        serviceStorage = dataStorage->Get<std::shared_ptr<SamplingServiceStorage>>(StorageKey);
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("[SamplingService] The stored sampling decisions do not read and are "
                                              "drawn again: ") +
                                  error.what());
        // A failed read takes the same path as a first start: the fresh storage below holds no
        // decisions, so each module of the record is drawn.
        serviceStorage = nullptr;
    }
    if (!serviceStorage) {
        serviceStorage = std::make_shared<SamplingServiceStorage>();
        dataStorage->Set<std::shared_ptr<SamplingServiceStorage>>(StorageKey, serviceStorage, false);
    }
}

void SamplingService::StoreStorage() {
    dataStorage->Set<std::shared_ptr<SamplingServiceStorage>>(StorageKey, serviceStorage);
    Engine::PlayerPrefs::Save();
}

void SamplingService::SetupSampling() {
    samplingData = abTest->GetTestData<ModulesSamplingAbTestData>();
    // This has to precede the loop, because it gives each module of the record the datum that the
    // draw then fetches with At.
    if (PopulateSamplingData()) StoreStorage();
    blockingEventsStatusPerModule.Clear();
    for (const auto& [moduleName, data] : samplingData->SamplingTestDataPerModule) {
        const Decision decision = TryJoinEventsSamplingForModule(data ? *data : SamplingAbTestData(),
                                                                 samplingData->IsSamplingMigrationAllowed, moduleName);
        // The decision enters the map before the join event is sent, so a query made during
        // SendEvent already sees it for this module.
        blockingEventsStatusPerModule.Set(moduleName, decision.blocked);
        // A decision taken from storage is neither announced nor written again. A fresh one is
        // stored inside the loop, so earlier modules are already saved when a later one is drawn.
        if (!decision.fresh) continue;
        if (!decision.blocked) SendEventSamplingJoinedEvent(moduleName);
        StoreStorage();
    }
}

// The lists used for blocking come from the current record at each start, so a changed list takes
// effect even for a module whose decision was stored long ago.
bool SamplingService::PopulateSamplingData() {
    blockedEventsPerModule.clear();
    for (const auto& [moduleName, data] : samplingData->SamplingTestDataPerModule) {
        const std::vector<std::string> events = data ? data->SamplingDropEvents : std::vector<std::string>{};
        blockedEventsPerModule[moduleName] = events;
        std::shared_ptr<SamplingServiceStorageDatum>* datum = serviceStorage->DataPerModule.Find(moduleName);
        // A module new to the storage gets a datum without a decision and is therefore drawn
        // later; an existing datum keeps its decision and has only its list replaced.
        if (!datum || !*datum) {
            serviceStorage->DataPerModule.Set(moduleName, std::make_shared<SamplingServiceStorageDatum>());
            datum = serviceStorage->DataPerModule.Find(moduleName);
        }
        (*datum)->EventSamplingData = events;
    }
    return abTest->CurrentGroupName() == abTest->GetDefaultGroupName();
}

SamplingService::Decision SamplingService::TryJoinEventsSamplingForModule(const SamplingAbTestData& data,
                                                                          bool isMigrationAllowed,
                                                                          const std::string& moduleName) {
    std::shared_ptr<SamplingServiceStorageDatum> datum = serviceStorage->DataPerModule.At(moduleName);
    if (datum->IsEventSamplingEnabled) {
        // The stored value true means blocked, so joined is its negation. Only a stored false,
        // with migration allowed and not yet used, falls through to the new draw below.
        const bool joined = !*datum->IsEventSamplingEnabled;
        if (!(isMigrationAllowed && joined && !serviceStorage->IsEventSamplingMigrated))
            return Decision{*datum->IsEventSamplingEnabled, false};
        // The first joined module in the walk uses up the migration: if two modules are stored as
        // joined, the first is drawn again and the second returns its stored decision.
        serviceStorage->IsEventSamplingMigrated = true;
        StoreStorage();
    }
    // With 95 percent, a drawn 94 blocks and a drawn 95 joins. The result counts as fresh even
    // after a migration, so a module that joins again is announced again.
    const bool blocked = data.SamplingDropPercent != 0 && Core::Random().NextInt(0, 100) < data.SamplingDropPercent;
    datum->IsEventSamplingEnabled = blocked;
    return Decision{blocked, true};
}

void SamplingService::SendEventSamplingJoinedEvent(const std::string& moduleName) {
    auto parameters = std::make_shared<General::Abstraction::EventParameters>();
    parameters->Set("module_name", moduleName);
    eventLogger->SendEvent("analytics_join", parameters);
}

}  // namespace Modules::Analytics
