// The analytics manager's interface, registered at its start-up turn: every way of sending analytics, in one.
#pragma once

#include "core/types/TypeOf.h"
#include "telemetry/analytics/IConversionEventLogger.h"
#include "telemetry/analytics/IEventLogger.h"
#include "telemetry/analytics/IImpressionEventLogger.h"
#include "telemetry/analytics/IMultipleTypedEventLogger.h"
#include "telemetry/analytics/IMultipleTypedUserPropertySetter.h"
#include "telemetry/analytics/ITypedConversionEventLogger.h"
#include "telemetry/analytics/ITypedEventLogger.h"
#include "telemetry/analytics/ITypedImpressionEventLogger.h"
#include "telemetry/analytics/ITypedUserPropertySetter.h"
#include "telemetry/analytics/IUserPropertySetter.h"

namespace Modules::General::Abstraction {

// Joins ten sending interfaces into one abstract type, so a caller holding the manager can send to
// every back end, to one chosen by type or to a list of types. It declares no operations of its
// own; an implementation must supply those of all the bases. The using lines are needed because
// C++ treats a name found in several bases as ambiguous, even when the parameters differ. The
// registration below repeats the base list for the type system.
class IAnalyticsManager : public IEventLogger,
                          public ITypedEventLogger,
                          public IMultipleTypedEventLogger,
                          public IConversionEventLogger,
                          public ITypedConversionEventLogger,
                          public IImpressionEventLogger,
                          public ITypedImpressionEventLogger,
                          public IUserPropertySetter,
                          public ITypedUserPropertySetter,
                          public IMultipleTypedUserPropertySetter {
public:
    // Every base has a virtual destructor, so deleting through a pointer to one of them destroys
    // the whole object.
    ~IAnalyticsManager() override = default;

    // The overloads of every base are callable on the manager itself.
    using IConversionEventLogger::SendConversionEvent;
    using IEventLogger::SendEvent;
    using IImpressionEventLogger::SendImpressionEvent;
    using IMultipleTypedEventLogger::SendEvent;
    using IMultipleTypedUserPropertySetter::SetUserProperty;
    using ITypedConversionEventLogger::SendConversionEvent;
    using ITypedEventLogger::SendEvent;
    using ITypedImpressionEventLogger::SendImpressionEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;
};

BREWDOCK_INTERFACE(IAnalyticsManager, "Modules.General.Abstraction", "IAnalyticsManager") {
    // This list is written by hand and does not follow the class declaration, so a base added
    // there needs its own entry here.
    type.Implements<IEventLogger>()
        .Implements<ITypedEventLogger>()
        .Implements<IMultipleTypedEventLogger>()
        .Implements<IConversionEventLogger>()
        .Implements<ITypedConversionEventLogger>()
        .Implements<IImpressionEventLogger>()
        .Implements<ITypedImpressionEventLogger>()
        .Implements<IUserPropertySetter>()
        .Implements<ITypedUserPropertySetter>()
        .Implements<IMultipleTypedUserPropertySetter>();
}

}  // namespace Modules::General::Abstraction
