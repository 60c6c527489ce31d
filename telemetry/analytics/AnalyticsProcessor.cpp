// The back ends' start (install data, device id, consent through the base) and the filtered fan-out.
#include "telemetry/analytics/AnalyticsProcessor.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "core/random/Guid.h"
#include "core/time/DateTime.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/Services.h"
#include "framework/storage/PersistentStorage.h"
#include "platform/device/DeviceInfo.h"
#include "telemetry/analytics/AnalyticsServiceType.h"
#include "telemetry/analytics/CommonGameAnalyticsTracker.h"
#include "telemetry/analytics/IAnalyticsManagerSettings.h"

namespace Modules::Analytics {

using General::CustomDebug;
using General::Abstraction::IAnalyticsManagerSettings;
using General::Abstraction::IEventsSamplingService;
using General::Abstraction::InstallData;
using General::ServicesInitialization::AvailableServicesChange;
using General::ServicesInitialization::IInitializable;
using Quarrin::Storage::PersistentStorage;

void AnalyticsProcessor::InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    // A null container is treated like one without settings: both answer Failed at once, before
    // anything is subscribed or started.
    auto settings = container ? container->Resolve<IAnalyticsManagerSettings>() : nullptr;
    if (!settings) {
        if (onErrorCallback) onErrorCallback(this, InitializationStatus::Failed);
        return;
    }
    // The handler needs its own token to unsubscribe, but the token exists only once Subscribe has
    // returned. The shared holder bridges that: the lambda keeps the holder, and it is filled
    // before Initialize can lead to an announcement.
    auto token = std::make_shared<Core::SubscriptionToken>();
    *token = OnInitialized.Subscribe([this, token, onCompleteCallback, onErrorCallback](InitializationStatus status) {
        // Unsubscribing first makes the handler answer once, so a later announcement does not
        // reach these callbacks again.
        OnInitialized.Unsubscribe(*token);
        if (status == InitializationStatus::Warning || status == InitializationStatus::Failed) {
            if (onErrorCallback) onErrorCallback(this, status);
        } else if (onCompleteCallback) {
            onCompleteCallback();
        }
    });
    // Comes after the subscription, since an announcement made during this call would otherwise be
    // missed and the caller would get no answer.
    Initialize(settings->Services());
}

InstallData AnalyticsProcessor::GetInstallData() {
    InstallData data{PersistentStorage::Get(InstallUidKey), PersistentStorage::Get(InstallDateKey)};
    // The two values count only as a pair. A stored uid with an empty date is not completed but
    // replaced, together with its date.
    if (!data.uid.empty() && !data.date.empty()) return data;
    data.uid = Core::Guid::NewGuid().ToString();
    // If the process ends between the two writes on a first run, the date is still empty at the
    // next start and a fresh pair is made.
    PersistentStorage::Set(InstallUidKey, data.uid);
    data.date = Core::DateTime::UtcNow().ToString();
    PersistentStorage::Set(InstallDateKey, data.date);
    return data;
}

void AnalyticsProcessor::Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>& analyticsServices) {
    std::vector<std::shared_ptr<IAnalyticsService>> services;
    for (const auto& service : analyticsServices) {
        // Null entries of the settings are left out here, so the loops below can call each entry
        // without a check.
        if (service) services.push_back(service);
    }
    const InstallData data = GetInstallData();
    CustomDebug::Log("Install Data: uid " + data.uid + ", date " + data.date);
    for (const auto& service : services) service->SetInstallData(data);
    // With nothing to start, no hold is taken. On a processor that no shared pointer owns, lock
    // gives null where shared_from_this would throw.
    if (!services.empty()) keepAlive = weak_from_this().lock();
    General::DeviceInfo::RequestDeviceId([this, &services](const std::string& deviceId) {
        for (const auto& service : services) service->SetDeviceId(deviceId);
        ServicesInitializer::Initialize(std::vector<std::shared_ptr<IInitializable>>(services.begin(), services.end()));
    });
}

