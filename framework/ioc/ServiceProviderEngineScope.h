// One resolution scope: its cache of scoped (or, for the root, singleton) instances and the disposables it captured.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/ioc/IServiceContainer.h"

namespace Modules::General::Ioc {

class ServiceProviderEngine;

// The scope's lock (ResolvedServices) is held while a scoped or singleton instance is made, dependencies
// included; it is re-entrant, so a plan may resolve further services of the same scope while holding it.
class ServiceProviderEngineScope final : public IServiceScope {
public:
    // The root scope is owned by its engine and passes no owner; scopes made by CreateScope keep the engine alive.
    ServiceProviderEngineScope(ServiceProviderEngine& engine, std::shared_ptr<ServiceProviderEngine> owner);
    ServiceProviderEngineScope(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope& operator=(const ServiceProviderEngineScope&) = delete;

    ServiceProviderEngine& Engine() const noexcept { return *engine; }

    std::shared_ptr<IServiceContainer> ServiceContainer() override;
    // ObjectDisposedException naming "IServiceProvider" once the scope is disposed.
    Core::Object GetService(const Core::Type* serviceType) override;
    // Once: disposes the captured instances newest first, then forgets them and the cache. When one of them
    // throws, disposal ends there; the scope stays disposed and the older instances are not disposed.
    void Dispose() override;
    bool IsDisposed() const noexcept { return isDisposed.load(); }

    // Remembers a disposable service (by its IDisposable descriptor) for Dispose; the scope itself and
    // non-disposables are ignored. Returns the service.
    Core::Object CaptureDisposable(Core::Object service);

    std::recursive_mutex& Lock() noexcept { return lock; }
    // Both need Lock() held.
    bool TryGetResolved(const Core::Type* cacheKey, Core::Object& service) const;
    void StoreResolved(const Core::Type* cacheKey, Core::Object service);

private:
    ServiceProviderEngine* engine;
    std::shared_ptr<ServiceProviderEngine> engineOwner;
    std::recursive_mutex lock;
    std::unordered_map<const Core::Type*, Core::Object> resolvedServices;
    std::vector<std::shared_ptr<IDisposable>> disposables;
    std::atomic<bool> isDisposed{false};
};

}  // namespace Modules::General::Ioc
