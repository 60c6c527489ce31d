// The application host as the storage layer and plug-ins see it.
#pragma once

#include <memory>

#include "core/tasks/Task.h"
#include "framework/host/IAppLifecycleHandler.h"

namespace Modules::General::Ioc {
class IServiceContainer;
class IEventAggregator;
}  // namespace Modules::General::Ioc

namespace Modules::Quarrin::Storage {
class IStorageService;
}  // namespace Modules::Quarrin::Storage

namespace Modules::Quarrin::Host {

class IAppHost {
public:
    virtual ~IAppHost() = default;
    virtual std::shared_ptr<General::Ioc::IServiceContainer> ServiceContainer() const = 0;
    virtual std::shared_ptr<General::Ioc::IEventAggregator> EventAggregator() const = 0;
    virtual IAppLifecycleDispatcher& AppLifecycleDispatcher() = 0;
    // The required IStorageService of the container, resolved on first use.
    virtual std::shared_ptr<Storage::IStorageService> StorageService() = 0;
    virtual Core::Task<> RunAsync() = 0;
};

class IAppHostBuilder;

class IAppHostPlugin {
public:
    virtual ~IAppHostPlugin() = default;
    virtual AppHostLayer Layer() const = 0;
    virtual void Setup(IAppHostBuilder& appHostBuilder) = 0;
    virtual Core::Task<> ConfigureAsync(IAppHost& appHost) = 0;
    virtual Core::Task<> RunAsync(IAppHost& appHost) = 0;
};

}  // namespace Modules::Quarrin::Host
