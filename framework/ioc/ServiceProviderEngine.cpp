// Registration under the registry lock, all-or-nothing; resolution through cached plans.
#include "framework/ioc/ServiceProviderEngine.h"

#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/ioc/ServiceProviderUtilities.h"

namespace Modules::General::Ioc {

namespace {

[[noreturn]] void ThrowDisposed() { throw Core::ObjectDisposedException("IServiceContainer"); }

}  // namespace

// The built-in services are registered after make_shared has finished, because weak_from_this() is
// still empty inside the constructor and their plans would then point to no engine.
std::shared_ptr<ServiceProviderEngine> ServiceProviderEngine::Create(std::shared_ptr<ServiceContainerOptions> options) {
    auto engine = std::make_shared<ServiceProviderEngine>(ConstructionKey(), std::move(options));
    engine->RegisterBuiltInService(Core::TypeOf<IServiceProvider>());
    engine->RegisterBuiltInService(Core::TypeOf<IServiceContainer>());
    engine->RegisterBuiltInService(Core::TypeOf<IServiceScopeFactory>());
    return engine;
}

// A null options pointer falls back to the defaults. The root scope gets null where CreateScope
// passes shared_from_this(), as no shared owner exists yet during construction.
ServiceProviderEngine::ServiceProviderEngine(ConstructionKey, std::shared_ptr<ServiceContainerOptions> options)
    : options(options ? std::move(options) : ServiceContainerOptions::Default()),
      rootScope(std::make_unique<ServiceProviderEngineScope>(*this, nullptr)) {}

// The interface serves as both abstraction and implementation type, with no instance or factory to
// make it from. This works because the plan is set at once: GetServiceCallSite finds it cached and
// never asks the factory to build one.
void ServiceProviderEngine::RegisterBuiltInService(const Core::Type* serviceType) {
    auto entity = std::make_shared<ServiceEntity>(
        ServiceLifetime::Singleton, std::vector<ServiceBinding>{{serviceType, ServiceBindingOptions::None}},
        serviceType, Core::Object(), ServiceFactory());
    // A weak reference avoids a cycle: the engine owns the entity, the entity owns the plan, and a
    // strong pointer back would keep the engine alive forever.
    entity->SetCallSite(std::make_shared<ConstantCallSite>(weak_from_this()));
    std::lock_guard<std::recursive_mutex> lock(registryLock);
    // Option None leaves the abstraction open, so a later registration can be added after the
    // built-in one and becomes Last(). An exclusive binding is refused, since an entity is already
    // present.
    bindings[serviceType] = ServiceEntityCollection().Add(entity, ServiceBindingOptions::None);
    implementations.emplace(serviceType, std::move(entity));
    // Built-in services are included, so the count is 3 once Create returns.
    count.store(static_cast<int>(implementations.size()));
}

// The descriptor is copied into an entity before the lock is taken, so its getters do not run
// while other threads wait for the registry.
void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    if (isDisposed.load()) ThrowDisposed();
    auto entity = std::make_shared<ServiceEntity>(descriptor);
    std::lock_guard<std::recursive_mutex> lock(registryLock);
    const Core::Type* implementationType = entity->ImplementationType();
    if (!implementationType) throw Core::ArgumentNullException("key");
    // An implementation type can be registered once. To offer it under several abstractions, one
    // descriptor must carry several bindings; a second descriptor for the same type is refused
    // even when its abstractions differ.
    if (implementations.count(implementationType) != 0) {
        throw Core::InvalidOperationException(ServiceProviderUtilities::CannotAddServiceExceptionMessage(
            ServiceProviderUtilities::DisplayName(implementationType)));
    }
    // Every binding is checked before any is recorded, so a conflict leaves the registry as it was.
    std::vector<std::pair<const Core::Type*, ServiceEntityCollection>> results;
    for (const ServiceBinding& binding : entity->Bindings()) {
        if (!binding.Type) throw Core::ArgumentNullException("key");
        auto found = bindings.find(binding.Type);
        const ServiceEntityCollection current = found != bindings.end() ? found->second : ServiceEntityCollection();
        // Each binding is checked against the registry, not against earlier results of this loop.
        // If a descriptor binds A twice, both results hold the entity once and the later one is
        // kept below, so the last binding's options apply.
        results.emplace_back(binding.Type, current.CheckAndAdd(entity, binding));
    }
    // Assignment also replaces an empty collection that GetServiceEntityCollection may have
    // remembered for this abstraction; inserting only when absent would leave the new service
    // unreachable.
    for (auto& [abstraction, collection] : results) bindings[abstraction] = std::move(collection);
    implementations.emplace(implementationType, std::move(entity));
    count.store(static_cast<int>(implementations.size()));
}