void AnalyticsProcessor::AvailableServices_OnCollectionChanged(const ServicesInitializer*,
                                                               const AvailableServicesChange& change) {
    // The base reports its services by a more general type. One that is not an analytics back end
    // gives null and is left out of the table.
    auto service = std::dynamic_pointer_cast<IAnalyticsService>(change.service);
    if (!service) return;
    // The type is the table's key, so typed sends and HasService find a back end only under the
    // type that Of returns for it.
    const Core::Type* type = AnalyticsServiceType::Of(*service);
    std::lock_guard guard(servicesLock);
    if (change.action == AvailableServicesChange::Action::Add) {
        availableAnalyticsServices.TryAdd(type, service);
    } else {
        // Taken for any action other than Add. The entry is removed by type, without comparing the
        // instance.
        availableAnalyticsServices.Remove(type);
    }
}

void AnalyticsProcessor::AfterInitializationCallback(InitializationStatus) {
    // May end this processor's life on return, after its last use.
    const std::shared_ptr<AnalyticsProcessor> self = std::move(keepAlive);
    // Uses no member of this processor. After a batch without back ends self is null, because
    // Initialize took no hold.
    CommonGameAnalyticsTracker::Initialize();
}

// A typed call without a type is the caller's mistake, as a table lookup without a key.
std::shared_ptr<AnalyticsProcessor::IAnalyticsService> AnalyticsProcessor::Find(const Core::Type* type) const {
    if (!type) throw Core::ArgumentNullException("type");
    std::lock_guard guard(servicesLock);
    const auto* found = availableAnalyticsServices.Find(type);
    // The shared pointer is copied while the guard is still held. The address from the table must
    // not be used after that, as another thread may change the table.
    return found ? *found : nullptr;
}

std::shared_ptr<AnalyticsProcessor::IAnalyticsService> AnalyticsProcessor::GetService(const Core::Type* type) {
    auto service = Find(type);
    // The type cannot be null here, because Find has already thrown for that.
    if (!service) CustomDebug::LogFormat("Service with type {0} is empty", type->FullName());
    return service;
}

// Silent, unlike GetService: the manager asks this for each typed item in a flush, where a missing
// back end is an ordinary answer. A null type still throws.
bool AnalyticsProcessor::HasService(const Core::Type* type) { return Find(type) != nullptr; }

Core::SubscriptionToken AnalyticsProcessor::SubscribeOnInitialized(InitializedHandler handler) {
    return OnInitialized.Subscribe(std::move(handler));
}

bool AnalyticsProcessor::UnsubscribeOnInitialized(Core::SubscriptionToken token) {
    return OnInitialized.Unsubscribe(token);
}

// The senders walk this copy with the lock released. The mutex is not recursive, so a back end
// that asked HasService during its own call would otherwise lock it twice on one thread. A back
// end removed meanwhile is kept alive by the copy and may still get the current item.
AnalyticsProcessor::Started AnalyticsProcessor::StartedServices() const {
    std::lock_guard guard(servicesLock);
    return Started(availableAnalyticsServices.begin(), availableAnalyticsServices.end());
}

bool AnalyticsProcessor::IsEventSendingAvailable(const Core::Type* type, const std::string& eventName) {
    // The sampling service is kept after the first successful lookup. Until then each call looks
    // again and lets the name through. Once it is kept, a later registration is not noticed.
    std::shared_ptr<IEventsSamplingService> sampling = eventsSamplingService.Load();
    if (!sampling) {
        sampling = General::Services::EventsSamplingService();
        if (!sampling) return true;
        eventsSamplingService.Store(sampling);
    }
    const std::string& moduleName = AnalyticsServiceType::NameOf(type);
    // Asked first, so the blocked list is fetched only for modules that have blocking turned on.
    if (!sampling->IsBlockingEventsEnabledForModule(moduleName)) return true;
    const std::vector<std::string> blocked = sampling->FindBlockedEventsListForModule(moduleName);
    // Names must match exactly, including case: with "level_up" blocked, "level_up" is refused and
    // "Level_Up" passes.
    return std::find(blocked.begin(), blocked.end(), eventName) == blocked.end();
}

