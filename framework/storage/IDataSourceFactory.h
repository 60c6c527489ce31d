// Builds the default kinds of data source for a model type.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/storage/DataSourceBackupMode.h"
#include "framework/storage/DataSourceUtilities.h"
#include "framework/storage/IDataSource.h"
#include "framework/storage/IFileSystemStorage.h"
#include "framework/storage/IKeyValueStorage.h"
#include "framework/storage/ISerializer.h"
#include "framework/storage/StorageScope.h"

namespace Modules::Quarrin::Storage {

template <class T>
class FileSystemDataSource;
template <class T>
class KeyValueDataSource;

// A model type as a factory sees it: its simple name and how to build each kind of source over it, so a factory
// can be overridden without templates.
struct DataModelKind {
    using FileSourceMaker = std::function<std::shared_ptr<IDataSource>(
        const std::string& identifier, const std::string& path, std::shared_ptr<IFileSystemStorage> storage,
        std::shared_ptr<Serialization::ISerializer> serializer, StorageScope scope, DataSourceBackupMode backupMode)>;
    using KeyValueSourceMaker = std::function<std::shared_ptr<IDataSource>(
        const std::string& identifier, const std::string& key, std::shared_ptr<IKeyValueStorage> storage,
        std::shared_ptr<Serialization::ISerializer> serializer)>;

    std::string name;
    FileSourceMaker makeFileSystemSource;
    KeyValueSourceMaker makeKeyValueSource;

    // Defined in DataSourceFactory.h, which knows both kinds of source.
    template <class T>
    static DataModelKind Of();
};

class IDataSourceFactory {
public:
    virtual ~IDataSourceFactory() = default;

    // A null or empty identifier becomes the model's simple type name.
    virtual std::shared_ptr<IDataSource> CreateDefaultDataSource(const DataModelKind& kind, std::string identifier) = 0;
    virtual std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(const DataModelKind& kind,
                                                                         std::string identifier, std::string key) = 0;
    virtual std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(
        const DataModelKind& kind, std::string identifier, std::string path,
        StorageScope scope = StorageScope::Roaming) = 0;

    // The typed forms; an empty identifier becomes T's simple name (DataSourceFactoryExtensions leaves it out).
    template <class T>
    std::shared_ptr<IDataSourceOf<T>> CreateDefaultDataSource(std::string identifier);
    template <class T>
    std::shared_ptr<IDataSourceOf<T>> CreateDefaultKeyValueDataSource(std::string identifier, std::string key);
    template <class T>
    std::shared_ptr<IDataSourceOf<T>> CreateDefaultFileSystemDataSource(std::string identifier, std::string path,
                                                                        StorageScope scope = StorageScope::Roaming);
};

}  // namespace Modules::Quarrin::Storage
