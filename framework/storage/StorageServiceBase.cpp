// Scope directories of the generic and the Android storage services, and saving on pause.
#include "framework/storage/StorageServiceBase.h"

#include <filesystem>

#include "android/java/JavaClass.h"
#include "android/java/JavaVM.h"
#include "android/quarrin/StorageServiceClass.h"
#include "core/errors/Exception.h"
#include "engine/loop/Application.h"

namespace Modules::Quarrin::Storage {

// Turns a storage scope into a root directory and keeps the hub and factory that RunAsync
// receives. The generic service starts from the engine's data paths, the Android one from static
// Java methods whose answers it keeps per instance. Both pass Roaming and Local to a common helper
// that appends a subdirectory, and answer Cache without it. Until RunAsync has run the hub is
// null, and a pause saves nothing.
void StorageServiceBase::OnAppPause() {
    if (dataSources) dataSources->SaveAll();
}

Core::Task<> StorageServiceBase::RunAsync(const StorageServiceConfig& config) {
    // The pointers are copied here, so a factory set on the config later does not reach this
    // service.
    dataSources = config.DataSources();
    dataSourceFactory = config.DataSourceFactory();
    return Core::Task<>::CompletedTask();
}

void StorageServiceBase::ThrowUnknownScope(StorageScope scope) {
    throw Core::NotImplementedException("Unable to determine a root path for storage scope '$" +
                                        StorageScopeName(scope) + "'");
}

std::string StorageServiceBase::GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope) {
    const char* directory = nullptr;
    switch (scope) {
        case StorageScope::Roaming:
            directory = RoamingDirectory;
            break;
        case StorageScope::Local:
            directory = LocalDirectory;
            break;
        case StorageScope::Cache:
            directory = CacheDirectory;
            break;
        default:
            // Does not return, so directory is not null below.
            ThrowUnknownScope(scope);
    }
    // Only builds the path and creates nothing on disk: "/data/files" with Roaming gives
    // "/data/files/Roaming".
    return (std::filesystem::path(rootPath) / directory).string();
}

std::string StorageServiceGeneric::GetScopeLocation(StorageScope scope) {
    if (scope == StorageScope::Cache) return Engine::Application::temporaryCachePath();
    return GetScopeDefaultLocation(Engine::Application::persistentDataPath(), scope);
}

namespace {

std::string CallStoragePathMethod(const char* methodName) {
    // Java calls need a thread attached to the virtual machine, so this precedes the class
    // look-up.
    Android::JavaVM::AttachCurrentThread();
    auto storageClass = Android::JavaClassLoader::FindClass(Android::Quarrin::StorageServiceClassName);
    return storageClass->CallStatic(methodName, {}, "Ljava/lang/String;").AsString().value_or("");
}

}  // namespace

std::string StorageServiceAndroid::GetScopeLocation(StorageScope scope) {
    switch (scope) {
        case StorageScope::Roaming:
        case StorageScope::Local:
            return GetScopeDefaultLocation(InternalStoragePath(), scope);
        case StorageScope::Cache:
            return CacheStoragePath();
        default:
            ThrowUnknownScope(scope);
    }
}

const std::string& StorageServiceAndroid::InternalStoragePath() {
    // Empty stands for not yet known, so an empty answer is not final and Java is asked again on
    // the next call.
    if (internalStoragePath.empty()) internalStoragePath = CallStoragePathMethod("getInternalStoragePath");
    return internalStoragePath;
}

const std::string& StorageServiceAndroid::CacheStoragePath() {
    if (cacheStoragePath.empty()) cacheStoragePath = CallStoragePathMethod("getCacheStoragePath");
    return cacheStoragePath;
}

}  // namespace Modules::Quarrin::Storage
