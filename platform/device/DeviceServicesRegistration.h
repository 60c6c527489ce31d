// The device services' part of start-up: their settings asset and their classes in the start-up queue's table.
#pragma once

namespace Modules::General {

// Registers the loader of DeviceServicesSettings and the four queue services: AdvertisingIdentifierService
// (-20000), CheckServerTimeService (-10000), GeoService (-5) and InAppUpdateChecker (3). Call once at start-up,
// before the queue runs.
void RegisterDeviceServices();

}  // namespace Modules::General
