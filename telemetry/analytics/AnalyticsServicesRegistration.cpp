// The two analytics classes the start-up queue can make, with their orders and interfaces.
#include "telemetry/analytics/AnalyticsServicesRegistration.h"

#include "framework/initialization/InitQueueServiceClass.h"
#include "telemetry/analytics/AnalyticsManager.h"
#include "telemetry/analytics/AnalyticsProcessor.h"

namespace Modules::Analytics {

// Adds two entries to the start-up class registry, each tying a class to its interface, its names
// and its order number. The manager's -999 sorts before the processor's 1, which fits its role of
// keeping records until the processor exists.
void RegisterAnalyticsServices() {
    using General::InitializationQueue::ServiceClassFor;
    using General::InitializationQueue::ServiceClassRegistry;
    ServiceClassRegistry::Register(ServiceClassFor<AnalyticsManager, General::Abstraction::IAnalyticsManager>(
        "Modules.Analytics.AnalyticsManager, Modules.Analytics", "AnalyticsManager", -999));
    ServiceClassRegistry::Register(ServiceClassFor<AnalyticsProcessor, General::Abstraction::IAnalyticsProcessor>(
        "Modules.Analytics.AnalyticsProcessor, Modules.Analytics", "AnalyticsProcessor", 1));
}

}  // namespace Modules::Analytics
