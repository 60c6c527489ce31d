// The container's implementation: the registry of registrations and the resolution of plans in scopes.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "framework/ioc/CallSiteFactory.h"
#include "framework/ioc/CallSiteResolver.h"
#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceContainerOptions.h"
#include "framework/ioc/ServiceEntityCollection.h"
#include "framework/ioc/ServiceProviderEngineScope.h"

namespace Modules::General::Ioc {

// Locks, all re-entrant: the registry lock (registrations and binding lookups, never held while anything is
// built or made); the plan lock, held while a plan is built (dependencies' plans included; one for the whole
// engine, so two threads that meet a cyclic graph from opposite ends get the cycle error instead of waiting on
// each other); and each scope's lock while it makes a scoped or singleton instance. They are only ever taken in
// the order scope, plan, registry.
class ServiceProviderEngine final : public IServiceContainer,
                                    public std::enable_shared_from_this<ServiceProviderEngine> {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    // Registers the three built-in services, IServiceProvider, IServiceContainer and IServiceScopeFactory, each
    // answering with the engine itself. The engine always lives in a shared_ptr.
    static std::shared_ptr<ServiceProviderEngine> Create(std::shared_ptr<ServiceContainerOptions> options);
    ServiceProviderEngine(ConstructionKey, std::shared_ptr<ServiceContainerOptions> options);
    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;

    int Count() const override { return count.load(); }
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    // Resolves in the root scope.
    Core::Object GetService(const Core::Type* serviceType) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    // Marks the engine disposed, then disposes the root scope and with it every captured singleton.
    void Dispose() override;

    // ObjectDisposedException naming "IServiceContainer" once disposed; ArgumentNullException("serviceType").
    Core::Object GetService(const Core::Type* serviceType, ServiceProviderEngineScope& scope);
    // The registrations bound to an abstraction, in binding order.
    ServiceEntityCollection GetServiceEntityCollection(const Core::Type* abstractionType);
    // The entity's cached plan, built (with the given chain, or a new one) when it has none. A build that fails
    // caches nothing, so the next request tries again.
    const ICallSite& GetServiceCallSite(const std::shared_ptr<ServiceEntity>& entity, ServiceProviderEngineScope& scope,
                                        CallSiteChain* chain);

    const std::shared_ptr<ServiceContainerOptions>& Options() const noexcept { return options; }
    ServiceProviderEngineScope& RootScope() noexcept { return *rootScope; }
    bool IsDisposed() const noexcept { return isDisposed.load(); }

private:
    void RegisterBuiltInService(const Core::Type* serviceType);

    std::shared_ptr<ServiceContainerOptions> options;
    CallSiteFactory callSiteFactory;
    CallSiteResolver callSiteResolver;
    std::unique_ptr<ServiceProviderEngineScope> rootScope;

    mutable std::recursive_mutex registryLock;
    std::unordered_map<const Core::Type*, std::shared_ptr<ServiceEntity>> implementations;
    std::unordered_map<const Core::Type*, ServiceEntityCollection> bindings;
    std::atomic<int> count{0};  // implementations.size(), readable without the lock

    std::recursive_mutex planLock;
    std::atomic<bool> isDisposed{false};
};

BREWDOCK_CLASS(ServiceProviderEngine, "Modules.General.Ioc", "ServiceProviderEngine") {
    type.Implements<IServiceContainer>()
        .Implements<IServiceProvider>()
        .Implements<IServiceScopeFactory>()
        .Implements<IDisposable>();
}

}  // namespace Modules::General::Ioc
