// Typed lookups over any provider: what a service uses to fetch its dependencies from the container it was given.
#pragma once

#include <memory>

#include "framework/ioc/IServiceProvider.h"

namespace Modules::General::Ioc {

class ServiceProviderExtension {
public:
    ServiceProviderExtension() = delete;

    // The service bound to T seen as a T; null when absent or not a T. Never fails for a missing service.
    template <class T>
    static std::shared_ptr<T> GetService(IServiceProvider& provider) {
        return provider.Resolve<T>();
    }
    // InvalidOperationException "There is no service of type '{0}'." (display name) when absent.
    static Core::Object GetRequiredService(IServiceProvider& provider, const Core::Type* serviceType);
    // Also fails when the service is not a T.
    template <class T>
    static std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
        return provider.ResolveRequired<T>();
    }
    // The IReadOnlyList<serviceType> lookup: an array of everything bound to serviceType, or absent.
    static Core::Object GetServices(IServiceProvider& provider, const Core::Type* serviceType);
    template <class T>
    static Core::IReadOnlyList<std::shared_ptr<T>> GetServices(IServiceProvider& provider) {
        return provider.ResolveAll<T>();
    }
    // As GetServices; absent fails with the missing-service message naming the element type.
    static Core::Object GetRequiredServices(IServiceProvider& provider, const Core::Type* serviceType);
    template <class T>
    static Core::IReadOnlyList<std::shared_ptr<T>> GetRequiredServices(IServiceProvider& provider) {
        auto services = provider.ResolveAll<T>();
        if (!services) ThrowMissing(Core::TypeOf<T>());
        return services;
    }

private:
    [[noreturn]] static void ThrowMissing(const Core::Type* serviceType);
};

}  // namespace Modules::General::Ioc
