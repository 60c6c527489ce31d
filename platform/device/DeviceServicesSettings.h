// The settings asset "DeviceServicesSettings": the hosts of the time, geo and store servers, the geo credential
// and the device-id salt. None of these values is ever written to a log.
#pragma once

#include <string>

#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::General {

// Hosts are base addresses with their scheme and without a trailing "/" ("https://api.example.com"); an empty
// host keeps its service from sending anything.
class DeviceServicesSettings final : public ScriptableSingleton<DeviceServicesSettings> {
public:
    static constexpr const char* DefaultDeviceIdHashSalt = "q3c8m1v6z0k4t7w2p9x5r8n1j6f3h0d4";

    // Registers the JSON loader of "DeviceServicesSettings.json" ({"$type": "DeviceServicesSettings", "TimeHost":
    // ..., "GeoHost": ..., "AuthKey": ..., "StoreHost": ..., "DeviceIdHashSalt": ...}); a missing or
    // wrongly-typed field keeps its default. Call once at start-up, before the first load.
    static void RegisterAsset();

    std::string TimeHost;   // the server-time API
    std::string GeoHost;    // the country-lookup API
    std::string AuthKey;    // "Basic " and the geo credential; empty sends an empty Authorization header
    std::string StoreHost;  // the store whose app-details page carries the current version
    std::string DeviceIdHashSalt = DefaultDeviceIdHashSalt;  // 32 lower-case letters and digits
};

}  // namespace Modules::General
