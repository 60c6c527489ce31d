// The visitor that makes instances; scoped and singleton results are cached under the scope's lock.
#include "framework/ioc/CallSiteResolver.h"

#include <mutex>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/Array.h"
#include "framework/ioc/ServiceProviderEngine.h"
#include "framework/ioc/ServiceProviderEngineScope.h"
#include "framework/ioc/ServiceProviderUtilities.h"

namespace Modules::General::Ioc {

// Turns a requested type into an object by running the plan the engine supplies for its
// registration. Resolve finds an entity, the entity leads to its call site, and Accept comes back
// into the matching Visit method. Lifetime plans visit their inner plan, and constructor plans ask
// the engine for each argument, so one request can nest many others. No state is kept here: caches
// and captured disposables belong to the scope passed along, which decides where an object is
// kept. An exact binding is tried first, so one made for IEnumerable<T> itself wins over gathering
// the bindings of T.
Core::Object CallSiteResolver::Resolve(const Core::Type* serviceType, ServiceProviderEngineScope& scope) {
    Core::Object exact = TryResolveExact(serviceType, scope);
    if (exact) return exact;
    return TryResolveCollection(serviceType, scope);
}

Core::Object CallSiteResolver::TryResolveExact(const Core::Type* serviceType, ServiceProviderEngineScope& scope) {
    ServiceEntityCollection collection = scope.Engine().GetServiceEntityCollection(serviceType);
    if (collection.Empty()) return Core::Object();
    // With A and then B bound, only B's plan runs. If that plan yields absent, Resolve goes on to
    // the collection lookup just as when nothing is bound.
    return ResolveServiceImplementation(collection.Last(), scope);
}

Core::Object CallSiteResolver::TryResolveCollection(const Core::Type* serviceType, ServiceProviderEngineScope& scope) {
    // This test has to come before the index below, because a type that is not generic has no
    // first argument to read.
    if (!ServiceProviderUtilities::IsServiceCollectionType(serviceType)) return Core::Object();
    const Core::Type* elementType = serviceType->GetGenericArguments()[0];
    ServiceEntityCollection collection = scope.Engine().GetServiceEntityCollection(elementType);
    if (collection.Empty()) return Core::Object();
    const int count = collection.Count();
    Core::Object array = Core::Array::CreateInstance(elementType, static_cast<std::size_t>(count));
    auto* elements = array.As<Core::Array>().get();
    for (int i = 0; i < count; ++i) {
        // Each element runs its own plan, so lifetimes can differ within one array. An exception
        // from any of them abandons the whole array.
        elements->SetValue(ResolveServiceImplementation(collection.Item(i), scope), static_cast<std::size_t>(i));
    }
    return array;
}

Core::Object CallSiteResolver::ResolveServiceImplementation(const std::shared_ptr<ServiceEntity>& entity,
                                                            ServiceProviderEngineScope& scope) {
    const ICallSite& site = scope.Engine().GetServiceCallSite(entity, scope, nullptr);
    return site.Accept(*this, scope);
}

void CallSiteResolver::ValidateServiceImplementation(const Core::Type* serviceType,
                                                     const Core::Object& implementation) {
    if (!serviceType->IsAssignableFrom(implementation.GetType())) {
        using Utilities = ServiceProviderUtilities;
        // An absent implementation has no type to name, so the message gets an empty string for
        // it.
        throw Core::InvalidCastException(Utilities::InvalidServiceImplementationTypeExceptionMessage(
            Utilities::DisplayName(serviceType),
            implementation ? Utilities::DisplayName(implementation.GetType()) : std::string()));
    }
}

Core::Object CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& site, ServiceProviderEngineScope&) {
    return site.ImplementationInstance();
}

Core::Object CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& site, ServiceProviderEngineScope& scope) {
    // The factory receives the current scope, so whatever it resolves from there follows the same
    // scope as this request.
    return site.ImplementationFactory()(scope);
}

Core::Object CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& site, ServiceProviderEngineScope&) {
    return site.ImplementationType()->CreateInstance();
}

// A constructor's own exception reaches the caller as it was thrown: nothing here wraps it.
Core::Object CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& site,
                                                        ServiceProviderEngineScope& scope) {
    std::vector<Core::Object> arguments;
    arguments.reserve(site.ServiceTypes().size());
    // Arguments are pushed in parameter order and each follows its own lifetime. If one throws,
    // the constructor is not run.
    for (const Core::Type* type : site.ServiceTypes()) arguments.push_back(scope.Engine().GetService(type, scope));
    return site.ConstructorInfo().Invoke(arguments);
}

Core::Object CallSiteResolver::VisitTransientCallSite(const TransientCallSite& site,
                                                      ServiceProviderEngineScope& scope) {
    Core::Object service = site.CallSite().Accept(*this, scope);
    // With the option off, the scope is not told about the instance at all.
    if (scope.Engine().Options()->CaptureDisposableTransientServices()) scope.CaptureDisposable(service);
    return service;
}

Core::Object CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& site, ServiceProviderEngineScope& scope) {
    // Held across the lookup, the making and the store, so two threads asking for one key in one
    // scope cannot both make it. It must be recursive: the inner plan may need another scoped
    // service, which locks the same scope again on this thread.
    std::lock_guard<std::recursive_mutex> lock(scope.Lock());
    Core::Object cached;
    if (scope.TryGetResolved(site.CacheKey(), cached)) return cached;
    // If this throws, nothing has been captured or stored, so the next request makes a fresh
    // attempt.
    Core::Object service = site.CallSite().Accept(*this, scope);
    // Reached only on a cache miss, so later hits do not capture the same instance again.
    scope.CaptureDisposable(service);
    scope.StoreResolved(site.CacheKey(), service);
    return service;
}

// Made and cached in the root scope, with everything it pulls in, whichever scope asked.
Core::Object CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& site,
                                                      ServiceProviderEngineScope& scope) {
    // The site is also a ScopedCallSite, so the same locked lookup and store serve it; only the
    // scope, and with it the lock, changes.
    return VisitScopedCallSite(site, scope.Engine().RootScope());
}

}  // namespace Modules::General::Ioc