std::shared_ptr<AnalyticsProcessor::IAnalyticsService> AnalyticsProcessor::TypedTarget(const Core::Type* type,
                                                                                       const std::string& name,
                                                                                       const char* failure) {
    if (!type) throw Core::ArgumentNullException("type");
    // A blocked name returns null without a debug line, even if the back end is not running
    // either. The sender cannot tell the two cases apart.
    if (!IsEventSendingAvailable(type, name)) return nullptr;
    auto service = Find(type);
    // The {0} stands in the failure text, so the two parts are joined before formatting. The line
    // reads, for example, "Can't send event to service with type X. Service is not available".
    if (!service) CustomDebug::LogFormat(std::string(failure) + "Service is not available", type->FullName());
    return service;
}

void AnalyticsProcessor::SendEvent(const std::string& eventName, EventParametersPtr parameters) {
    for (const auto& [type, service] : StartedServices()) {
        // Sampling is asked for each back end separately, so an event blocked for one still
        // reaches the others. The parameters are not moved, as the next back end needs them too.
        // An exception from one back end ends the loop.
        if (IsEventSendingAvailable(type, eventName)) service->SendEvent(eventName, parameters);
    }
}

void AnalyticsProcessor::SendEvent(const Core::Type* type, const std::string& eventName,
                                   EventParametersPtr parameters) {
    if (auto service = TypedTarget(type, eventName, "Can't send event to service with type {0}. ")) {
        // One receiver only, so the pointer can be moved.
        service->SendEvent(eventName, std::move(parameters));
    }
}

void AnalyticsProcessor::SendConversionEvent(const std::string& eventName, ConversionParametersPtr parameters) {
    for (const auto& [type, service] : StartedServices()) {
        // Conversions pass the same sampling test as plain events, by event name.
        if (IsEventSendingAvailable(type, eventName)) service->SendConversionEvent(eventName, parameters);
    }
}

void AnalyticsProcessor::SendConversionEvent(const Core::Type* type, const std::string& eventName,
                                             ConversionParametersPtr parameters) {
    if (auto service = TypedTarget(type, eventName, "Can't send conversion event to service with type {0}. ")) {
        service->SendConversionEvent(eventName, std::move(parameters));
    }
}

void AnalyticsProcessor::SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                                             const std::string& adIdentifier, float revenue,
                                             const std::string& sessionId) {
    for (const auto& [type, service] : StartedServices()) {
        // The event name decides, not the ad identifier.
        if (IsEventSendingAvailable(type, eventName)) {
            service->SendImpressionEvent(eventName, impressionJsonData, adIdentifier, revenue, sessionId);
        }
    }
}

void AnalyticsProcessor::SendImpressionEvent(const Core::Type* type, const std::string& eventName,
                                             const std::string& impressionJsonData, const std::string& adIdentifier,
                                             float revenue, const std::string& sessionId) {
    // Null means blocked or not running, and the impression is dropped in both cases.
    if (auto service = TypedTarget(type, eventName, "Can't send impression event to service with type {0}. ")) {
        service->SendImpressionEvent(eventName, impressionJsonData, adIdentifier, revenue, sessionId);
    }
}

void AnalyticsProcessor::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    for (const auto& [type, service] : StartedServices()) {
        // A property name is tested against the same blocked list as event names, so blocking an
        // event also blocks a property of that name for the back end.
        if (IsEventSendingAvailable(type, propertyName)) service->SetUserProperty(propertyName, propertyValue);
    }
}

void AnalyticsProcessor::SetUserProperty(const Core::Type* type, const std::string& propertyName,
                                         const std::string& propertyValue) {
    // The property name takes the place of the event name in the sampling test here too.
    if (auto service = TypedTarget(type, propertyName, "Can't set property in service with type {0}. ")) {
        service->SetUserProperty(propertyName, propertyValue);
    }
}

}  // namespace Modules::Analytics
