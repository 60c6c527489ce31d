// Starting a batch of adapters (directly or on a worker), collecting their reports and announcing the result.
#include "framework/initialization/ServicesInitializer.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "core/errors/Exception.h"
#include "core/tasks/WorkerPool.h"
#include "core/types/ClassName.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"

namespace Modules::General::ServicesInitialization {

namespace {
// Starts a list of services in turn, gathers the status each one reports and announces one result
// through the scheduler. Initialize marks the batch as in progress before StartFrom runs.
// StartFrom starts direct services in a loop and, at an asynchronous one, leaves the rest to a
// continuation that calls it again with the next index. Reports from a service's event and
// failures caught while starting both go to Service_OnServiceInitialized, which calls Announce
// once the in-progress list is empty. Services start in order but may finish in another, since a
// report can come after the next start.
std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "The task was canceled.";
    try {
        std::rethrow_exception(error);
    } catch (const Core::Exception& exception) {
        return exception.Message();
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

// Worker tasks carry no id of their own; this numbers them for the log.
std::string NextTaskId() {
    // fetch_add returns the value before the addition, so the first id is "1".
    static std::atomic<unsigned> next{0};
    return std::to_string(next.fetch_add(1) + 1);
}

// No stack trace is available for a C++ exception, so that part of the line stays empty.
void LogStartException(const std::string& taskId, const std::exception_ptr& error) {
    CustomDebug::Log("Task " + taskId + " Exception Message" + " " + MessageOf(error) + "with StackTrace ");
}
}  // namespace

// Held by shared_ptr because StartFrom returns while a worker is still busy, and the continuation
// needs the same list and consent value afterwards.
struct ServicesInitializer::Batch {
    std::vector<std::shared_ptr<IInitializable>> startList;
    bool consent = false;
};

ServicesInitializer::~ServicesInitializer() {
    // Dropping self first makes the weak references in queued continuations and announcements
    // expire. Then the calls scheduled under this object are cancelled and the event handlers,
    // which capture the raw this, are removed from the services that still exist.
    self.reset();
    if (scheduler) scheduler->UnscheduleAllMethodForTarget(this);
    for (auto& [service, token] : subscriptions) {
        if (auto alive = service.lock()) alive->OnServiceInitialized.Unsubscribe(token);
    }
}

void ServicesInitializer::Initialize(const std::vector<std::shared_ptr<IInitializable>>& services) {
    if (!scheduler) scheduler = Scheduler::Instance();
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        OnInitialized.Raise(InitializationStatus::None);
        return;
    }
    auto batch = std::make_shared<Batch>();
    {
        // The whole batch is in progress before any of it starts, so an early report cannot complete it.
        std::lock_guard lock(serviceInitializationLock);
        for (const auto& service : services) {
            if (!service) continue;
            // Each accepted service is added to the list at once, so this test also drops repeats
            // within one call: {A, A, B} starts A and B once each.
            bool inProgress = std::find(initializingServices.begin(), initializingServices.end(), service) !=
                              initializingServices.end();
            if (inProgress) continue;
            batch->startList.push_back(service);
            initializingServices.push_back(service);
        }
    }
    // Consent is decided once for the batch, before any worker starts. When a privacy manager
    // exists the flag is false, and then SetUserConsent is not called here at all, rather than
    // called with false.
    batch->consent = Modules::General::Services::PrivacyManager() == nullptr;
    StartFrom(batch, 0);
}

// Runs on the caller's thread for a direct service and on a worker for an asynchronous one. The
// subscription must precede Initialize, because a service may report from inside that call and the
// report would otherwise be missed.
void ServicesInitializer::StartStep(const std::shared_ptr<IInitializable>& service, bool consent) {
    if (consent) service->SetUserConsent(true);
    bool subscribed;
    {
        std::lock_guard lock(serviceInitializationLock);
        // A service started again in a later batch keeps its first subscription; a second one
        // would deliver each report twice. An expired entry locks to null and so cannot match.
        subscribed = std::any_of(subscriptions.begin(), subscriptions.end(),
                                 [&](const auto& entry) { return entry.first.lock() == service; });
        if (!subscribed) {
            // The handler is stored in the service's own event, so a strong pointer in it would
            // keep the service alive through itself.
            std::weak_ptr<IInitializable> weak = service;
            Core::SubscriptionToken token =
                service->OnServiceInitialized.Subscribe([this, weak](IInitializable*, InitializationStatus status) {
                    if (auto reporting = weak.lock()) Service_OnServiceInitialized(reporting, status);
                });
            subscriptions.emplace_back(service, token);
        }
    }
    // Called with the lock released, so that a slow start does not hold up reports arriving on
    // other threads.
    service->Initialize();
}

// For a batch of direct, asynchronous, direct, the call with index 0 starts the first, hands the
// second to a worker and returns. The continuation then calls StartFrom with index 2 to start the
// third.
void ServicesInitializer::StartFrom(const std::shared_ptr<Batch>& batch, std::size_t index) {
    for (; index < batch->startList.size(); ++index) {
        std::shared_ptr<IInitializable> service = batch->startList[index];
        if (!service->IsAsyncInitializationEnabled()) {
            try {
                StartStep(service, batch->consent);
            } catch (...) {
                // Left uncaught, the rest of the batch would never start and the batch would never complete.
                Engine::Debug::LogException(std::current_exception());
                Service_OnServiceInitialized(service, InitializationStatus::Failed);
            }
            continue;
        }
        try {
            // This part of an asynchronous start runs on the current thread, before any worker is
            // involved. If it throws, no task is created, so the log gets an empty id and the loop
            // goes on with the next service.
            service->PreInitialize();
        } catch (...) {
            Service_OnServiceInitialized(service, InitializationStatus::Failed);
            LogStartException("", std::current_exception());
            continue;
        }
        std::string taskId = NextTaskId();
        bool consent = batch->consent;
        // The continuation may run after this object is destroyed, so it reaches the scheduler
        // through its own copy and uses the address merely as a key. The object itself is touched
        // only once the weak reference has been locked.
        std::weak_ptr<ServicesInitializer*> alive = self;
        auto target = scheduler;
        const void* key = this;
        Core::RunOnWorker([this, service, consent] {
            StartStep(service, consent);
        }).ContinueWith([alive, target, key, batch, index, service, taskId](Core::Task<> started) {
            target->CallMethodFromEngineThread(
                key, Abstraction::IScheduler::Callback([alive, batch, index, service, taskId, started] {
                    auto owner = alive.lock();
                    if (!owner) return;
                    ServicesInitializer& initializer = **owner;
                    // An error in the worker becomes a Failed report, since the service may not
                    // have sent one. A normal end is not taken as success: the service stays in
                    // progress until its own event fires.
                    if (started.IsFaulted() || started.IsCanceled()) {
                        std::exception_ptr error = started.Exception();
                        initializer.Service_OnServiceInitialized(service, InitializationStatus::Failed);
                        LogStartException(taskId, error);
                    }
                    initializer.StartFrom(batch, index + 1);
                }));
        });
        // Leaving the loop here is essential, because the continuation starts the remaining
        // services; going on would start them twice.
        return;
    }
}

void ServicesInitializer::AddAvailable(const std::shared_ptr<IInitializable>& service) {
    availableServices.push_back(service);
    AvailableServices_OnCollectionChanged(this,
                                          AvailableServicesChange{AvailableServicesChange::Action::Add, service,
                                                                  static_cast<int>(availableServices.size()) - 1});
}

void ServicesInitializer::RemoveAvailable(const IInitializable* service) {
    auto it = std::find_if(availableServices.begin(), availableServices.end(),
                           [&](const auto& available) { return available.get() == service; });
    // A service that failed or was skipped without ever becoming available ends here, and the
    // change handler is not called.
    if (it == availableServices.end()) return;
    // This copy keeps the service alive after the erase, so the handler can still use it. The
    // index is the position it held before removal.
    std::shared_ptr<IInitializable> removed = *it;
    int index = static_cast<int>(it - availableServices.begin());
    availableServices.erase(it);
    AvailableServices_OnCollectionChanged(
        this, AvailableServicesChange{AvailableServicesChange::Action::Remove, removed, index});
}

void ServicesInitializer::Service_OnServiceInitialized(const std::shared_ptr<IInitializable>& service,
                                                       InitializationStatus status) {
    bool batchDone = false;
    InitializationStatus overall = InitializationStatus::Success;
    {
        // Removing the service and testing for an empty list happen under one lock, so of two last
        // reports on different threads the later one sees the list empty. With A and B in
        // progress, A's report leaves B and announces nothing; B's report then completes the
        // batch.
        std::lock_guard lock(serviceInitializationLock);
        if (status == InitializationStatus::Failed) {
            isAnyServiceInitializationFailed = true;
            const IInitializable& failed = *service;
            CustomDebug::LogError("Service " + Core::ClassName(typeid(failed), true) + " initialized " +
                                  "with status Failed");
            RemoveAvailable(service.get());
        } else if (status == InitializationStatus::Skipped) {
            RemoveAvailable(service.get());
        } else {
            // Success, Warning and None all lead here, so each of them makes the service
            // available.
            AddAvailable(service);
        }
        auto it = std::find(initializingServices.begin(), initializingServices.end(), service);
        if (it != initializingServices.end()) initializingServices.erase(it);
        if (initializingServices.empty()) {
            batchDone = true;
            overall = isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
        }
    }
    // Scheduling waits until the lock is released; only the decision and the overall status are
    // taken inside it.
    if (batchDone) Announce(overall);
}

void ServicesInitializer::Announce(InitializationStatus status) {
    std::weak_ptr<ServicesInitializer*> alive = self;
    // The status is captured by value, so the announcement gives the result as it stood when the
    // list emptied, even if further reports arrive before it runs.
    scheduler->CallMethodWithDelay(this, Abstraction::IScheduler::Callback([alive, status] {
                                       auto owner = alive.lock();
                                       if (!owner) return;
                                       ServicesInitializer& initializer = **owner;
                                       initializer.BeforeInitializationCallback(status);
                                       initializer.OnInitialized.Raise(status);
                                       initializer.AfterInitializationCallback(status);
                                   }),
                                   0.0f, false);
}

std::vector<std::shared_ptr<IInitializable>> ServicesInitializer::AvailableServices() const {
    // The caller gets a copy made under the lock and can walk it while other threads keep
    // reporting.
    std::lock_guard lock(serviceInitializationLock);
    return availableServices;
}

bool ServicesInitializer::IsAnyServiceInitializationFailed() const {
    std::lock_guard lock(serviceInitializationLock);
    return isAnyServiceInitializationFailed;
}

}  // namespace Modules::General::ServicesInitialization
