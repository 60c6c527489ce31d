// The per-kind controller: collects one module of its kind from every service that started with Success, keeps
// the showing state and the pending show's callback, reports each module event to the analytics tracker and
// forwards it to the manager.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/advertising/AdAnalyticsTracker.h"
#include "ads/advertising/AdvertisingServiceInfo.h"
#include "core/events/Event.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Advertising {

// Main thread only. The pending callback is answered exactly once: by the show event with Error, by the hide
// event, by the controller itself when the module's show throws, or (banners) by the show event.
template <class T>
class AdvertisingController {
public:
    using Info = AdvertisingServiceInfo<T>;
    using ResultCallback = std::function<void(AdActionResultType)>;
    using Text = const std::string&;

    // Reported with clicks, shows and requests until SetAdvertisingPlacement supplies another
    // value.
    static constexpr const char* EmptyPlacement = "EMPTY_PLACEMENT";

    AdvertisingController() = default;
    // The handlers subscribed in Initialize capture this, so a copied controller would be left
    // with handlers that still act on the original.
    AdvertisingController(const AdvertisingController&) = delete;
    AdvertisingController& operator=(const AdvertisingController&) = delete;
    virtual ~AdvertisingController() = default;

    // With the services that passed the platform check, before they start. Only the first module of kind T of a
    // service is used.
    void Initialize(const std::vector<std::shared_ptr<IAdvertisingService>>& advertisingServices,
                    AdAnalyticsTracker* adAnalyticsTracker) {
        analyticsTracker = adAnalyticsTracker;
        for (const auto& service : advertisingServices) {
            std::shared_ptr<T> module = FirstModule(*service);
            if (!module) continue;
            // The subscription sits behind a shared pointer because its own handler must reach it.
            // The handler takes only a weak copy: a strong one would keep the subscription alive
            // from inside itself, even after the controller is gone.
            auto ready = std::make_shared<Core::ScopedSubscription>();
            // The handler is stored in the service's own event, so a strong pointer here would
            // make the service keep itself alive.
            std::weak_ptr<IAdvertisingService> weak = service;
            std::weak_ptr<Core::ScopedSubscription> own = ready;
            *ready = service->OnServiceInitialized.SubscribeScoped(
                [this, weak, module, own](General::ServicesInitialization::IInitializable*,
                                          General::ServicesInitialization::InitializationStatus status) {
                    // Any other status leaves the subscription in place, so a Success raised later
                    // still adds the service.
                    if (status != General::ServicesInitialization::InitializationStatus::Success) return;
                    auto reporter = weak.lock();
                    if (!reporter) return;
                    // The first Success ends the subscription; a repeated one would enter the same
                    // service twice in the list that FindReady walks.
                    if (auto subscription = own.lock()) subscription->Reset();
                    // Entries are appended in the order in which services report Success, which
                    // can differ from the order of the list passed in. The unit id stays empty
                    // until the first successful respond event.
                    advertisingServiceInfos.push_back(Info{reporter, module, ""});
                });
            readySubscriptions.push_back(ready);
            // Module events are wired before the service has started, so what a module raises
            // during its start already reaches the tracker and the listeners.
            SubscribeOnServiceEvents(module);
        }
    }

    bool IsShowing() const { return isShowing; }
    const std::string& AdvertisingPlacement() const { return advertisingPlacement; }
    void SetAdvertisingPlacement(std::string value) { advertisingPlacement = std::move(value); }
    const std::vector<Info>& AdvertisingServiceInfos() const { return advertisingServiceInfos; }

