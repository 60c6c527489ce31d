// Runs plans: turns a requested type into an instance in a given scope.
#pragma once

#include "framework/ioc/CallSites.h"
#include "framework/ioc/ServiceEntity.h"

namespace Modules::General::Ioc {

// Stateless; one instance per engine serves every thread.
class CallSiteResolver final : public ICallSiteVisitor {
public:
    // The most recently bound implementation of serviceType; else, for IReadOnlyList<T> / IReadOnlyCollection<T>
    // / IEnumerable<T>, a new T[] of everything bound to T in binding order; else absent (never an empty array).
    Core::Object Resolve(const Core::Type* serviceType, ServiceProviderEngineScope& scope);

    // InvalidCastException (InvalidServiceImplementationTypeExceptionMessage) when implementation is not a
    // serviceType. Resolution itself does not test its results.
    static void ValidateServiceImplementation(const Core::Type* serviceType, const Core::Object& implementation);

    Core::Object VisitTransientCallSite(const TransientCallSite& site, ServiceProviderEngineScope& scope) override;
    Core::Object VisitScopedCallSite(const ScopedCallSite& site, ServiceProviderEngineScope& scope) override;
    Core::Object VisitSingletonCallSite(const SingletonCallSite& site, ServiceProviderEngineScope& scope) override;
    Core::Object VisitActivatorCallSite(const ActivatorCallSite& site, ServiceProviderEngineScope& scope) override;
    Core::Object VisitConstructorCallSite(const ConstructorCallSite& site, ServiceProviderEngineScope& scope) override;
    Core::Object VisitConstantCallSite(const ConstantCallSite& site, ServiceProviderEngineScope& scope) override;
    Core::Object VisitFactoryCallSite(const FactoryCallSite& site, ServiceProviderEngineScope& scope) override;

private:
    Core::Object TryResolveExact(const Core::Type* serviceType, ServiceProviderEngineScope& scope);
    Core::Object TryResolveCollection(const Core::Type* serviceType, ServiceProviderEngineScope& scope);
    Core::Object ResolveServiceImplementation(const std::shared_ptr<ServiceEntity>& entity,
                                              ServiceProviderEngineScope& scope);
};

}  // namespace Modules::General::Ioc
