// A start-up queue service that does work before the next one may start, and reports back once.
#pragma once

#include <functional>
#include <memory>

#include "framework/initialization/InitializationStatus.h"
#include "framework/ioc/IServiceContainer.h"

namespace Modules::General::InitializationQueue {

class IInitializableService {
public:
    using CompleteCallback = std::function<void()>;
    using ErrorCallback =
        std::function<void(IInitializableService* failedService, ServicesInitialization::InitializationStatus status)>;

    virtual ~IInitializableService() = default;

    // Calls exactly one of the callbacks once, at once or later, on the main thread.
    virtual void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container,
                                   CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) = 0;
};

}  // namespace Modules::General::InitializationQueue
