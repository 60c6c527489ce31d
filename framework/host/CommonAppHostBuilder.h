// The default host builder: a container and an event aggregator made on first use, shared with the host it builds.
#pragma once

#include <memory>

#include "framework/host/AppHostPluginsHub.h"
#include "framework/host/AppLifecycleDispatcher.h"
#include "framework/host/IAppHostBuilder.h"

namespace Modules::Quarrin::Host {

class CommonAppHostBuilder : public IAppHostBuilder {
public:
    CommonAppHostBuilder();

    std::shared_ptr<General::Ioc::IServiceContainer> ServiceContainer() override;
    // Only while the current container holds no registration; else InvalidOperationException.
    IAppHostBuilder& SetServiceContainer(std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer) override;
    // Layer Application, order 0; none is ignored.
    IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler) override;
    // Registers the plug-in, then calls its Setup with this builder; none is ignored.
    IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> appHostPlugin) override;
    AppHostPluginPtr GetPlugin(std::type_index pluginType) override;
    using IAppHostBuilder::GetPlugin;
    // A CommonAppHostAndroid over this builder's parts.
    std::shared_ptr<IAppHost> Build() override;

    std::shared_ptr<General::Ioc::IEventAggregator> EventAggregator();
    // Only while the current aggregator has no subscriber; else InvalidOperationException.
    IAppHostBuilder& SetEventAggregator(std::shared_ptr<General::Ioc::IEventAggregator> aggregator);

protected:
    std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer;
    std::shared_ptr<General::Ioc::IEventAggregator> eventAggregator;
    std::shared_ptr<AppLifecycleDispatcher> appLifecycleDispatcher;
    std::shared_ptr<AppHostPluginsHub> plugins;

private:
    int ownRegistrations = 0;
};

}  // namespace Modules::Quarrin::Host
