// Constructor selection: most parameters first, every usable constructor checked for ambiguity.
#include "framework/ioc/CallSiteFactory.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "core/errors/Exception.h"
#include "framework/ioc/ServiceProviderEngine.h"
#include "framework/ioc/ServiceProviderEngineScope.h"
#include "framework/ioc/ServiceProviderUtilities.h"

namespace Modules::General::Ioc {

using Utilities = ServiceProviderUtilities;

// Builds the plan by which a service is created later: a ready instance, a factory or a chosen
// constructor, in that order of preference, wrapped according to its lifetime. To choose a
// constructor it checks that the engine has entities for the parameter types, and in doing so
// requests the call sites of those dependencies. The chain of types under examination is passed
// along with these requests, so that a type which comes round again is caught during planning and
// not while objects are being created.
std::shared_ptr<const ICallSite> CallSiteFactory::CreateCallSite(const ServiceEntity& entity,
                                                                 ServiceProviderEngineScope& scope,
                                                                 CallSiteChain* chain) const {
    std::shared_ptr<const ICallSite> site;
    if (entity.ImplementationInstance()) {
        site = std::make_shared<ConstantCallSite>(entity.ImplementationInstance());
    } else if (entity.ImplementationFactory()) {
        site = std::make_shared<FactoryCallSite>(entity.ImplementationFactory());
    } else if (entity.ImplementationType()) {
        site = CreateConstructorCallSite(entity.ImplementationType(), scope, chain);
    } else {
        throw Core::InvalidOperationException("Invalid service descriptor.");
    }
    return ApplyLifetime(std::move(site), entity.ImplementationType(), entity.Lifetime());
}

std::shared_ptr<const ICallSite> CallSiteFactory::ApplyLifetime(std::shared_ptr<const ICallSite> callSite,
                                                                const Core::Type* cacheKey, ServiceLifetime lifetime) {
    // A constant already holds its one instance, so caching or scoping would add nothing; its
    // lifetime value is not even looked at.
    if (callSite->Kind() == CallSiteKind::Constant) return callSite;
    switch (lifetime) {
        case ServiceLifetime::Singleton:
            return std::make_shared<SingletonCallSite>(std::move(callSite), cacheKey);
        case ServiceLifetime::Scoped:
            return std::make_shared<ScopedCallSite>(std::move(callSite), cacheKey);
        case ServiceLifetime::Transient:
            return std::make_shared<TransientCallSite>(std::move(callSite));
    }
    // Reached for a lifetime value that none of the cases names.
    throw Core::ArgumentOutOfRangeException("descriptorLifetime");
}

std::shared_ptr<const ICallSite> CallSiteFactory::CreateConstructorCallSite(const Core::Type* implementationType,
                                                                            ServiceProviderEngineScope& scope,
                                                                            CallSiteChain* chain) const {
    const std::vector<Core::ConstructorInfo>& declared = implementationType->GetConstructors();
    if (declared.empty()) {
        throw Core::InvalidOperationException(
            Utilities::NoConstructorMatchExceptionMessage(Utilities::DisplayName(implementationType)));
    }
    // A lone constructor without parameters has no dependencies and cannot lead to a cycle, so it
    // needs neither the chain nor the selection below. A parameterless constructor that has
    // siblings still goes through the selection.
    if (declared.size() == 1 && declared.front().GetParameters().empty()) {
        return std::make_shared<ActivatorCallSite>(implementationType);
    }

    std::vector<const Core::ConstructorInfo*> constructors;
    for (const Core::ConstructorInfo& constructor : declared) constructors.push_back(&constructor);
    // Equal counts keep their registration order.
    std::stable_sort(constructors.begin(), constructors.end(), [](const auto* a, const auto* b) {
        return a->GetParameters().size() > b->GetParameters().size();
    });

    CallSiteChain ownChain;
    // Without a chain from the caller this is the outermost type of the plan and begins a new
    // path. A nested request has to go on with the caller's chain, or a cycle through the outer
    // types would go unseen.
    CallSiteChain& path = chain ? *chain : ownChain;
    path.Add(implementationType);

    // When the options allow defaults, a missing service no longer rules out a constructor, so the
    // first in the sorted list, the one with the most parameters, is chosen.
    const bool requireServiceExistence = !scope.Engine().Options()->AllowToInjectDefaults();
    const Core::ConstructorInfo* chosen = nullptr;
    std::vector<const Core::Type*> chosenTypes;
    std::optional<std::unordered_set<const Core::Type*>> chosenTypeSet;
    for (const Core::ConstructorInfo* constructor : constructors) {
        std::vector<const Core::Type*> types;
        if (!GetServiceTypes(implementationType, constructor->GetParameters(), scope, path, requireServiceExistence,
                             types)) {
            continue;
        }
        // The list runs from most to fewest parameters, so the first usable constructor is the
        // widest. The later ones are still examined, but only to find out whether the choice is
        // ambiguous.
        if (!chosen) {
            chosen = constructor;
            chosenTypes = std::move(types);
            continue;
        }
        if (!chosenTypeSet) chosenTypeSet.emplace(chosenTypes.begin(), chosenTypes.end());
        // Each later usable constructor may ask only for types the chosen one also takes. If (A,
        // B) is chosen, (A) and () pass, while (C) or (B, C) throws, because neither constructor
        // then covers the other.
        for (const Core::Type* type : types) {
            if (chosenTypeSet->count(type) == 0) {
                throw Core::InvalidOperationException(
                    Utilities::AmbiguousConstructorExceptionMessage(Utilities::DisplayName(implementationType)) + "\n" +
                    chosen->ToString() + "\n" + constructor->ToString());
            }
        }
    }
    if (!chosen) {
        throw Core::InvalidOperationException(
            Utilities::UnableToActivateTypeExceptionMessage(Utilities::DisplayName(implementationType)));
    }
    // The type stays on the path until all its constructors have been examined, since any of them
    // could lead back to it. After that another branch of the plan may depend on it again.
    path.Remove(implementationType);
    return std::make_shared<ConstructorCallSite>(chosen, std::move(chosenTypes));
}

bool CallSiteFactory::GetServiceTypes(const Core::Type* clientServiceType,
                                      const std::vector<Core::ParameterInfo>& parameters,
                                      ServiceProviderEngineScope& scope, CallSiteChain& chain,
                                      bool requireServiceExistence,
                                      std::vector<const Core::Type*>& serviceTypes) const {
    serviceTypes.clear();
    for (const Core::ParameterInfo& parameter : parameters) {
        serviceTypes.push_back(parameter.type);
        // The check stands first so that it runs even when missing services are allowed, because
        // it also plans the dependency and finds cycles. On a false return serviceTypes holds the
        // types up to and including the missing one, and the caller discards it.
        if (!CheckCircularDependency(clientServiceType, parameter.type, scope, chain, false) &&
            requireServiceExistence) {
            return false;
        }
    }
    return true;
}

// The result says whether the service can be supplied; a cycle does not show in it but comes out
// as an exception from the chain. GetServiceTypes passes false for the last argument, so a missing
// service merely rules out one constructor and a shorter one can still be tried.
bool CallSiteFactory::CheckCircularDependency(const Core::Type* clientServiceType, const Core::Type* serviceType,
                                              ServiceProviderEngineScope& scope, CallSiteChain& chain,
                                              bool throwIfServiceNotFound) const {
    // The exact type is tried before the collection reading, so a collection type registered in
    // its own right wins over gathering its elements.
    if (CheckServiceExact(serviceType, scope, chain)) return true;
    if (CheckServiceCollection(serviceType, scope, chain)) return true;
    if (throwIfServiceNotFound) {
        throw Core::InvalidOperationException(
            Utilities::CannotResolveServiceExceptionMessage(serviceType->ToString(), clientServiceType->ToString()));
    }
    return false;
}

bool CallSiteFactory::CheckServiceExact(const Core::Type* serviceType, ServiceProviderEngineScope& scope,
                                        CallSiteChain& chain) const {
    ServiceProviderEngine& engine = scope.Engine();
    ServiceEntityCollection collection = engine.GetServiceEntityCollection(serviceType);
    if (collection.Empty()) return false;
    // The call site is not used here; the request is made so that the dependency is planned with
    // the current chain. Of several registrations for one type, the last is the one that counts.
    engine.GetServiceCallSite(collection.Last(), scope, &chain);
    return true;
}

bool CallSiteFactory::CheckServiceCollection(const Core::Type* serviceType, ServiceProviderEngineScope& scope,
                                             CallSiteChain& chain) const {
    // This test must come first, because reading generic argument 0 below assumes a collection
    // type. With no entity for the element type the collection counts as missing and not as an
    // empty one.
    if (!Utilities::IsServiceCollectionType(serviceType)) return false;
    ServiceProviderEngine& engine = scope.Engine();
    ServiceEntityCollection collection = engine.GetServiceEntityCollection(serviceType->GetGenericArguments()[0]);
    if (collection.Empty()) return false;
    // Every registration is requested, not just the last, so a cycle through any element is found
    // as well.
    for (int i = 0; i < collection.Count(); ++i) engine.GetServiceCallSite(collection.Item(i), scope, &chain);
    return true;
}

}  // namespace Modules::General::Ioc
