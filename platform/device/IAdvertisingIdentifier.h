// The store platform's advertising identifier as services see it: a callback request and a polling task.
#pragma once

#include <functional>
#include <string>

#include "core/tasks/Task.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAdvertisingIdentifier {
public:
    using AdvertisingIdCallback = std::function<void(const std::string& advertisingId)>;

    virtual ~IAdvertisingIdentifier() = default;

    // The cached id at once (unless shouldResetCachedId asks the platform again); otherwise the platform's
    // answer, which is cached. An empty callback only fills the cache.
    virtual void GetAdvertisingIdentifier(AdvertisingIdCallback callback, bool shouldResetCachedId) = 0;
    // Starts the request and looks every delay milliseconds until it has answered (no time limit); the task
    // then has the cached id.
    virtual Core::Task<std::string> GetAdvertisingIdentifierAsync(int delay, bool shouldResetCachedId) = 0;
};

BREWDOCK_INTERFACE(IAdvertisingIdentifier, "Modules.General.Abstraction", "IAdvertisingIdentifier") {}

}  // namespace Modules::General::Abstraction
