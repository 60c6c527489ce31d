// The default factory: BSON files with a backup copy, and JSON text in the engine's settings store.
#pragma once

#include <memory>
#include <string>

#include "framework/storage/FileSystemDataSource.h"
#include "framework/storage/IDataSourceFactory.h"
#include "framework/storage/KeyValueDataSource.h"

namespace Modules::Quarrin::Storage {

// Carries a model type through virtual functions, which cannot be templates. Of<T> packs the name
// of T and two maker functions into a plain DataModelKind, the virtual Create methods work with
// that value alone, and the typed templates cast the returned IDataSource back to
// IDataSourceOf<T>. A factory can so build a source for a model class it never names. The template
// bodies need the full source classes, so code that calls the typed forms has to include this
// header.
template <class T>
DataModelKind DataModelKind::Of() {
    DataModelKind kind;
    kind.name = DataSourceUtilities::GetIdentifierFromType<T>();
    // The maker captures nothing, since T is fixed when Of<T> is instantiated; the kind can
    // therefore be copied and kept after this call returns.
    kind.makeFileSystemSource = [](const std::string& identifier, const std::string& path,
                                   std::shared_ptr<IFileSystemStorage> storage,
                                   std::shared_ptr<Serialization::ISerializer> serializer, StorageScope scope,
                                   DataSourceBackupMode backupMode) -> std::shared_ptr<IDataSource> {
        // make_shared matters here: a source links its loaded model back through weak_from_this,
        // which stays empty for an object that no shared_ptr owns.
        return std::make_shared<FileSystemDataSource<T>>(identifier, path, std::move(storage), std::move(serializer),
                                                         scope, backupMode);
    };
    kind.makeKeyValueSource =
        [](const std::string& identifier, const std::string& key, std::shared_ptr<IKeyValueStorage> storage,
           std::shared_ptr<Serialization::ISerializer> serializer) -> std::shared_ptr<IDataSource> {
        return std::make_shared<KeyValueDataSource<T>>(identifier, key, std::move(storage), std::move(serializer));
    };
    return kind;
}

// The inner call has a DataModelKind as its first argument and so reaches the virtual overload,
// where the overriding factory decides on storage and serializer. An empty identifier passes
// through unchanged for that factory to replace.
template <class T>
std::shared_ptr<IDataSourceOf<T>> IDataSourceFactory::CreateDefaultDataSource(std::string identifier) {
    return std::dynamic_pointer_cast<IDataSourceOf<T>>(
        CreateDefaultDataSource(DataModelKind::Of<T>(), std::move(identifier)));
}

// The cast back yields null, not an exception, when the factory returns null or a source of
// another model class.
template <class T>
std::shared_ptr<IDataSourceOf<T>> IDataSourceFactory::CreateDefaultKeyValueDataSource(std::string identifier,
                                                                                      std::string key) {
    return std::dynamic_pointer_cast<IDataSourceOf<T>>(
        CreateDefaultKeyValueDataSource(DataModelKind::Of<T>(), std::move(identifier), std::move(key)));
}

template <class T>
std::shared_ptr<IDataSourceOf<T>> IDataSourceFactory::CreateDefaultFileSystemDataSource(std::string identifier,
                                                                                        std::string path,
                                                                                        StorageScope scope) {
    return std::dynamic_pointer_cast<IDataSourceOf<T>>(
        CreateDefaultFileSystemDataSource(DataModelKind::Of<T>(), std::move(identifier), std::move(path), scope));
}

// The using declarations below are needed because the overrides share their names with the base's
// typed templates and would otherwise hide them; without them, a typed call on a DataSourceFactory
// object would not compile.
class DataSourceFactory : public IDataSourceFactory {
public:
    using IDataSourceFactory::CreateDefaultDataSource;
    using IDataSourceFactory::CreateDefaultFileSystemDataSource;
    using IDataSourceFactory::CreateDefaultKeyValueDataSource;

    // CreateDefaultFileSystemDataSource(identifier, identifier + ".dat", Roaming).
    std::shared_ptr<IDataSource> CreateDefaultDataSource(const DataModelKind& kind, std::string identifier) override;
    // A new PlayerPrefsStorage and a new JsonTextSerializer.
    std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(const DataModelKind& kind, std::string identifier,
                                                                 std::string key) override;
    // A new CommonFileSystemStorage, a new BsonBinarySerializer, KeepPreviousCopy.
    std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(const DataModelKind& kind, std::string identifier,
                                                                   std::string path,
                                                                   StorageScope scope = StorageScope::Roaming) override;
};

}  // namespace Modules::Quarrin::Storage
