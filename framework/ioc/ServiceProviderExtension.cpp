// The untyped lookups of ServiceProviderExtension.
#include "framework/ioc/ServiceProviderExtension.h"

namespace Modules::General::Ioc {

// The untyped lookups ask a provider and turn an empty answer into an exception only in the
// required variants. A lookup of many services is an ordinary lookup of a constructed list type,
// so the provider needs no separate entry point for it.
void ServiceProviderExtension::ThrowMissing(const Core::Type* serviceType) {
    throw Core::InvalidOperationException(
        ServiceProviderUtilities::MissingServiceExceptionMessage(ServiceProviderUtilities::DisplayName(serviceType)));
}

Core::Object ServiceProviderExtension::GetRequiredService(IServiceProvider& provider, const Core::Type* serviceType) {
    Core::Object service = provider.GetService(serviceType);
    if (!service) ThrowMissing(serviceType);
    return service;
}

Core::Object ServiceProviderExtension::GetServices(IServiceProvider& provider, const Core::Type* serviceType) {
    // Checked here because the type is about to become a generic argument, before the provider
    // sees it.
    if (!serviceType) throw Core::ArgumentNullException("serviceType");
    // For a service type Foo the provider is asked for IReadOnlyList<Foo>.
    return provider.GetService(Core::KnownTypes::IReadOnlyListOfT()->MakeGenericType({serviceType}));
}

Core::Object ServiceProviderExtension::GetRequiredServices(IServiceProvider& provider, const Core::Type* serviceType) {
    Core::Object services = GetServices(provider, serviceType);
    // Only an absent list fails; its length is not examined.
    if (!services) ThrowMissing(serviceType);
    return services;
}

}  // namespace Modules::General::Ioc
