// Base of the managers that start a set of adapters together and announce one overall status on the main thread.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/events/Event.h"
#include "framework/initialization/IInitializable.h"
#include "framework/scheduling/IScheduler.h"

namespace Modules::General::ServicesInitialization {

// A change of the available-services collection.
struct AvailableServicesChange {
    enum class Action { Add, Remove };
    Action action = Action::Add;
    std::shared_ptr<IInitializable> service;
    int index = 0;  // position added at or removed from
};

// Initialize runs on the main thread; reports arrive on any thread. One lock guards the in-progress list and the
// available services, so the change handler runs inside it (re-entrant: it may read AvailableServices). The
// overall result is announced through the scheduler at the tick after the report that empties the batch.
class ServicesInitializer {
public:
    ServicesInitializer() = default;
    virtual ~ServicesInitializer();
    ServicesInitializer(const ServicesInitializer&) = delete;
    ServicesInitializer& operator=(const ServicesInitializer&) = delete;

    // Starts every given sub-service that is not already in progress; returns once all are started, or as soon
    // as a worker start is under way (the rest follows on the main thread). An empty batch announces None at
    // once, without AfterInitializationCallback. A sub-service that throws while starting counts as Failed.
    void Initialize(const std::vector<std::shared_ptr<IInitializable>>& services);

    // Raised once per completed batch with Failed when any sub-service ever failed, else Success.
    Core::Event<InitializationStatus> OnInitialized;

    // The sub-services that reported a usable state, in report order.
    std::vector<std::shared_ptr<IInitializable>> AvailableServices() const;
    bool IsAnyServiceInitializationFailed() const;

protected:
    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}
    // Inside the lock, on the reporting thread.
    virtual void AvailableServices_OnCollectionChanged(const ServicesInitializer* /*sender*/,
                                                       const AvailableServicesChange& /*change*/) {}

private:
    struct Batch;

    void StartFrom(const std::shared_ptr<Batch>& batch, std::size_t index);
    void StartStep(const std::shared_ptr<IInitializable>& service, bool consent);
    void Service_OnServiceInitialized(const std::shared_ptr<IInitializable>& service, InitializationStatus status);
    void Announce(InitializationStatus status);
    void AddAvailable(const std::shared_ptr<IInitializable>& service);
    void RemoveAvailable(const IInitializable* service);

    mutable std::recursive_mutex serviceInitializationLock;
    std::vector<std::shared_ptr<IInitializable>> availableServices;
    std::vector<std::shared_ptr<IInitializable>> initializingServices;
    bool isAnyServiceInitializationFailed = false;
    // One report subscription per sub-service, removed when the initializer goes.
    std::vector<std::pair<std::weak_ptr<IInitializable>, Core::SubscriptionToken>> subscriptions;
    std::shared_ptr<Abstraction::IScheduler> scheduler;  // taken on the main thread by Initialize
    // Shared with pending worker continuations, so one that ends after the initializer is gone does nothing.
    std::shared_ptr<ServicesInitializer*> self = std::make_shared<ServicesInitializer*>(this);
};

}  // namespace Modules::General::ServicesInitialization
