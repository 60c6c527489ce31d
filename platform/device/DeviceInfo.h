// The persistent device identifier (a salted SHA-1 of the platform's identifier, derived once and stored) and
// the device's Android release.
#pragma once

#include <functional>
#include <string>

#include "core/tasks/Task.h"

namespace Modules::General {

// Static members only. The id requests belong to the main thread (they read the settings asset and the
// key-value store); the cache takes no lock.
class DeviceInfo {
public:
    DeviceInfo() = delete;

    using DeviceIdCallback = std::function<void(const std::string& deviceId)>;

    static constexpr const char* DeviceIdKey = "deviceIdKey";
    static constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";

    // The platform's unique device identifier, as the engine reports it.
    static std::string UUID();
    // The static field RELEASE of android.os.Build$VERSION, read on every call straight from the Java class,
    // without the bridge and without attaching the thread; a null String reads as "".
    static std::string OperationSystemVersion();
    // The salt of the digest: DeviceServicesSettings' DeviceIdHashSalt.
    static std::string DeviceIdHashSalt();

    // Gives the id to the callback (when set) at once, on the calling thread: the cached id, else the one stored
    // under "deviceIdKey", else a new one (the lower-case hex SHA-1 of the lower-cased platform identifier
    // followed by the salt), which is stored without flushing. A stored id is never derived again.
    static void RequestDeviceId(const DeviceIdCallback& callback);
    // The cached id at once; otherwise RequestDeviceId, looking again every delay milliseconds until it has
    // answered (no time limit).
    static Core::Task<std::string> RequestDeviceIdAsync(int delay);

    // Forgets the cached id (the store keeps its value).
    static void ResetForTests();
};

}  // namespace Modules::General
