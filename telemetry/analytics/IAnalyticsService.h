// The contract of one analytics back end (an SDK adapter) as the analytics processor starts and feeds it.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "framework/initialization/IInitializable.h"
#include "telemetry/analytics/IConversionEventLogger.h"
#include "telemetry/analytics/IEventLogger.h"
#include "telemetry/analytics/IImpressionEventLogger.h"
#include "telemetry/analytics/IUserPropertySetter.h"
#include "telemetry/analytics/InstallData.h"

namespace Modules::General::Abstraction {

// A back end is known by its implementation class, which must have a type registration: its full name keys the
// processor's table and the sampling configuration. It raises OnServiceInitialized exactly once, from any thread;
// the sends come only after it reported a usable state.
class IAnalyticsService : public ServicesInitialization::IInitializable,
                          public IEventLogger,
                          public IConversionEventLogger,
                          public IImpressionEventLogger,
                          public IUserPropertySetter {
public:
    ~IAnalyticsService() override = default;

    // Whether the SDK work runs on worker tasks; the processor never asks.
    virtual bool IsAsyncWorkAvailable() const = 0;
    // After SetInstallData and before any back end is started.
    virtual void SetDeviceId(const std::string& userId) = 0;
    // First of all.
    virtual void SetInstallData(const InstallData& data) = 0;
};

BREWDOCK_INTERFACE(IAnalyticsService, "Modules.General.Abstraction", "IAnalyticsService") {
    type.Implements<IEventLogger>()
        .Implements<IConversionEventLogger>()
        .Implements<IImpressionEventLogger>()
        .Implements<IUserPropertySetter>();
}

}  // namespace Modules::General::Abstraction
