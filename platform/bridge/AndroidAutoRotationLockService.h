// The start-up service that sets the rotation lock up when the game allows more than one screen orientation.
#pragma once

#include "core/types/TypeRegistration.h"
#include "framework/initialization/IInitializableService.h"

namespace Modules::General {

class AndroidAutoRotationLockService final : public InitializationQueue::IInitializableService {
public:
    // Counts the screen's four auto-rotation permissions; more than one allowed creates a scene object
    // "AndroidAutoRotationLock" with its AndroidAutoRotationLock. Always completes, never with an error.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
};

BREWDOCK_CLASS(AndroidAutoRotationLockService, "Modules.General", "AndroidAutoRotationLockService") {
    type.Constructor<>();
}

}  // namespace Modules::General
