// The hub's lazily made container and its lock-free getter caches.
#include "framework/ioc/Services.h"

#include "ads/advertising/IAdvertisingManager.h"
#include "ads/advertising/IAdvertisingManagerSettings.h"
#include "ads/privacy/IAtTrackingManager.h"
#include "ads/privacy/IPrivacyManager.h"
#include "ads/privacy/IPrivacyPopupContentTexts.h"
#include "core/events/AtomicSharedPtr.h"
#include "framework/IStatisticsManager.h"
#include "platform/bridge/ISystemPopupService.h"
#include "platform/notifications/INotificationManager.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/analytics/IAnalyticsManager.h"
#include "telemetry/analytics/IAnalyticsManagerSettings.h"
#include "telemetry/analytics/IAnalyticsProcessor.h"
#include "telemetry/sampling/IEventsSamplingService.h"

namespace Modules::General {

using namespace Abstraction;
// One process-wide state object holds the container and a cached pointer for each getter. A getter
// reads its cache first and, on a miss, asks the container, which is itself created on first
// demand, then publishes the answer by compare-and-exchange. Caches start empty and, outside the
// test reset, go from empty to filled once, so repeated calls skip resolution altogether.
template <class T>
using Cache = Core::Detail::AtomicSharedPtr<T>;

namespace {

// Made on first use and never destroyed, so nothing depends on static destruction order.
struct HubState {
    // Unlike the caches below, an empty slot here leads to a new container rather than to a null
    // result.
    Cache<Ioc::IServiceContainer> container;
    // Null in this and the following slots means not found yet. A filled slot shares ownership, so
    // the instance stays alive even if the container lets go of it.
    Cache<IAdvertisingManager> advertisingManager;
    Cache<IAbTestService> abTestService;
    Cache<IAdvertisingManagerSettings> advertisingManagerSettings;
    Cache<IStatisticsManager> statisticsManager;
    Cache<IAtTrackingManager> atTrackingManager;
    Cache<IAnalyticsManager> analyticsManager;
    Cache<IAnalyticsProcessor> analyticsProcessor;
    Cache<IAnalyticsManagerSettings> analyticsManagerSettings;
    Cache<INotificationManager> notificationManager;
    Cache<IPrivacyManager> privacyManager;
    Cache<Privacy::IPrivacyPopupContentTexts> privacyPopupContentTexts;
    Cache<ISystemPopupService> systemPopupService;
    Cache<IEventsSamplingService> eventsSamplingService;
};

// Initialization of a function-local static is thread-safe, so concurrent first calls get the same
// object.
HubState& State() {
    static HubState* const state = new HubState();
    return *state;
}

// Only a present answer is cached. Two threads that both miss may both ask the container; the first to
// publish wins and both return that one.
template <class T>
std::shared_ptr<T> Cached(Cache<T>& cache) {
    if (auto cached = cache.Load()) return cached;
    // The lookup uses the slot's own T, so a slot cannot be filled with a service of another
    // interface. It also creates the container if nothing has done so yet.
    std::shared_ptr<T> found = Services::GetService<T>();
    // A getter called before its service is registered returns null without touching the slot, so
    // a call after registration can still succeed.
    if (!found) return nullptr;
    // Starts null so that the exchange succeeds only while the slot is empty. If another thread
    // filled it meanwhile, the exchange fails and leaves that thread's pointer here, which is what
    // gets returned; the instance found by this call is dropped.
    std::shared_ptr<T> expected;
    if (cache.CompareExchange(expected, found)) return found;
    return expected;
}

}  // namespace

// Follows the same publish-once pattern as the getters, but builds its value instead of looking it
// up, so it does not return null.
std::shared_ptr<Ioc::IServiceContainer> Services::Container() {
    Cache<Ioc::IServiceContainer>& cache = State().container;
    if (auto container = cache.Load()) return container;
    // Built before the exchange, so threads racing on the first call may each make one. Losing the
    // race must cost nothing more than the spare object, since registrations have to go to the one
    // that was published.
    std::shared_ptr<Ioc::IServiceContainer> made = std::make_shared<Ioc::ServiceContainer>();
    std::shared_ptr<Ioc::IServiceContainer> expected;
    if (cache.CompareExchange(expected, made)) return made;
    return expected;  // another thread made it first; the spare one was never handed out
}

// This getter and those after it differ only in the slot they pass; the slot's type selects the
// service to resolve. A new getter needs a slot in HubState and a line in the reset below.
std::shared_ptr<IAdvertisingManager> Services::AdvertisingManager() { return Cached(State().advertisingManager); }
std::shared_ptr<IAbTestService> Services::AbTestService() { return Cached(State().abTestService); }
std::shared_ptr<IAdvertisingManagerSettings> Services::AdvertisingManagerSettings() {
    return Cached(State().advertisingManagerSettings);
}
std::shared_ptr<IStatisticsManager> Services::StatisticsManager() { return Cached(State().statisticsManager); }
std::shared_ptr<IAtTrackingManager> Services::AtTrackingManager() { return Cached(State().atTrackingManager); }
std::shared_ptr<IAnalyticsManager> Services::AnalyticsManager() { return Cached(State().analyticsManager); }
std::shared_ptr<IAnalyticsProcessor> Services::AnalyticsProcessor() { return Cached(State().analyticsProcessor); }
std::shared_ptr<IAnalyticsManagerSettings> Services::AnalyticsManagerSettings() {
    return Cached(State().analyticsManagerSettings);
}
std::shared_ptr<INotificationManager> Services::NotificationManager() { return Cached(State().notificationManager); }
std::shared_ptr<IPrivacyManager> Services::PrivacyManager() { return Cached(State().privacyManager); }
std::shared_ptr<Privacy::IPrivacyPopupContentTexts> Services::PrivacyPopupContentTexts() {
    return Cached(State().privacyPopupContentTexts);
}
std::shared_ptr<ISystemPopupService> Services::SystemPopupService() { return Cached(State().systemPopupService); }
std::shared_ptr<IEventsSamplingService> Services::EventsSamplingService() {
    return Cached(State().eventsSamplingService);
}

// Each slot of HubState has to be replaced or emptied here. One left out would go on returning an
// instance resolved from the previous container.
void Services::ResetForTests() {
    HubState& state = State();
    // Code that still holds a pointer to the previous container keeps it alive and goes on
    // registering there, unseen by the hub.
    state.container.Store(std::make_shared<Ioc::ServiceContainer>());
    // Storing null puts the slot back in its not-found state, so the next call of the getter
    // resolves from the new container.
    state.advertisingManager.Store(nullptr);
    state.abTestService.Store(nullptr);
    state.advertisingManagerSettings.Store(nullptr);
    state.statisticsManager.Store(nullptr);
    state.atTrackingManager.Store(nullptr);
    state.analyticsManager.Store(nullptr);
    state.analyticsProcessor.Store(nullptr);
    state.analyticsManagerSettings.Store(nullptr);
    state.notificationManager.Store(nullptr);
    state.privacyManager.Store(nullptr);
    state.privacyPopupContentTexts.Store(nullptr);
    state.systemPopupService.Store(nullptr);
    state.eventsSamplingService.Store(nullptr);
}

}  // namespace Modules::General
