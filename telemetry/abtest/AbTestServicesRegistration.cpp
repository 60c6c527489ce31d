// The A/B-test service's queue entry and the record classes found by name.
#include "telemetry/abtest/AbTestServicesRegistration.h"

#include "framework/RequiredAbDataStorage.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "platform/device/InAppUpdateAbTestData.h"
#include "telemetry/abtest/AbTestService.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"
#include "telemetry/firebase/AdRevenueAbTestData.h"

namespace Modules::AbTest {

// Fills two static registries, one with the service for the start-up queue and one with the record
// classes the required-test-data list can refer to. It must run before the first
// AbTestServiceSettings is built, since that constructor asks the storage for its types.
void RegisterAbTestServices() {
    using General::InitializationQueue::ServiceClassFor;
    using General::InitializationQueue::ServiceClassRegistry;
    ServiceClassRegistry::Register(ServiceClassFor<AbTestService, General::Abstraction::IAbTestService>(
        "Modules.AbTest.AbTestService, Modules.AbTest", "AbTestService", -202));
    // Registration creates no record; the settings constructor makes the instances later. A new
    // record class needs its own call here.
    General::RequiredAbDataStorage::RegisterTestDataClass(
        Core::TypeOf<General::Abstraction::RemoteAvailabilityAbTestData>());
    General::RequiredAbDataStorage::RegisterTestDataClass(Core::TypeOf<General::InAppUpdateAbTestData>());
    General::RequiredAbDataStorage::RegisterTestDataClass(Core::TypeOf<Firebase::AdRevenueAbTestData>());
}

}  // namespace Modules::AbTest
