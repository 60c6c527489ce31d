// One ad module of one ad service: seven ad events, each led by the owning service and the module's kind.
#pragma once

#include <string>

#include "ads/advertising/AdActionResultType.h"
#include "ads/advertising/AdModule.h"
#include "core/events/Event.h"

namespace Modules::Advertising {

class IAdvertisingService;

class IEventAds {
public:
    using Service = IAdvertisingService*;
    using Text = const std::string&;
    // impressionJsonData, adIdentifier, revenue
    using ImpressionEvent = Core::Event<Service, AdModule, Text, Text, float>;
    using RequestedEvent = Core::Event<Service, AdModule, Text>;  // adIdentifier
    // delay (ms), result, errorDescription, adIdentifier, networkName
    using RespondEvent = Core::Event<Service, AdModule, int, AdActionResultType, Text, Text, Text>;
    // result, delay (ms), errorDescription, adIdentifier
    using ShowEvent = Core::Event<Service, AdModule, AdActionResultType, int, Text, Text>;
    // result (what the show's caller gets), errorDescription, adIdentifier
    using HideEvent = Core::Event<Service, AdModule, AdActionResultType, Text, Text>;
    using ClickEvent = Core::Event<Service, AdModule, Text>;        // adIdentifier
    using ExpireEvent = Core::Event<Service, AdModule, int, Text>;  // delay (ms), adIdentifier

    virtual ~IEventAds() = default;

    virtual ImpressionEvent& OnImpressionDataReceive() = 0;
    virtual RequestedEvent& OnAdRequested() = 0;
    virtual RespondEvent& OnAdRespond() = 0;
    virtual ShowEvent& OnAdShow() = 0;
    virtual HideEvent& OnAdHide() = 0;
    virtual ClickEvent& OnAdClick() = 0;
    virtual ExpireEvent& OnAdExpire() = 0;

    virtual void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) = 0;
    virtual void Invoke_OnAdRequested(Text adIdentifier) = 0;
    virtual void Invoke_OnAdRespond(int delay, AdActionResultType responseResultType, Text errorDescription,
                                    Text adIdentifier, Text networkName) = 0;
    virtual void Invoke_OnAdShow(AdActionResultType responseResultType, int delay, Text errorDescription,
                                 Text adIdentifier) = 0;
    virtual void Invoke_OnAdHide(AdActionResultType responseResultType, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdClick(Text adIdentifier) = 0;
    virtual void Invoke_OnAdExpire(int delay, Text adIdentifier) = 0;

    virtual AdModule Module() const = 0;
};

}  // namespace Modules::Advertising
