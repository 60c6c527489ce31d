// The host plug-in that registers the storage service and makes it a lifecycle handler.
#pragma once

#include <functional>
#include <memory>

#include "framework/host/IAppHost.h"
#include "framework/host/IAppHostBuilder.h"
#include "framework/storage/StorageServiceConfig.h"

namespace Modules::Quarrin::Storage {

class StorageServicePlugin : public Host::IAppHostPlugin {
public:
    explicit StorageServicePlugin(std::shared_ptr<StorageServiceConfig> config) : config(std::move(config)) {}

    Host::AppHostLayer Layer() const override { return Host::AppHostLayer::PostInternal; }
    const std::shared_ptr<StorageServiceConfig>& Config() const { return config; }

    void Setup(Host::IAppHostBuilder&) override {}
    // StorageServiceAndroid as the exclusive singleton IStorageService.
    Core::Task<> ConfigureAsync(Host::IAppHost& appHost) override;
    // The resolved service (InvalidCastException unless a StorageServiceBase) becomes a lifecycle handler at
    // layer PostInternal, order -1000, and runs with this plug-in's config.
    Core::Task<> RunAsync(Host::IAppHost& appHost) override;

private:
    std::shared_ptr<StorageServiceConfig> config;
};

class StorageServicePluginExtension {
public:
    StorageServicePluginExtension() = delete;
    static Host::IAppHostBuilder& AddStorageService(Host::IAppHostBuilder& builder);
    // KeyNotFoundException, and action not called, when the builder has no storage plug-in.
    static Host::IAppHostBuilder& ConfigureStorageService(Host::IAppHostBuilder& builder,
                                                          const std::function<void(StorageServiceConfig&)>& action);
};

}  // namespace Modules::Quarrin::Storage