// Returns false, changing nothing, when the implementation type is unknown or its registration
// differs from the descriptor in any compared value. Collections handed out earlier still hold the
// entity, so resolutions under way are not disturbed.
bool ServiceProviderEngine::RemoveService(const IServiceDescriptor& descriptor) {
    if (isDisposed.load()) ThrowDisposed();
    std::lock_guard<std::recursive_mutex> lock(registryLock);
    const Core::Type* implementationType = descriptor.ImplementationType();
    if (!implementationType) throw Core::ArgumentNullException("key");
    auto found = implementations.find(implementationType);
    if (found == implementations.end() || !found->second->EqualsTo(descriptor)) return false;
    std::shared_ptr<ServiceEntity> entity = found->second;
    for (const ServiceBinding& binding : entity->Bindings()) {
        auto collection = bindings.find(binding.Type);
        // Reached when an abstraction is bound twice: the first pass may already have erased its
        // collection.
        if (collection == bindings.end()) continue;
        ServiceEntityCollection remaining = collection->second.Remove(entity);
        if (remaining.Empty()) {
            bindings.erase(collection);
        } else {
            collection->second = std::move(remaining);
        }
    }
    implementations.erase(found);
    count.store(static_cast<int>(implementations.size()));
    return true;
}

// The collection is returned by value, so the caller can read it after the lock is released while
// registration goes on.
ServiceEntityCollection ServiceProviderEngine::GetServiceEntityCollection(const Core::Type* abstractionType) {
    std::lock_guard<std::recursive_mutex> lock(registryLock);
    auto found = bindings.find(abstractionType);
    if (found != bindings.end()) return found->second;
    // AddService records every binding, so this normally finds nothing; the empty answer is remembered too.
    ServiceEntityCollection collection;
    for (const auto& [type, entity] : implementations) {
        if (entity->ContainsServiceAbstraction(abstractionType))
            collection = collection.CheckAndAdd(entity, abstractionType);
    }
    // Storing the result, even an empty one, spares later requests for the same type the scan over
    // the implementations.
    bindings.emplace(abstractionType, collection);
    return collection;
}

// Double-checked: the first read takes no lock, and the second catches a plan that another thread
// finished while this one waited. The lock is recursive, so a build that comes back here for
// another entity on the same thread does not block itself. If building throws, nothing is cached
// and the next call tries again.
const ICallSite& ServiceProviderEngine::GetServiceCallSite(const std::shared_ptr<ServiceEntity>& entity,
                                                           ServiceProviderEngineScope& scope, CallSiteChain* chain) {
    if (const ICallSite* cached = entity->CallSite()) return *cached;
    std::lock_guard<std::recursive_mutex> lock(planLock);
    if (const ICallSite* cached = entity->CallSite()) return *cached;
    std::shared_ptr<const ICallSite> built = callSiteFactory.CreateCallSite(*entity, scope, chain);
    // The reference is taken before the move, which passes on ownership but leaves the plan where
    // it is. It stays valid as long as the entity, so the caller must keep the entity alive while
    // using it.
    const ICallSite& site = *built;
    entity->SetCallSite(std::move(built));
    return site;
}

Core::Object ServiceProviderEngine::GetService(const Core::Type* serviceType) {
    return GetService(serviceType, *rootScope);
}

// Both ways of resolving pass through here, so the disposed check comes first: a disposed engine
// throws ObjectDisposedException even for a null type.
Core::Object ServiceProviderEngine::GetService(const Core::Type* serviceType, ServiceProviderEngineScope& scope) {
    if (isDisposed.load()) ThrowDisposed();
    if (!serviceType) throw Core::ArgumentNullException("serviceType");
    return callSiteResolver.Resolve(serviceType, scope);
}

// shared_from_this() needs an engine owned by a shared_ptr, which Create provides.
std::shared_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    if (isDisposed.load()) ThrowDisposed();
    return std::make_shared<ServiceProviderEngineScope>(*this, shared_from_this());
}

// The flag is set before the root scope is disposed, so calls starting from then on are refused
// instead of using a scope being torn down. Calls already past their check are not waited for, and
// scopes from CreateScope are not disposed here.
void ServiceProviderEngine::Dispose() {
    isDisposed.store(true);
    rootScope->Dispose();
}

}  // namespace Modules::General::Ioc
