// The untyped registration request.
#include "framework/ioc/ServiceDescriptor.h"

namespace Modules::General::Ioc {

// Fills the untyped descriptor in one of three ways: by type alone, by type with a factory, or
// from a ready instance. Whatever a constructor leaves out stays absent or empty, which is how
// readers tell the three apart.
ServiceDescriptor<void>::ServiceDescriptor(ServiceLifetime lifetime, const Core::Type* implementationType,
                                           std::vector<ServiceBinding> bindings)
    : lifetime(lifetime), implementationType(implementationType), bindings(std::move(bindings)) {}

ServiceDescriptor<void>::ServiceDescriptor(ServiceLifetime lifetime, const Core::Type* implementationType,
                                           std::vector<ServiceBinding> bindings, ServiceFactory implementationFactory)
    : lifetime(lifetime),
      implementationType(implementationType),
      bindings(std::move(bindings)),
      implementationFactory(std::move(implementationFactory)) {}

// Members initialize in declaration order, so GetType() reads the instance before the last
// initializer moves it away.
ServiceDescriptor<void>::ServiceDescriptor(Core::Object implementationInstance, std::vector<ServiceBinding> bindings)
    : lifetime(ServiceLifetime::Singleton),
      implementationType(implementationInstance.GetType()),
      bindings(std::move(bindings)),
      implementationInstance(std::move(implementationInstance)) {}

}  // namespace Modules::General::Ioc
