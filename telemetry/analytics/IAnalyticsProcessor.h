// The analytics processor's interface, registered once every back end reported: the started back ends and the
// fan-out of what the analytics manager forwards.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "core/types/TypeOf.h"
#include "framework/initialization/InitializationStatus.h"
#include "telemetry/analytics/IAnalyticsService.h"
#include "telemetry/analytics/IConversionEventLogger.h"
#include "telemetry/analytics/IEventLogger.h"
#include "telemetry/analytics/IImpressionEventLogger.h"
#include "telemetry/analytics/ITypedConversionEventLogger.h"
#include "telemetry/analytics/ITypedEventLogger.h"
#include "telemetry/analytics/ITypedImpressionEventLogger.h"
#include "telemetry/analytics/ITypedUserPropertySetter.h"
#include "telemetry/analytics/IUserPropertySetter.h"

namespace Modules::General::Abstraction {

class IAnalyticsProcessor : public IEventLogger,
                            public ITypedEventLogger,
                            public IConversionEventLogger,
                            public ITypedConversionEventLogger,
                            public IImpressionEventLogger,
                            public ITypedImpressionEventLogger,
                            public IUserPropertySetter,
                            public ITypedUserPropertySetter {
public:
    using InitializedHandler = Core::Event<ServicesInitialization::InitializationStatus>::Handler;

    ~IAnalyticsProcessor() override = default;

    using IConversionEventLogger::SendConversionEvent;
    using IEventLogger::SendEvent;
    using IImpressionEventLogger::SendImpressionEvent;
    using ITypedConversionEventLogger::SendConversionEvent;
    using ITypedEventLogger::SendEvent;
    using ITypedImpressionEventLogger::SendImpressionEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;

    // Starts the given back ends.
    virtual void Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>& analyticsServices) = 0;
    // The started back end of that implementation type; null, with a debug line, when none started.
    virtual std::shared_ptr<IAnalyticsService> GetService(const Core::Type* type) = 0;
    // Whether a back end of that implementation type started.
    virtual bool HasService(const Core::Type* type) = 0;

    template <class T>
    std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(GetService(Core::TypeOf<T>()));
    }
    template <class T>
    bool HasService() {
        return HasService(Core::TypeOf<T>());
    }

    // The overall start-up status, raised once on the main thread.
    virtual Core::SubscriptionToken SubscribeOnInitialized(InitializedHandler handler) = 0;
    virtual bool UnsubscribeOnInitialized(Core::SubscriptionToken token) = 0;
};

BREWDOCK_INTERFACE(IAnalyticsProcessor, "Modules.General.Abstraction", "IAnalyticsProcessor") {
    type.Implements<IEventLogger>()
        .Implements<ITypedEventLogger>()
        .Implements<IConversionEventLogger>()
        .Implements<ITypedConversionEventLogger>()
        .Implements<IImpressionEventLogger>()
        .Implements<ITypedImpressionEventLogger>()
        .Implements<IUserPropertySetter>()
        .Implements<ITypedUserPropertySetter>();
}

}  // namespace Modules::General::Abstraction
