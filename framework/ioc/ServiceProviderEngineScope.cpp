// Scope caching, capture and disposal.
#include "framework/ioc/ServiceProviderEngineScope.h"

#include "core/errors/Exception.h"
#include "framework/ioc/ServiceProviderEngine.h"

namespace Modules::General::Ioc {

// Requests enter here with a type and go on to the engine together with this scope, so one engine
// can serve many scopes while instances and disposables are kept per scope. Storing and capturing
// fill the two containers that disposal later empties, and the re-entrant lock guards both.
// Disposal is one-way: after it, lookups are refused.
ServiceProviderEngineScope::ServiceProviderEngineScope(ServiceProviderEngine& engine,
                                                       std::shared_ptr<ServiceProviderEngine> owner)
    : engine(&engine), engineOwner(std::move(owner)) {}

std::shared_ptr<IServiceContainer> ServiceProviderEngineScope::ServiceContainer() { return engine->shared_from_this(); }

Core::Object ServiceProviderEngineScope::GetService(const Core::Type* serviceType) {
    // This scope's own flag is tested first; the engine then tests its own, so the type named in
    // the exception tells which of the two was disposed.
    if (isDisposed.load()) throw Core::ObjectDisposedException("IServiceProvider");
    return engine->GetService(serviceType, *this);
}

Core::Object ServiceProviderEngineScope::CaptureDisposable(Core::Object service) {
    // An empty service has nothing to dispose. Capturing the scope in itself would store an owning
    // pointer to it in its own list, a cycle that lasts until disposal.
    if (!service || service.Identity() == dynamic_cast<const void*>(this)) return service;
    std::shared_ptr<IDisposable> disposable = service.As<IDisposable>();
    if (!disposable) return service;
    std::lock_guard<std::recursive_mutex> guard(lock);
    disposables.push_back(std::move(disposable));
    return service;
}

// The return value, not the object, tells a hit from a miss: an empty object stored under the key
// still counts as found. On a miss the output is left untouched.
bool ServiceProviderEngineScope::TryGetResolved(const Core::Type* cacheKey, Core::Object& service) const {
    auto found = resolvedServices.find(cacheKey);
    if (found == resolvedServices.end()) return false;
    service = found->second;
    return true;
}

void ServiceProviderEngineScope::StoreResolved(const Core::Type* cacheKey, Core::Object service) {
    resolvedServices[cacheKey] = std::move(service);
}

void ServiceProviderEngineScope::Dispose() {
    // Both locals are declared before the locked block so that they outlive the guard; moving the
    // references into them delays destructors until the lock is free.
    std::unordered_map<const Core::Type*, Core::Object> released;
    std::vector<std::shared_ptr<IDisposable>> disposed;
    {
        std::lock_guard<std::recursive_mutex> guard(lock);
        // The flag is set before anything is disposed, so a service that disposes this scope again
        // from its own Dispose returns here instead of starting a second pass.
        if (isDisposed.exchange(true)) return;
        while (!disposables.empty()) {
            // Captured as A, B, C, the services are disposed C, B, A, so one made later goes
            // before those it may depend on.
            disposables.back()->Dispose();
            disposed.push_back(std::move(disposables.back()));
            disposables.pop_back();
        }
        released.swap(resolvedServices);
    }
    // The last references may run destructors; they run outside the lock.
}

}  // namespace Modules::General::Ioc
