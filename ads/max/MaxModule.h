// What the three MAX modules share: the load timing, the answer to a load and the retry after a failure.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/events/Delegate.h"
#include "core/time/DateTime.h"
#include "framework/scheduling/Scheduler.h"
#include "sdks/max/MaxSdk.h"

namespace Modules::Max {

// Base is the contract's module base of the kind. Main thread: the SDK's answers arrive there.
template <class Base>
class MaxModule : public Base {
public:
    ~MaxModule() override {
        if (auto scheduler = General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
        for (const auto& unsubscribe : subscriptions) unsubscribe();
    }

    int RetryAttempt() const { return retryAttempt; }
    // Milliseconds from the last load's start; rounded half to even.
    int ResponseDelay() const { return Milliseconds(requestDate); }
    // Milliseconds from the last load's answer; rounded half to even.
    int ShowDelay() const { return Milliseconds(responseDate); }

protected:
    MaxModule(Advertising::IAdvertisingService* owner, AppLovinMax::FormatCallbacks& callbacks)
        : Base(owner), callbacks(callbacks) {
        Subscribe(callbacks.OnAdLoadedEvent,
                  [this](const std::string& adUnitId, const AppLovinMax::AdInfo& info) { OnLoaded(adUnitId, info); });
        Subscribe(callbacks.OnAdLoadFailedEvent,
                  [this](const std::string& adUnitId, const AppLovinMax::ErrorInfo& error) {
                      OnLoadFailed(adUnitId, error);
                  });
        Subscribe(callbacks.OnAdClickedEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo&) {
            this->Invoke_OnAdClick(adUnitId);
        });
    }

    template <class Event, class Handler>
    void Subscribe(Event& event, Handler handler) {
        Core::SubscriptionToken token = event.Subscribe(std::move(handler));
        subscriptions.push_back([&event, token] { event.Unsubscribe(token); });
    }

    // The module's own load; a failure runs it again after 2, 4, 8, 16, 32, then 64 s of scaled time.
    virtual void Load() = 0;
    virtual void SetAvailable(bool available) = 0;

    void StartRequest() { requestDate = Core::DateTime::Now(); }

    static std::string ErrorText(const AppLovinMax::ErrorInfo& error) {
        return error.Message + " Info: " + error.AdLoadFailureInfo;
    }

    AppLovinMax::FormatCallbacks& callbacks;

private:
    void OnLoaded(const std::string& adUnitId, const AppLovinMax::AdInfo& info) {
        SetAvailable(true);
        retryAttempt = 0;
        responseDate = Core::DateTime::Now();
        this->Invoke_OnAdRespond(ResponseDelay(), Advertising::AdActionResultType::Success, "", adUnitId,
                                 info.NetworkName.value_or(""));
    }

    void OnLoadFailed(const std::string& adUnitId, const AppLovinMax::ErrorInfo& error) {
        responseDate = Core::DateTime::Now();
        ++retryAttempt;
        float delay = static_cast<float>(std::pow(2.0, std::min(6, retryAttempt)));
        General::Scheduler::Instance()->CallMethodWithDelay(
            this, General::Abstraction::IScheduler::Callback([this] { Load(); }), delay, false);
        this->Invoke_OnAdRespond(ResponseDelay(), Advertising::AdActionResultType::Error, ErrorText(error), adUnitId,
                                 "");
    }

    static int Milliseconds(const Core::DateTime& since) {
        return static_cast<int>(std::nearbyint((Core::DateTime::Now() - since).TotalMilliseconds()));
    }

    int retryAttempt = 0;  // grows without bound; only the wait is capped
    Core::DateTime requestDate = Core::DateTime::Now();
    Core::DateTime responseDate = Core::DateTime::Now();
    std::vector<std::function<void()>> subscriptions;
};

}  // namespace Modules::Max
