// The storage service's common part: scope directories under a root, and saving every source on pause.
#pragma once

#include <memory>
#include <string>

#include "core/tasks/Task.h"
#include "core/types/TypeOf.h"
#include "framework/host/IAppLifecycleHandler.h"
#include "framework/storage/IDataSourceFactory.h"
#include "framework/storage/IDataSourceHub.h"
#include "framework/storage/IStorageService.h"
#include "framework/storage/StorageServiceConfig.h"

namespace Modules::Quarrin::Storage {

class StorageServiceBase : public IStorageService, public Host::IAppLifecycleHandler {
public:
    static constexpr const char* RoamingDirectory = "Roaming";
    static constexpr const char* LocalDirectory = "Local";
    static constexpr const char* CacheDirectory = "Cache";

    std::shared_ptr<IDataSourceHub> DataSources() const override { return dataSources; }
    std::shared_ptr<IDataSourceFactory> DataSourceFactory() const override { return dataSourceFactory; }

    void OnAppLaunch() override {}
    void OnAppResume() override {}
    // Saves every data source.
    void OnAppPause() override;
    void OnAppQuit() override {}

    // Takes the config's hub and factory (shared, not copied); already complete.
    virtual Core::Task<> RunAsync(const StorageServiceConfig& config);

protected:
    // rootPath joined with "Roaming", "Local" or "Cache"; NotImplementedException for any other scope.
    static std::string GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope);
    [[noreturn]] static void ThrowUnknownScope(StorageScope scope);

private:
    std::shared_ptr<IDataSourceHub> dataSources;
    std::shared_ptr<IDataSourceFactory> dataSourceFactory;
};

// Answers from the engine's persistent data path; Cache is the temporary cache path itself.
class StorageServiceGeneric : public StorageServiceBase {
public:
    std::string GetScopeLocation(StorageScope scope) override;
};

// Answers from the directories the platform's storage class reports, each asked once and then kept.
class StorageServiceAndroid : public StorageServiceBase {
public:
    // Roaming and Local under the internal storage path; Cache is the cache storage path itself.
    std::string GetScopeLocation(StorageScope scope) override;

private:
    const std::string& InternalStoragePath();
    const std::string& CacheStoragePath();

    std::string internalStoragePath;
    std::string cacheStoragePath;
};

BREWDOCK_INTERFACE(IStorageService, "Modules.Quarrin.Storage", "IStorageService") {}
BREWDOCK_CLASS(StorageServiceBase, "Modules.Quarrin.Storage", "StorageServiceBase") {
    type.Implements<IStorageService>();
}
BREWDOCK_CLASS(StorageServiceGeneric, "Modules.Quarrin.Storage", "StorageServiceGeneric") {
    type.Base<StorageServiceBase>().Constructor<>();
}
BREWDOCK_CLASS(StorageServiceAndroid, "Modules.Quarrin.Storage", "StorageServiceAndroid") {
    type.Base<StorageServiceBase>().Constructor<>();
}

}  // namespace Modules::Quarrin::Storage
