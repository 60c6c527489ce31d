// Collects a host's container, handlers and plug-ins before Build.
#pragma once

#include <memory>

#include "framework/host/AppHostPluginsHub.h"
#include "framework/host/IAppHost.h"

namespace Modules::Quarrin::Host {

class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;
    virtual std::shared_ptr<General::Ioc::IServiceContainer> ServiceContainer() = 0;
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<General::Ioc::IServiceContainer> serviceContainer) = 0;
    virtual IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler) = 0;
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> appHostPlugin) = 0;
    // KeyNotFoundException when no plug-in of exactly that class was added.
    virtual AppHostPluginPtr GetPlugin(std::type_index pluginType) = 0;
    template <class T>
    std::shared_ptr<T> GetPlugin() {
        return std::dynamic_pointer_cast<T>(GetPlugin(typeid(T)));
    }
    virtual std::shared_ptr<IAppHost> Build() = 0;
};

}  // namespace Modules::Quarrin::Host
