// The factory's typed forms without an identifier: the source is named after the model class.
#pragma once

#include <memory>
#include <string>

#include "framework/storage/DataSourceFactory.h"

namespace Modules::Quarrin::Storage {

// Works in three steps: a public template turns T into a DataModelKind, a private untyped function
// calls the factory with it, and Typed casts the result back to IDataSourceOf<T>. The class keeps
// no state and uses the factory only during the call. The new source is not put in a hub, so a
// caller who wants to look it up later has to add it.
class DataSourceFactoryExtensions {
public:
    DataSourceFactoryExtensions() = delete;

    // The file T's simple name + ".dat" under Roaming, with the factory's defaults.
    template <class T>
    static std::shared_ptr<IDataSourceOf<T>> CreateDefaultDataSource(IDataSourceFactory& factory) {
        // Passing a kind as well selects the private overload below, since the public template
        // takes the factory alone.
        return Typed<T>(CreateDefaultDataSource(factory, DataModelKind::Of<T>()));
    }
    template <class T>
    static std::shared_ptr<IDataSourceOf<T>> CreateDefaultKeyValueDataSource(IDataSourceFactory& factory,
                                                                             std::string key) {
        return Typed<T>(CreateDefaultKeyValueDataSource(factory, DataModelKind::Of<T>(), std::move(key)));
    }
    template <class T>
    static std::shared_ptr<IDataSourceOf<T>> CreateDefaultFileSystemDataSource(
        IDataSourceFactory& factory, std::string path, StorageScope scope = StorageScope::Roaming) {
        return Typed<T>(CreateDefaultFileSystemDataSource(factory, DataModelKind::Of<T>(), std::move(path), scope));
    }

private:
    // The untyped calls, each with an empty identifier.
    static std::shared_ptr<IDataSource> CreateDefaultDataSource(IDataSourceFactory& factory, const DataModelKind& kind);
    static std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(IDataSourceFactory& factory,
                                                                        const DataModelKind& kind, std::string key);
    // Has no default scope, unlike the public template, which has already settled on one by the
    // time it calls this.
    static std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(IDataSourceFactory& factory,
                                                                          const DataModelKind& kind, std::string path,
                                                                          StorageScope scope);

    // A null source, or one that is not an IDataSourceOf<T>, comes out as null. Callers should
    // test the result, as no exception marks the mismatch here, while DataSourceHubExtensions
    // throws for it.
    template <class T>
    static std::shared_ptr<IDataSourceOf<T>> Typed(std::shared_ptr<IDataSource> source) {
        return std::dynamic_pointer_cast<IDataSourceOf<T>>(std::move(source));
    }
};

}  // namespace Modules::Quarrin::Storage
