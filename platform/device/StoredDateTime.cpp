// The store is outside input: a hand-edited or truncated value must not stop the service that reads it.
#include "platform/device/StoredDateTime.h"

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace Modules::General::DeviceServices {

std::optional<Core::DateTime> ReadStoredDateTime(const std::string& key, const std::string& owner) {
    if (!CustomPlayerPrefs::HasKey(key)) return std::nullopt;
    try {
        const Core::DateTime value = CustomPlayerPrefs::GetDateTime(key, Core::DateTime::MinValue());
        if (value == Core::DateTime::MinValue()) return std::nullopt;
        return value;
    } catch (const Core::Exception&) {
        Engine::Debug::LogWarning("[" + owner + "] The stored \"" + key + "\" is not a date-time; it counts as none");
        return std::nullopt;
    }
}

}  // namespace Modules::General::DeviceServices
