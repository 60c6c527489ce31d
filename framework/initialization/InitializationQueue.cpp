// The start-up queue's declaration, creation, ordering and one-at-a-time start of the module services.
#include "framework/initialization/InitializationQueue.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "core/types/ClassName.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/Services.h"

namespace Modules::General::InitializationQueue {

using ServicesInitialization::InitializationStatus;

namespace {
// Creates the declared module services, sorts them by order and starts them one at a time, each
// waiting for the previous one to report. Declarations come from AddService or a configuration;
// Apply builds the queue, then RegisterService and OnServiceCompleted call each other until it is
// empty. A status other than Warning, or an exception from a start or a registration, drops the
// remaining services. Set the completion and error callbacks before Apply, because services that
// report at once can finish the whole run inside that call. No locks are taken, so everything must
// stay on the main thread.
std::unique_ptr<InitializationQueue>& StoredInstance() {
    static std::unique_ptr<InitializationQueue> instance;
    return instance;
}
}  // namespace

// This one container is both passed to starting services and used to register finished ones.
InitializationQueue::InitializationQueue(std::shared_ptr<Ioc::IServiceContainer> container)
    : defaultContainer(std::move(container)) {}

InitializationQueue& InitializationQueue::Instance() {
    auto& instance = StoredInstance();
    // The queue keeps the container that Services gives at this first call.
    if (!instance) instance = std::make_unique<InitializationQueue>(Modules::General::Services::Container());
    return *instance;
}

void InitializationQueue::ResetForTests() { StoredInstance().reset(); }

void InitializationQueue::Declare(const InitQueueServiceClass& serviceClass, ServiceSource source) {
    // Apply reads attribute->Order without checking, so a class without the attribute must be
    // refused here.
    if (!serviceClass.attribute) {
        throw Core::ArgumentException("Type " + serviceClass.shortName +
                                      " must implement by InitQueueServiceAttribute attribute!");
    }
    services.push_back(Declared{serviceClass, std::move(source)});
}

InitializationQueue& InitializationQueue::AddService(std::type_index type, ServiceSource source) {
    auto serviceClass = ServiceClassRegistry::Find(type);
    // An unknown type throws here, whereas an unknown name in a configuration is only logged and
    // skipped.
    if (!serviceClass) {
        throw Core::InvalidOperationException("Type " + Core::ClassName(type, true) +
                                              " is not in the table of service classes.");
    }
    Declare(*serviceClass, std::move(source));
    return *this;
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration) {
    Apply(configuration, PlatformInfo::AndroidTarget);
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration, AndroidTarget storeTarget) {
    for (const ServiceBinding& binding : configuration.ServiceBindings()) {
        // Filtered before the lookup, so an entry meant for another store is skipped silently even
        // if its class is unknown here.
        if (!IsSupportedOn(binding.supportedPlarforms, storeTarget)) continue;
        auto serviceClass = ServiceClassRegistry::Find(binding.serviceClass);
        if (!serviceClass) {
            CustomDebug::LogError("Type " + binding.serviceClass +
                                  " doesn't exists. Check your Initialization Queue Configurator");
            continue;
        }
        // Appends to what AddService declared; both kinds are sorted together.
        Declare(*serviceClass, ServiceSource{binding.serviceTemplate, binding.serviceAsset});
    }
    Apply();
}

void InitializationQueue::Apply() {
    // Makes late reports from the previous run stale: a service started in run 1 that reports
    // after this becomes 2 fails the comparison in accept.
    ++run;
    queue.clear();
    for (const Declared& declared : services) {
        // Every service is created before the first one starts, so constructors run in declaration
        // order and cannot count on another service having been started.
        std::optional<CreatedService> created = declared.serviceClass.create(declared.source);
        if (!created || !created->instance) continue;
        auto queued = std::make_shared<Queued>();
        queued->created = std::move(*created);
        queued->order = declared.serviceClass.attribute->Order;
        queued->name = declared.serviceClass.name;
        queue.push_back(std::move(queued));
    }
    // Equal orders have no promised order between them; stable keeps declaration order among them.
    std::stable_sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    // RegisterService takes the front element unchecked, so an empty queue must end here; it
    // counts as a completed run.
    if (queue.empty()) {
        if (onComplete) onComplete();
        return;
    }
    RegisterService();
}

InitializationQueue& InitializationQueue::SetOnComplete(CompleteCallback callback) {
    onComplete = std::move(callback);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(ErrorCallback callback) {
    onError = std::move(callback);
    return *this;
}

void InitializationQueue::RegisterService() {
    // Removed before it starts, because a service may report inside InitializeService and the next
    // one must then be at the front. The shared pointer keeps it alive for its callbacks.
    std::shared_ptr<Queued> service = queue.front();
    queue.pop_front();
    OnServicePreInit.Raise(service->created.instance);
    if (!service->created.initializable) {
        OnServiceCompleted(service);
        return;
    }
    // Each service reports once; a second report, or one from an earlier run, is ignored.
    auto reported = std::make_shared<bool>(false);
    unsigned thisRun = run;
    // Shared by both callbacks and the catch block, so the first of them to ask wins. It captures
    // this, so the queue must outlive any service still starting.
    auto accept = [this, reported, thisRun] {
        if (*reported || thisRun != run) return false;
        *reported = true;
        return true;
    };
    try {
        service->created.initializable->InitializeService(
            defaultContainer,
            [this, service, accept] {
                if (accept()) OnServiceCompleted(service);
            },
            [this, service, accept](IInitializableService*, InitializationStatus status) {
                if (accept()) OnServiceError(service, status);
            });
    } catch (...) {
        // If the service had not reported, the exception counts as its report and stops the queue.
        // If it had, the run has already moved on and the exception is only logged. As synchronous
        // reports nest, that exception may also come from a handler called during the report.
        if (accept()) {
            StopWithException(service, std::current_exception());
        } else {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

void InitializationQueue::StopWithException(const std::shared_ptr<Queued>& service, std::exception_ptr error) {
    Engine::Debug::LogError("Initialization queue stopped: service " + service->name + " failed with an exception");
    Engine::Debug::LogException(error);
    // The completion callback is not called after this; the error callback, with status Failed, is
    // the only end signal.
    queue.clear();
    if (onError) onError(service->created.instance, InitializationStatus::Failed);
}

void InitializationQueue::OnServiceCompleted(const std::shared_ptr<Queued>& service) {
    // Registration comes before the next start, so later services can resolve this one from the
    // container.
    if (service->created.registerInstance) {
        try {
            service->created.registerInstance(defaultContainer);
        } catch (...) {
            StopWithException(service, std::current_exception());
            return;
        }
    }
    OnServicePostInit.Raise();
    if (!queue.empty()) {
        // When services report at once, this call nests inside the previous service's
        // InitializeService, so the stack deepens with each such service.
        RegisterService();
    } else if (onComplete) {
        onComplete();
    }
}

void InitializationQueue::OnServiceError(const std::shared_ptr<Queued>& service, InitializationStatus status) {
    // Warnings are reported here too, but the service is then registered and the queue goes on.
    // With any other status it stays unregistered and nothing further starts.
    if (onError) onError(service->created.instance, status);
    if (status == InitializationStatus::Warning) {
        OnServiceCompleted(service);
        return;
    }
    queue.clear();
}

}  // namespace Modules::General::InitializationQueue
