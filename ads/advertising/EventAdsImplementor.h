// Base of every ad module: holds the seven events and raises each with its owning service and kind.
#pragma once

#include "ads/advertising/IEventAds.h"

namespace Modules::Advertising {

// The module does not own its service (the service owns its modules), so it keeps a plain pointer.
class EventAdsImplementor : public IEventAds {
public:
    // Stores the pointer without a check and passes it as the first argument of every event, so
    // the service must outlive the module.
    explicit EventAdsImplementor(IAdvertisingService* service) : advertisingService(service) {}

    // The accessors return references to the module's own events, so a subscription made through
    // one is seen by the matching Invoke_ method. Such a reference is valid only as long as the
    // module lives.
    ImpressionEvent& OnImpressionDataReceive() override { return onImpressionDataReceive; }
    RequestedEvent& OnAdRequested() override { return onAdRequested; }
    RespondEvent& OnAdRespond() override { return onAdRespond; }
    ShowEvent& OnAdShow() override { return onAdShow; }
    HideEvent& OnAdHide() override { return onAdHide; }
    ClickEvent& OnAdClick() override { return onAdClick; }
    ExpireEvent& OnAdExpire() override { return onAdExpire; }

    // Each Invoke_ method puts the service and Module() in front of the caller's arguments, so a
    // listener attached to several modules can tell which one raised the event. Module() is asked
    // at each raise and is not defined in this class, so events should not be raised from this
    // constructor.
    void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) override {
        onImpressionDataReceive.Raise(advertisingService, Module(), impressionJsonData, adIdentifier, revenue);
    }
    void Invoke_OnAdRequested(Text adIdentifier) override {
        onAdRequested.Raise(advertisingService, Module(), adIdentifier);
    }
    // The delay comes before the result here, while the show event carries the result first and
    // then the delay. Handlers for the two cannot share one parameter order.
    void Invoke_OnAdRespond(int delay, AdActionResultType responseResultType, Text errorDescription, Text adIdentifier,
                            Text networkName) override {
        onAdRespond.Raise(advertisingService, Module(), delay, responseResultType, errorDescription, adIdentifier,
                          networkName);
    }
    // The order after service and kind (result, delay, error text, identifier) is the one
    // AdvertisingService_OnAdShow receives in the cross-promotion controller, so a change here
    // must be made there too.
    void Invoke_OnAdShow(AdActionResultType responseResultType, int delay, Text errorDescription,
                         Text adIdentifier) override {
        onAdShow.Raise(advertisingService, Module(), responseResultType, delay, errorDescription, adIdentifier);
    }
    void Invoke_OnAdHide(AdActionResultType responseResultType, Text errorDescription, Text adIdentifier) override {
        onAdHide.Raise(advertisingService, Module(), responseResultType, errorDescription, adIdentifier);
    }
    void Invoke_OnAdClick(Text adIdentifier) override { onAdClick.Raise(advertisingService, Module(), adIdentifier); }
    void Invoke_OnAdExpire(int delay, Text adIdentifier) override {
        onAdExpire.Raise(advertisingService, Module(), delay, adIdentifier);
    }

protected:
    // Protected so that derived modules can reach their service; this class never deletes it.
    IAdvertisingService* advertisingService;

private:
    // The events are private, yet the accessors hand them out by mutable reference. Raising
    // through the Invoke_ methods keeps the service and kind arguments correct.
    ImpressionEvent onImpressionDataReceive;
    RequestedEvent onAdRequested;
    RespondEvent onAdRespond;
    ShowEvent onAdShow;
    HideEvent onAdHide;
    ClickEvent onAdClick;
    ExpireEvent onAdExpire;
};

}  // namespace Modules::Advertising
