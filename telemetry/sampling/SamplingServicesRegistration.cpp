// The sampling service's queue entry and its record class.
#include "telemetry/sampling/SamplingServicesRegistration.h"

#include "framework/RequiredAbDataStorage.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "telemetry/sampling/SamplingService.h"

namespace Modules::Analytics {

void RegisterSamplingServices() {
    using General::InitializationQueue::ServiceClassFor;
    using General::InitializationQueue::ServiceClassRegistry;
    auto sampling = ServiceClassFor<SamplingService, General::Abstraction::IEventsSamplingService>(
        "Modules.Analytics.SamplingService, Modules.Analytics", "SamplingService", 3);
    // InitializeService fetches both services and reports Failed if either is missing, so the
    // queue entry names them as its dependencies. They are set before the entry is moved into the
    // registry.
    sampling.attribute->Dependencies = {Core::TypeOf<General::Abstraction::IAnalyticsManager>(),
                                        Core::TypeOf<General::Abstraction::IAbTestService>()};
    ServiceClassRegistry::Register(std::move(sampling));
    // SetupSampling takes its modules, percentages and event lists from this record, so the class
    // goes on the list of required test data together with the service.
    General::RequiredAbDataStorage::RegisterTestDataClass(Core::TypeOf<ModulesSamplingAbTestData>());
}

}  // namespace Modules::Analytics
