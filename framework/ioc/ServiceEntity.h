// The registry's record of one registration: fixed values copied from the descriptor, plus its cached plan.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/ioc/IServiceDescriptor.h"

namespace Modules::General::Ioc {

class ICallSite;

class ServiceEntity {
public:
    ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings, const Core::Type* implementationType,
                  Core::Object implementationInstance, ServiceFactory implementationFactory);
    // Reads Lifetime, Bindings, ImplementationType, ImplementationInstance, ImplementationFactory once each.
    explicit ServiceEntity(const IServiceDescriptor& descriptor);
    ServiceEntity(const ServiceEntity&) = delete;
    ServiceEntity& operator=(const ServiceEntity&) = delete;

    ServiceLifetime Lifetime() const noexcept { return lifetime; }
    const std::vector<ServiceBinding>& Bindings() const noexcept { return bindings; }
    const Core::Type* ImplementationType() const noexcept { return implementationType; }
    const Core::Object& ImplementationInstance() const noexcept { return implementationInstance; }
    const ServiceFactory& ImplementationFactory() const noexcept { return implementationFactory; }

    // Bindings are searched from the last to the first, so with a repeated abstraction the last one wins.
    bool ContainsServiceAbstraction(const Core::Type* abstractionType) const;
    bool TryGetServiceAbstraction(const Core::Type* abstractionType, ServiceBinding& binding) const;
    // InvalidCastException (InvalidServiceAbstractionTypeExceptionMessage) when nothing binds that abstraction.
    ServiceBinding GetServiceAbstraction(const Core::Type* abstractionType) const;

    // Same lifetime, the same implementation type, the same instance and an equal factory (both absent counts
    // as equal), and equal bindings in the same order.
    bool EqualsTo(const IServiceDescriptor& descriptor) const;
    // The registration's consistency checks, in a fixed order; the registry itself never calls it.
    void Validate() const;

    // The cached plan: null until it is built, then set once and read without a lock. It lives as long as the
    // entity does.
    const ICallSite* CallSite() const noexcept { return callSite.load(std::memory_order_acquire); }
    // Called once, under the plan lock.
    void SetCallSite(std::shared_ptr<const ICallSite> site);

private:
    ServiceLifetime lifetime;
    std::vector<ServiceBinding> bindings;
    const Core::Type* implementationType;
    Core::Object implementationInstance;
    ServiceFactory implementationFactory;
    std::shared_ptr<const ICallSite> callSiteOwner;
    std::atomic<const ICallSite*> callSite{nullptr};
};

}  // namespace Modules::General::Ioc
