// One list of the device services the start-up queue can make, with their orders and interfaces.
#include "platform/device/DeviceServicesRegistration.h"

#include "framework/initialization/InitQueueServiceClass.h"
#include "platform/device/AdvertisingIdentifierService.h"
#include "platform/device/CheckServerTimeService.h"
#include "platform/device/DeviceServicesSettings.h"
#include "platform/device/GeoService.h"
#include "platform/device/InAppUpdateChecker.h"

namespace Modules::General {

// Prepares the device services for start-up: first the loader of their settings, then one registry
// entry per service class, tying it to its interface, its names and its order number. The numbers
// rise in the sequence of the calls, from -20000 to 3.
void RegisterDeviceServices() {
    using InitializationQueue::ServiceClassFor;
    using InitializationQueue::ServiceClassRegistry;
    // GeoService and InAppUpdateChecker read their hosts from this asset when they start, so its
    // loader has to be known before the queue runs.
    DeviceServicesSettings::RegisterAsset();
    ServiceClassRegistry::Register(ServiceClassFor<AdvertisingIdentifierService, Abstraction::IAdvertisingIdentifier>(
        "Modules.General.AdvertisingIdentifierService, Modules.General", "AdvertisingIdentifierService", -20000));
    ServiceClassRegistry::Register(ServiceClassFor<CheckServerTimeService, Abstraction::IServerTimeChecker>(
        "Modules.General.CheckServerTimeService, Modules.General", "CheckServerTimeService", -10000));
    ServiceClassRegistry::Register(ServiceClassFor<GeoService, Abstraction::IGeoService>(
        "Modules.General.GeoService, Modules.General", "GeoService", -5));
    // This service can hold its completion back while an update dialog is open.
    ServiceClassRegistry::Register(ServiceClassFor<InAppUpdateChecker, Abstraction::IInAppUpdateChecker>(
        "Modules.General.InAppUpdateChecker, Modules.General", "InAppUpdateChecker", 3));
}

}  // namespace Modules::General
