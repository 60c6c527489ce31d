// A software-kit adapter started by a ServicesInitializer, which reports the end of its start once.
#pragma once

#include "core/events/Event.h"
#include "framework/initialization/InitializationStatus.h"

namespace Modules::General::ServicesInitialization {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    // Raised when the start has ended, on any thread.
    Core::Event<IInitializable*, InitializationStatus> OnServiceInitialized;

    // True when Initialize may run on a worker thread.
    virtual bool IsAsyncInitializationEnabled() const = 0;
    // Main-thread preparation before a worker start.
    virtual void PreInitialize() = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void Initialize() = 0;
};

}  // namespace Modules::General::ServicesInitialization
