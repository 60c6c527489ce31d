// Starts the configured module services one at a time in their order, registering each finished one in the
// service container under its interface.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/events/Event.h"
#include "framework/PlatformInfo.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "framework/ioc/IServiceContainer.h"

namespace Modules::General::InitializationQueue {

// Main thread only; services report on the main thread. A service's report starts the next one in the same
// call. Warning counts as success; any other error status stops the queue for good (no later start, no
// completion callback). An exception from a service's start or from its registration goes to the engine log
// and stops the queue the same way, reported to the error callback as Failed, so start-up never hangs silently.
// (An exception escaping the completion callback inside a synchronous report is written to the engine log too.)
class InitializationQueue {
public:
    using CompleteCallback = std::function<void()>;
    using ErrorCallback =
        std::function<void(std::shared_ptr<void> service, ServicesInitialization::InitializationStatus status)>;

    // A queue that initialises its services with, and registers them into, this container.
    explicit InitializationQueue(std::shared_ptr<Ioc::IServiceContainer> container);

    // The process's queue, on the static hub's container as it was at first access.
    static InitializationQueue& Instance();
    static void ResetForTests();

    // Declares T (looked up in ServiceClassRegistry by its C++ type) with the given source. ArgumentException
    // "Type <name> must implement by InitQueueServiceAttribute attribute!" when its class has no attribute;
    // InvalidOperationException when T is not in the table.
    template <class T>
    InitializationQueue& AddService(ServiceSource source = {}) {
        return AddService(std::type_index(typeid(T)), std::move(source));
    }
    InitializationQueue& AddService(std::type_index type, ServiceSource source = {});

    // Declares every entry that passes the store filter of the build's target, then Apply().
    void Apply(const InitializationQueueConfiguration& configuration);
    void Apply(const InitializationQueueConfiguration& configuration, AndroidTarget storeTarget);
    // Creates every declared service afresh, sorts them by order and starts the first; with none to start the
    // completion callback runs at once.
    void Apply();

    InitializationQueue& SetOnComplete(CompleteCallback callback);
    InitializationQueue& SetOnError(ErrorCallback callback);
    int ServicesCount() const { return static_cast<int>(services.size()); }

    Core::Event<std::shared_ptr<void>> OnServicePreInit;  // the service instance about to start
    Core::Event<> OnServicePostInit;                      // after a service finished (and was registered)

private:
    struct Declared {
        InitQueueServiceClass serviceClass;
        ServiceSource source;
    };
    struct Queued {
        CreatedService created;
        int order = 0;
        std::string name;
    };

    void Declare(const InitQueueServiceClass& serviceClass, ServiceSource source);
    void RegisterService();
    void OnServiceCompleted(const std::shared_ptr<Queued>& service);
    void OnServiceError(const std::shared_ptr<Queued>& service, ServicesInitialization::InitializationStatus status);
    void StopWithException(const std::shared_ptr<Queued>& service, std::exception_ptr error);

    std::shared_ptr<Ioc::IServiceContainer> defaultContainer;
    std::vector<Declared> services;
    std::deque<std::shared_ptr<Queued>> queue;
    CompleteCallback onComplete;
    ErrorCallback onError;
    // Bumped by every Apply, so reports of an earlier run cannot drive a later one.
    unsigned run = 0;
};

}  // namespace Modules::General::InitializationQueue
