// The id is derived from the platform identifier only on a first run; afterwards the stored value is the id.
#include "platform/device/DeviceInfo.h"

#include <atomic>
#include <memory>

#include "android/java/JavaClass.h"
#include "android/os/BuildVersion.h"
#include "core/tasks/Delay.h"
#include "core/text/Utf8.h"
#include "engine/device/SystemInfo.h"
#include "framework/helpers/StringExtension.h"
#include "framework/storage/StorageUtility.h"
#include "platform/device/DeviceServicesSettings.h"
#include "platform/device/HashUtilities.h"

namespace Modules::General {

namespace {

// Supplies a device id that stays the same between runs. A request tries this file-level string
// first, then the key-value store, and last a salted digest of the lower-cased platform
// identifier, which it saves. The awaitable form is built on the callback form and shares the same
// string, in which empty means not known yet.
std::string deviceId;

std::string LowerInvariant(const std::string& text) {
    std::string lower;
    for (std::size_t at = 0; at < text.size();) {
        const Core::Utf8Char decoded = Core::DecodeUtf8(text, at);
        if (decoded.valid) {
            Core::AppendUtf8(lower, StringExtension::ToLowerInvariant(decoded.code));
        } else {
            // Malformed bytes are copied as they are, so the same input always gives the same
            // digest.
            lower.append(text, at, decoded.length);
        }
        at += decoded.length;
    }
    return lower;
}

}  // namespace

std::string DeviceInfo::UUID() { return Engine::SystemInfo::deviceUniqueIdentifier(); }

std::string DeviceInfo::OperationSystemVersion() {
    auto version = Android::JavaClassLoader::FindClass(Android::Os::BuildVersion::ClassName);
    return version->GetStaticField(Android::Os::BuildVersion::ReleaseField, "Ljava/lang/String;")
        .AsString()
        .value_or("");
}

std::string DeviceInfo::DeviceIdHashSalt() { return DeviceServicesSettings::Instance()->DeviceIdHashSalt; }

void DeviceInfo::RequestDeviceId(const DeviceIdCallback& callback) {
    if (deviceId.empty()) deviceId = StorageUtility::Instance().Load(DeviceIdKey);
    if (deviceId.empty()) {
        // Changing the lower-casing, the salt or the hash gives a different id on devices with
        // nothing stored; the others keep theirs.
        deviceId = HashUtilities::Sha1Hash(LowerInvariant(UUID()), DeviceIdHashSalt());
        StorageUtility::Instance().Save(DeviceIdKey, deviceId);
    }
    if (callback) callback(deviceId);
}

Core::Task<std::string> DeviceInfo::RequestDeviceIdAsync(int delay) {
    if (!deviceId.empty()) co_return deviceId;
    auto answered = std::make_shared<std::atomic<bool>>(false);
    // RequestDeviceId calls back before it returns, so the loop below finds the flag already set
    // and does not wait.
    RequestDeviceId([answered](const std::string& id) {
        if (!id.empty()) deviceId = id;
        answered->store(true);
    });
    while (!answered->load()) co_await Core::Delay(delay);
    co_return deviceId;
}

void DeviceInfo::ResetForTests() { deviceId.clear(); }

}  // namespace Modules::General