    // (module, delay, result, errorDescription, adIdentifier, networkName)
    Core::Event<AdModule, int, AdActionResultType, Text, Text, Text> OnAdRespond;
    Core::Event<AdModule, Text, Text> OnAdRequested;  // (module, adIdentifier, placement)
    // (module, result, delay, errorDescription, adIdentifier, placement)
    Core::Event<AdModule, AdActionResultType, int, Text, Text, Text> OnAdShow;
    Core::Event<AdModule, AdActionResultType, Text, Text> OnAdHide;  // (module, result, errorDescription, adId)
    Core::Event<AdModule, Text, Text> OnAdClick;                     // (module, adIdentifier, placement)

protected:
    // Connects the module's events to this controller. A handler that uses the tracker does so
    // before it logs and before it raises the controller's own event. The tracker pointer is used
    // without a null check, so Initialize stores it before calling this.
    virtual void SubscribeOnServiceEvents(const std::shared_ptr<T>& module) {
        auto& keep = moduleSubscriptions;
        keep.push_back(module->OnAdClick().SubscribeScoped([this](IAdvertisingService* service, AdModule adModule,
                                                                  Text adIdentifier) {
            // Cross-promotion clicks are logged and raised but kept from the tracker. Shows and
            // responds get the same exemption, while requests, expiries and impression data are
            // tracked for every service.
            if (!IsCrossPromo(service)) {
                analyticsTracker->SendAdClick(*service, adModule, adIdentifier, advertisingPlacement);
            }
            General::CustomDebug::Log(Core::Format("On {0} AdClick: AdType = {1}; ", service->ServiceName(), adModule) +
                                      "AdId = " + adIdentifier + ";");
            OnAdClick.Raise(adModule, adIdentifier, advertisingPlacement);
        }));
        keep.push_back(module->OnAdShow().SubscribeScoped([this](IAdvertisingService* service, AdModule adModule,
                                                                 AdActionResultType result, int delay,
                                                                 Text errorDescription, Text adIdentifier) {
            AdvertisingService_OnAdShow(service, adModule, result, delay, errorDescription, adIdentifier);
        }));
        keep.push_back(module->OnAdHide().SubscribeScoped([this](IAdvertisingService* service, AdModule adModule,
                                                                 AdActionResultType result, Text errorDescription,
                                                                 Text adIdentifier) {
            // Cleared before the listeners and the callback run, so that code reacting to the hide
            // finds this kind free for another show.
            isShowing = false;
            General::CustomDebug::Log(
                Core::Format("On {0} AdHide: AdType = {1}; ", service->ServiceName(), adModule) +
                Core::Format("AdId = {0}; Result = {1}; Error: {2};", adIdentifier, result, errorDescription));
            OnAdHide.Raise(adModule, result, errorDescription, adIdentifier);
            // The caller is answered after OnAdHide has been raised, so the listeners have already
            // reacted to the hide when the caller's callback continues.
            AnswerPending(result);
        }));
        keep.push_back(module->OnAdExpire().SubscribeScoped([this](IAdvertisingService* service, AdModule adModule,
                                                                   int delay, Text adIdentifier) {
            // An expiry goes to the tracker and the log only: no event is raised, and neither the
            // showing state nor the pending callback changes.
            analyticsTracker->SendAdExpire(*service, adModule, delay, adIdentifier);
            General::CustomDebug::Log(
                "On " + service->ServiceName() +
                " AdExpire: " + Core::Format("AdType = {0}; AdId = {1}; Delay = {2}", adModule, adIdentifier, delay));
        }));
        keep.push_back(module->OnAdRequested().SubscribeScoped(
            [this](IAdvertisingService* service, AdModule adModule, Text adIdentifier) {
                analyticsTracker->SendAdRequested(*service, adModule, adIdentifier);
                General::CustomDebug::Log("On " + service->ServiceName() + " AdRequested: " +
                                          Core::Format("AdType = {0}; AdId = {1}", adModule, adIdentifier));
                OnAdRequested.Raise(adModule, adIdentifier, advertisingPlacement);
            }));
        keep.push_back(module->OnAdRespond().SubscribeScoped(
            [this](IAdvertisingService* service, AdModule adModule, int delay, AdActionResultType result,
                   Text errorDescription, Text adIdentifier, Text networkName) {
                if (!IsCrossPromo(service)) {
                    analyticsTracker->SendAdRespond(*service, adModule, delay, result, errorDescription, adIdentifier);
                }
                // Only a successful respond replaces the stored unit id; a failed one leaves the
                // previous id. The service is matched by address, so a respond that arrives before
                // its service reported Success finds no entry to update.
                if (result == AdActionResultType::Success) {
                    for (auto& info : advertisingServiceInfos) {
                        if (info.advertisingService.get() == service) info.unitId = adIdentifier;
                    }
                }
                General::CustomDebug::Log(
                    Core::Format("On {0} AdRespond: AdType = {1}; ", service->ServiceName(), adModule) +
                    Core::Format("AdId = {0}; Result = {1}; ", adIdentifier, result) +
                    Core::Format("Error: {0}; Delay = {1}", errorDescription, delay));
                OnAdRespond.Raise(adModule, delay, result, errorDescription, adIdentifier, networkName);
            }));
        keep.push_back(module->OnImpressionDataReceive().SubscribeScoped(
            [this](IAdvertisingService* service, AdModule adModule, Text json, Text adIdentifier, float revenue) {
                // The json and the revenue are passed to the tracker but left out of the log line.
                analyticsTracker->SendImpressionDataReceive(*service, adModule, json, adIdentifier, revenue);
                General::CustomDebug::Log("On " + service->ServiceName() + " ImpressionDataReceive: " +
                                          Core::Format("AdType = {0}; AdId = {1};", adModule, adIdentifier));
            }));
    }

