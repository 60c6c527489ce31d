// Building a host from its parts, and the default builder with the storage plug-in.
#include "framework/host/CommonAppHostBuilder.h"

#include "core/errors/Exception.h"
#include "framework/helpers/EventAggregator.h"
#include "framework/host/AppHost.h"
#include "framework/host/CommonAppHost.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/storage/StorageServicePlugin.h"

namespace Modules::Quarrin::Host {

// Collects the parts of a host and hands them to it in Build. The dispatcher and plug-in hub exist
// from the start, while the container and event aggregator are made on first use, so a caller may
// supply its own instead. Replacing either is refused once the current one is in use, since what
// was registered there would be lost. Build passes on the same objects rather than copies, so the
// builder and its host share them.
CommonAppHostBuilder::CommonAppHostBuilder()
    : appLifecycleDispatcher(std::make_shared<Host::AppLifecycleDispatcher>()),
      plugins(std::make_shared<AppHostPluginsHub>()) {}

std::shared_ptr<General::Ioc::IServiceContainer> CommonAppHostBuilder::ServiceContainer() {
    if (!serviceContainer) {
        serviceContainer = std::make_shared<General::Ioc::ServiceContainer>();
        ownRegistrations = serviceContainer->Count();
    }
    return serviceContainer;
}

IAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(std::shared_ptr<General::Ioc::IServiceContainer> container) {
    // A container counts its own built-in registrations; only registrations beyond those mean it is in use.
    if (ServiceContainer()->Count() > ownRegistrations) {
        throw Core::InvalidOperationException(
            "Failed to change a ServiceContainer implementation because current implementation is already in use. "
            "To avoid this issue you should call SetServiceContainer on top before any other methods of "
            "IAppHostBuilder.");
    }
    serviceContainer = std::move(container);
    // Registrations already in a supplied container join the baseline and do not block another
    // replacement. With none the baseline is 0, and the next ServiceContainer call makes a default
    // container and counts afresh.
    ownRegistrations = serviceContainer ? serviceContainer->Count() : 0;
    return *this;
}

std::shared_ptr<General::Ioc::IEventAggregator> CommonAppHostBuilder::EventAggregator() {
    if (!eventAggregator) eventAggregator = std::make_shared<General::Ioc::EventAggregator>();
    return eventAggregator;
}

IAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<General::Ioc::IEventAggregator> aggregator) {
    // The getter creates a missing aggregator first, so there is one to ask.
    if (EventAggregator()->SubscribersCount() > 0) {
        throw Core::InvalidOperationException(
            "Failed to change a EventAggregator implementation because current implementation is already in use. "
            "To avoid this issue you should call SetEventAggregator on top before any other methods of "
            "IAppHostBuilder.");
    }
    eventAggregator = std::move(aggregator);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) {
    // None is filtered here because the dispatcher would store a descriptor without a handler and
    // dereference it in a walk.
    if (handler) AppLifecycleDispatcherExtensions::Add(*appLifecycleDispatcher, std::move(handler));
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    if (!plugin) return *this;
    // Registered before Setup, so a duplicate class throws without being set up, and Setup can
    // already find the plug-in through GetPlugin.
    plugins->AddPlugin(plugin);
    plugin->Setup(*this);
    return *this;
}

AppHostPluginPtr CommonAppHostBuilder::GetPlugin(std::type_index pluginType) { return plugins->GetPlugin(pluginType); }

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    // Uses the getters, not the fields, so parts nobody asked for are created now.
    return CommonAppHostAndroid::Create(ServiceContainer(), EventAggregator(), appLifecycleDispatcher, plugins);
}

std::shared_ptr<IAppHostBuilder> AppHost::CreateDefault() {
    auto builder = std::make_shared<CommonAppHostBuilder>();
    Storage::StorageServicePluginExtension::AddStorageService(*builder);
    return builder;
}

}  // namespace Modules::Quarrin::Host
