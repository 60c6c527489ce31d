// The interstitial and rewarded-video controllers' shared show: the first ready module shows, at most one ad of
// the kind at a time, and every show that reaches the controller sends an availability check.
#pragma once

#include <map>
#include <string>

#include "ads/advertising/AdAvailabilityErrorType.h"
#include "ads/advertising/AdvertisingController.h"
#include "core/errors/Exception.h"

namespace Modules::Advertising {

template <class T>
class FullScreenAdController : public AdvertisingController<T> {
    using Base = AdvertisingController<T>;

public:
    using typename Base::Info;
    using typename Base::ResultCallback;

    // The manager's last load error per kind, read for the "NoAdAvailable_" check.
    void SetLastAdRequestErrors(const std::map<AdModule, std::string>* errors) { lastAdRequestErrors = errors; }

    // The first ready module's info and true; else false with the last info visited (none for an empty list).
    bool IsAvailable(const Info** availableService) const {
        return this->FindReady(availableService, [this](const T& module) { return IsReady(module); });
    }

    void Show(const std::string& adShowingPlacement, ResultCallback callback) {
        const Info* info = nullptr;
        bool ready = IsAvailable(&info);
        if (this->isShowing) {
            SendAdAvailabilityCheck(adShowingPlacement, false, info, AdAvailabilityErrorType::AdIsShowing);
            this->analyticsTracker->UpdateAdCounterByModule(Kind());
            if (callback) callback(AdActionResultType::NotAvailable);
            return;
        }
        if (this->advertisingServiceInfos.empty()) {
            SendAdAvailabilityCheck(adShowingPlacement, false, info, AdAvailabilityErrorType::NoAdServiceAvailable);
            if (callback) callback(AdActionResultType::NotAvailable);
            return;
        }
        if (ready) {
            this->advertisingPlacement = adShowingPlacement;
            this->SetPending(std::move(callback));
            this->isShowing = true;
            SendAdAvailabilityCheck(adShowingPlacement, true, info, "");
            std::shared_ptr<T> module = info->controlledElement;
            this->StartShow([&] { ShowOn(*module, adShowingPlacement); });
            return;
        }
        SendAdAvailabilityCheck(adShowingPlacement, false, info,
                                std::string(AdAvailabilityErrorType::NoAdAvailable) + "_" + LastLoadError());
        this->analyticsTracker->UpdateAdCounterByModule(Kind());
        if (callback) callback(AdActionResultType::NotAvailable);
    }

    // Hiding a full-screen ad is not supported: Error, then NotImplementedException with message.
    void Hide(ResultCallback callback, const char* message) {
        this->isShowing = false;
        if (callback) callback(AdActionResultType::Error);
        throw Core::NotImplementedException(message);
    }

    // Nothing without an info.
    void SendAdAvailabilityCheck(const std::string& adShowingPlacement, bool isAdAvailable, const Info* serviceInfo,
                                 const std::string& errorDescription) {
        if (!serviceInfo) return;
        this->analyticsTracker->SendAdAvailabilityCheck(*serviceInfo->advertisingService,
                                                        serviceInfo->controlledElement->Module(), isAdAvailable,
                                                        adShowingPlacement, errorDescription);
    }

protected:
    virtual AdModule Kind() const = 0;
    virtual bool IsReady(const T& module) const = 0;
    virtual void ShowOn(T& module, const std::string& placement) = 0;

private:
    std::string LastLoadError() const {
        if (!lastAdRequestErrors) return "";
        auto found = lastAdRequestErrors->find(Kind());
        return found == lastAdRequestErrors->end() ? "" : found->second;
    }

    const std::map<AdModule, std::string>* lastAdRequestErrors = nullptr;
};

}  // namespace Modules::Advertising
