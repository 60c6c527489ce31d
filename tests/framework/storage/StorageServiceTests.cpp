/*
 * Checks where storage scopes live on disk and how models get saved there. The generic and the
 * Android service map a scope to a folder, the latter by asking a Java class for its base paths.
 * RunAsync hands the service the data sources of a config, and OnAppPause then saves them. A
 * singleton model builds on this: its first use registers a data source with the running service,
 * and closing it writes the file and removes the source again. Application paths have to be set
 * before a service is asked for a location.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "android/java/JavaClass.h"
#include "android/quarrin/StorageServiceClass.h"
#include "framework/storage/DataModelSingleton.h"
#include "framework/storage/InMemoryKeyValueStorage.h"
#include "framework/storage/JsonTextSerializer.h"
#include "framework/storage/KeyValueDataSource.h"
#include "framework/storage/StorageServiceBase.h"
#include "tests/framework/storage/DataSourceTestSupport.h"

using namespace Modules::Quarrin::Storage;
namespace fs = std::filesystem;

TEST(StorageServiceGeneric, ScopeLocations) {
    DataSourceTests::TempDirectory directory;
    Engine::Application::SetPersistentDataPath((directory / "data").string());
    Engine::Application::SetTemporaryCachePath((directory / "cache").string());
    StorageServiceGeneric service;
    // Roaming and Local are subfolders of the persistent path, while Cache is the temporary path
    // itself with no folder added.
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Roaming), (directory / "data" / "Roaming").string());
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Local), (directory / "data" / "Local").string());
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Cache), (directory / "cache").string());
    try {
        service.GetScopeLocation(StorageScope::Undefined);
        // Ends the test if no exception came; the catch below would otherwise be skipped without
        // notice.
        FAIL();
    } catch (const Core::NotImplementedException& error) {
        EXPECT_EQ(error.Message(), "Unable to determine a root path for storage scope '$Undefined'");
    }
}

TEST(StorageServiceAndroid, CacheIsThePathItselfAndEachPathIsAskedOnce) {
    DataSourceTests::TempDirectory directory;
    Engine::Application::SetPersistentDataPath((directory / "data").string());
    Engine::Application::SetTemporaryCachePath((directory / "cache").string());
    // The Java class has to be defined before Lookup can find it and before the service calls its
    // methods.
    Android::Quarrin::DefineStorageServiceClass();
    auto javaClass = Android::JavaClassLoader::Lookup(Android::Quarrin::StorageServiceClassName);
    StorageServiceAndroid service;
    // The base path reported on Android has its own "quarrin" folder, and the scope folders lie
    // below that.
    const fs::path internal = directory / "data" / "quarrin";
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Roaming), (internal / "Roaming").string());
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Local), (internal / "Local").string());
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Cache), (directory / "cache" / "quarrin").string());
    // The test never creates this folder itself, so it appeared while the path was being asked
    // for.
    EXPECT_TRUE(fs::is_directory(internal));
    // Roaming and Local were both resolved, yet there is one call: they share a base path that the
    // service keeps after the first answer.
    EXPECT_EQ(javaClass->Calls("getInternalStoragePath").size(), 1u);
    EXPECT_EQ(javaClass->Calls("getCacheStoragePath").size(), 1u);
    EXPECT_THROW(service.GetScopeLocation(static_cast<StorageScope>(9)), Core::NotImplementedException);
}

TEST(StorageServiceBase, PauseSavesEveryDataSourceOfTheConfig) {
    StorageServiceConfig config;
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    auto source = std::make_shared<KeyValueDataSource<DataSourceTests::Profile>>(
        "k", storage, std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>());
    config.DataSources()->Add(source);
    StorageServiceGeneric service;
    // Until RunAsync there is no collection at all, so OnAppPause has to cope with null as well as
    // with an empty one.
    EXPECT_EQ(service.DataSources(), nullptr);
    service.OnAppPause();  // nothing to save yet
    EXPECT_TRUE(service.RunAsync(config).IsCompletedSuccessfully());
    // The service uses the config's own collection and not a copy, so sources added to the config
    // later are seen too.
    EXPECT_EQ(service.DataSources(), config.DataSources());
    EXPECT_EQ(service.DataSourceFactory(), config.DataSourceFactory());
    // Gives the source a model to save. The test never writes "k" itself, so finding the key
    // afterwards shows that the pause stored it.
    source->Load();
    service.OnAppPause();
    EXPECT_TRUE(storage->ContainsKey("k"));
}

namespace {
// Passes itself to its base as the template argument, which lets Instance() return a Wallet and
// keep one instance for this type.
struct Wallet : Modules::Quarrin::Storage::DataModelSingleton<Wallet> {
    int coins = 0;
};
void to_json(Modules::Quarrin::Serialization::Json& node, const Wallet& value) { node = {{"coins", value.coins}}; }
void from_json(const Modules::Quarrin::Serialization::Json& node, Wallet& value) {
    node.at("coins").get_to(value.coins);
}
// Registers the type by name and links it to DataModel. The same name appears below as the data
// source's key and as the stem of the file.
BREWDOCK_CLASS(Wallet, "StorageServiceTests", "Wallet") { type.Base<Modules::Quarrin::Storage::DataModel>(); }
}  // namespace

TEST(DataModelSingleton, LoadsOnceThroughTheHostHubAndReloadsAfterClose) {
    // Declared first and so destroyed last, after the wallets that depend on its storage.
    DataSourceTests::AttachedStorage attached;
    auto service = std::dynamic_pointer_cast<StorageServiceBase>(attached.host->StorageService());
    StorageServiceConfig config;
    service->RunAsync(config);
    auto wallet = Wallet::Instance();
    EXPECT_EQ(Wallet::Instance(), wallet);
    EXPECT_TRUE(config.DataSources()->Contains("Wallet"));
    wallet->coins = 12;
    // No explicit save precedes this: Close itself writes the 12 coins to Wallet.dat and takes the
    // source out of the collection.
    wallet->Close();
    EXPECT_FALSE(config.DataSources()->Contains("Wallet"));
    EXPECT_TRUE(fs::exists(attached.Roaming() / "Wallet.dat"));
    auto reloaded = Wallet::Instance();
    // The old pointer is still held, so its address cannot have been reused and a different
    // address means a new object.
    EXPECT_NE(reloaded, wallet);
    EXPECT_EQ(reloaded->coins, 12);
    // Closed again so that no instance bound to this test's storage remains for a later test.
    reloaded->Close();
}