    // Handles the outcome of a show for every module of this kind; a subclass can override it to
    // end a show differently. On Success the callback stays pending here and the hide event
    // answers it later.
    virtual void AdvertisingService_OnAdShow(IAdvertisingService* service, AdModule adModule, AdActionResultType result,
                                             int delay, Text errorDescription, Text adIdentifier) {
        if (!IsCrossPromo(service)) {
            analyticsTracker->SendAdShow(*service, adModule, result, delay, errorDescription, adIdentifier,
                                         advertisingPlacement);
        }
        // A failed show may bring no hide event, so the state is released and the caller answered
        // here. In this branch the callback runs before the OnAdShow listeners, the reverse of the
        // order used for a hide.
        if (result == AdActionResultType::Error) {
            isShowing = false;
            AnswerPending(AdActionResultType::Error);
        }
        General::CustomDebug::Log(Core::Format("On {0} AdShow: AdType = {1}; ", service->ServiceName(), adModule) +
                                  Core::Format("AdId = {0}; Result = {1}; ", adIdentifier, result) +
                                  Core::Format("Error: {0}; Delay = {1}", errorDescription, delay));
        OnAdShow.Raise(adModule, result, delay, errorDescription, adIdentifier, advertisingPlacement);
    }

    // The first info whose module is ready; else false with the last one visited (none for an empty list).
    template <class IsReady>
    bool FindReady(const Info** found, IsReady isReady) const {
        *found = nullptr;
        // Visits services in the order they started, so an earlier starter wins when several are
        // ready. The pointer handed out refers into the vector, which can reallocate when another
        // service starts, so use it at once and do not store it.
        for (const auto& info : advertisingServiceInfos) {
            *found = &info;
            if (isReady(*info.controlledElement)) return true;
        }
        return false;
    }

    // A callback still pending when a new show takes over belongs to a show that will never report; it gets
    // Error so that its caller is not left waiting.
    void SetPending(ResultCallback callback) {
        // The old callback must be answered before the new one is stored; the other way round, the
        // old one would be lost and the new one would receive the Error.
        AnswerPending(AdActionResultType::Error);
        advertisingResultCallback = std::move(callback);
    }
    void AnswerPending(AdActionResultType result) {
        // The field is emptied before the call. A second answer then finds nothing to run, and a
        // callback that starts another show can store its own callback without having it wiped
        // afterwards.
        ResultCallback pending = std::exchange(advertisingResultCallback, nullptr);
        if (pending) pending(result);
    }
    // Runs the module's show; one that throws is logged and its show answered Error, so the kind is free again.
    template <class Show>
    void StartShow(Show show) {
        // An exception of any type stops here and does not reach the caller. If the module had
        // already reported the failure through its show event, the pending callback is gone and
        // the second answer does nothing.
        try {
            show();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
            isShowing = false;
            AnswerPending(AdActionResultType::Error);
        }
    }

    // Compares the exact, case-sensitive service name, so a service under any other spelling is
    // tracked like an ordinary network.
    static bool IsCrossPromo(IAdvertisingService* service) { return service->ServiceName() == "crosspromo"; }

    // Holds only services that reported Success, in that order; it is empty until the first of
    // them starts.
    std::vector<Info> advertisingServiceInfos;
    // Not owned. It is null before Initialize and must stay valid for as long as module events can
    // arrive.
    AdAnalyticsTracker* analyticsTracker = nullptr;
    std::string advertisingPlacement = EmptyPlacement;
    // One slot for the whole kind, so at most one show can be waiting for its answer.
    ResultCallback advertisingResultCallback;
    // The code in this template only clears the flag; a subclass that starts a show has to set it.
    bool isShowing = false;

private:
    // The kind is decided by a dynamic cast to T. Null entries fail the cast and are passed over,
    // and a null result makes Initialize skip the service.
    static std::shared_ptr<T> FirstModule(IAdvertisingService& service) {
        for (const auto& module : service.SupportedAdsModules()) {
            if (auto typed = std::dynamic_pointer_cast<T>(module)) return typed;
        }
        return nullptr;
    }

    // Shared pointers, because each ready handler looks up its own subscription through a weak
    // one.
    std::vector<std::shared_ptr<Core::ScopedSubscription>> readySubscriptions;
    // Declared last and therefore destroyed first, before the fields that its handlers use.
    std::vector<Core::ScopedSubscription> moduleSubscriptions;
};

}  // namespace Modules::Advertising
