// Builds the plan of one registration: which constructor to call and with which dependencies, found once.
#pragma once

#include <memory>
#include <vector>

#include "framework/ioc/CallSiteChain.h"
#include "framework/ioc/CallSites.h"
#include "framework/ioc/ServiceEntity.h"

namespace Modules::General::Ioc {

// Stateless. Building a plan also builds the plans of the dependencies it examines (through the engine's plan
// cache), so cycles are found here, before anything is made. Every failure is an InvalidOperationException
// (ArgumentOutOfRangeException "descriptorLifetime" for an unknown lifetime) and leaves nothing cached.
class CallSiteFactory {
public:
    std::shared_ptr<const ICallSite> CreateCallSite(const ServiceEntity& entity, ServiceProviderEngineScope& scope,
                                                    CallSiteChain* chain) const;

private:
    std::shared_ptr<const ICallSite> CreateConstructorCallSite(const Core::Type* implementationType,
                                                               ServiceProviderEngineScope& scope,
                                                               CallSiteChain* chain) const;
    // The parameter types of one constructor; false when requireServiceExistence and a parameter has nothing
    // bound to it, so the constructor cannot be used.
    bool GetServiceTypes(const Core::Type* clientServiceType, const std::vector<Core::ParameterInfo>& parameters,
                         ServiceProviderEngineScope& scope, CallSiteChain& chain, bool requireServiceExistence,
                         std::vector<const Core::Type*>& serviceTypes) const;
    bool CheckCircularDependency(const Core::Type* clientServiceType, const Core::Type* serviceType,
                                 ServiceProviderEngineScope& scope, CallSiteChain& chain,
                                 bool throwIfServiceNotFound) const;
    bool CheckServiceExact(const Core::Type* serviceType, ServiceProviderEngineScope& scope,
                           CallSiteChain& chain) const;
    bool CheckServiceCollection(const Core::Type* serviceType, ServiceProviderEngineScope& scope,
                                CallSiteChain& chain) const;
    static std::shared_ptr<const ICallSite> ApplyLifetime(std::shared_ptr<const ICallSite> callSite,
                                                          const Core::Type* cacheKey, ServiceLifetime lifetime);
};

}  // namespace Modules::General::Ioc
