// Starts the analytics back ends of the registered settings and, once all reported, hands every forwarded item
// to each started back end that event sampling does not block for it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/events/AtomicSharedPtr.h"
#include "core/types/TypeOf.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/initialization/IInitializableService.h"
#include "framework/initialization/ServicesInitializer.h"
#include "telemetry/analytics/IAnalyticsProcessor.h"
#include "telemetry/analytics/IAnalyticsService.h"
#include "telemetry/analytics/InstallData.h"
#include "telemetry/sampling/IEventsSamplingService.h"

namespace Modules::Analytics {

// Start-up on the main thread; back ends report from any thread (under the base's lock). Sends come on the
// analytics manager's thread once every back end has reported; the table of started back ends has a lock of its
// own, and no back end is called while it is held.
class AnalyticsProcessor final : public General::ServicesInitialization::ServicesInitializer,
                                 public General::Abstraction::IAnalyticsProcessor,
                                 public General::InitializationQueue::IInitializableService,
                                 public std::enable_shared_from_this<AnalyticsProcessor> {
public:
    using InitializationStatus = General::ServicesInitialization::InitializationStatus;
    using IAnalyticsService = General::Abstraction::IAnalyticsService;

    // Keys of the Android shared preferences "persistent_storage", not of the engine's store.
    static constexpr const char* InstallUidKey = "kc_uid";
    static constexpr const char* InstallDateKey = "kc_install_date";

    // No IAnalyticsManagerSettings in the container reports Failed at once. Otherwise starts its Services and
    // answers when all reported: Warning and Failed through onErrorCallback, anything else (None for an empty
    // array) through onCompleteCallback.
    void InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override;

    // Install data and then the device id to every back end, in array order, before any of them starts.
    void Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>& analyticsServices) override;
    std::shared_ptr<IAnalyticsService> GetService(const Core::Type* type) override;
    bool HasService(const Core::Type* type) override;
    using IAnalyticsProcessor::GetService;
    using IAnalyticsProcessor::HasService;

    Core::SubscriptionToken SubscribeOnInitialized(InitializedHandler handler) override;
    bool UnsubscribeOnInitialized(Core::SubscriptionToken token) override;

    using EventParametersPtr = General::Abstraction::EventParametersPtr;
    using ConversionParametersPtr = General::Abstraction::ConversionParametersPtr;

    void SendEvent(const std::string& eventName, EventParametersPtr parameters) override;
    void SendEvent(const Core::Type* type, const std::string& eventName, EventParametersPtr parameters) override;
    void SendConversionEvent(const std::string& eventName, ConversionParametersPtr parameters) override;
    void SendConversionEvent(const Core::Type* type, const std::string& eventName,
                             ConversionParametersPtr parameters) override;
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SendImpressionEvent(const Core::Type* type, const std::string& eventName,
                             const std::string& impressionJsonData, const std::string& adIdentifier, float revenue,
                             const std::string& sessionId) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetUserProperty(const Core::Type* type, const std::string& propertyName,
                         const std::string& propertyValue) override;

    // The stored install identity; when either key is empty a new pair is made and both keys are written.
    static General::Abstraction::InstallData GetInstallData();

protected:
    // Starts the retention, session and playtime tracking, whatever the status.
    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServices_OnCollectionChanged(
        const ServicesInitializer* sender,
        const General::ServicesInitialization::AvailableServicesChange& change) override;

private:
    using Started = std::vector<std::pair<const Core::Type*, std::shared_ptr<IAnalyticsService>>>;

    // False when the sampling service blocks the name for that back end; true while there is no sampling service.
    bool IsEventSendingAvailable(const Core::Type* type, const std::string& eventName);
    Started StartedServices() const;
    std::shared_ptr<IAnalyticsService> Find(const Core::Type* type) const;
    // The started back end of type that may get name; a debug line and null when none is running.
    std::shared_ptr<IAnalyticsService> TypedTarget(const Core::Type* type, const std::string& name,
                                                   const char* failure);

    mutable std::mutex servicesLock;
    General::OrderedDictionary<const Core::Type*, std::shared_ptr<IAnalyticsService>> availableAnalyticsServices;
    Core::Detail::AtomicSharedPtr<General::Abstraction::IEventsSamplingService> eventsSamplingService;
    // Held from the start of a batch to the end of its announcement: a processor that failed is owned only by the
    // queue's answer, which the announcement lets go before it calls AfterInitializationCallback.
    std::shared_ptr<AnalyticsProcessor> keepAlive;
};

BREWDOCK_CLASS(AnalyticsProcessor, "Modules.Analytics", "AnalyticsProcessor") {
    type.Implements<General::Abstraction::IAnalyticsProcessor>().Constructor<>();
}

}  // namespace Modules::Analytics
