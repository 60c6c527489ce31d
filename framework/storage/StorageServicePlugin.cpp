// Registering, placing and running the storage service in a host.
#include "framework/storage/StorageServicePlugin.h"

#include "core/errors/Exception.h"
#include "framework/host/AppLifecycleDispatcher.h"
#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "framework/storage/StorageServiceBase.h"

namespace Modules::Quarrin::Storage {

// Brings the storage service into a host in two phases: configuring registers the Android
// implementation, and running resolves it, adds it to the lifecycle dispatcher and passes it the
// config. The extension functions come earlier, on the builder: one adds the plug-in with a fresh
// config, the other lets a caller alter that same config in place.
Core::Task<> StorageServicePlugin::ConfigureAsync(Host::IAppHost& appHost) {
    General::Ioc::ServiceDescriptorExtensions::AddSingletonService<StorageServiceAndroid, IStorageService>(
        *appHost.ServiceContainer(), General::Ioc::ServiceBindingOptions::Exclusive);
    return Core::Task<>::CompletedTask();
}

Core::Task<> StorageServicePlugin::RunAsync(Host::IAppHost& appHost) {
    auto service =
        General::Ioc::ServiceProviderExtension::GetRequiredService<IStorageService>(*appHost.ServiceContainer());
    // The container answers by interface, while RunAsync and the lifecycle methods belong to the
    // base class, so the cast is needed for both steps below.
    auto base = std::dynamic_pointer_cast<StorageServiceBase>(service);
    if (!base) throw Core::InvalidCastException();
    Host::AppLifecycleDispatcherExtensions::Add(appHost.AppLifecycleDispatcher(), base,
                                                Host::AppHostLayer::PostInternal, -1000);
    return base->RunAsync(*config);
}

Host::IAppHostBuilder& StorageServicePluginExtension::AddStorageService(Host::IAppHostBuilder& builder) {
    builder.AddPlugin(std::make_shared<StorageServicePlugin>(std::make_shared<StorageServiceConfig>()));
    return builder;
}

Host::IAppHostBuilder& StorageServicePluginExtension::ConfigureStorageService(
    Host::IAppHostBuilder& builder, const std::function<void(StorageServiceConfig&)>& action) {
    // AddStorageService has to come first on the same builder.
    auto plugin = builder.GetPlugin<StorageServicePlugin>();
    if (action) action(*plugin->Config());
    return builder;
}

}  // namespace Modules::Quarrin::Storage
