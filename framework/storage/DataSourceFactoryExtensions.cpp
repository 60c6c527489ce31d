// Passes no identifier, so the factory names each source after its model class.
#include "framework/storage/DataSourceFactoryExtensions.h"

namespace Modules::Quarrin::Storage {

// Forwards each call to the factory's virtual method of the same name, with an empty string as the
// identifier. The fallback to the kind's name happens in the factory, so an IDataSourceFactory
// used here has to accept an empty identifier. These functions know the model only as a
// DataModelKind, and the header's templates add the type around them.
std::shared_ptr<IDataSource> DataSourceFactoryExtensions::CreateDefaultDataSource(IDataSourceFactory& factory,
                                                                                  const DataModelKind& kind) {
    return factory.CreateDefaultDataSource(kind, std::string());
}

std::shared_ptr<IDataSource> DataSourceFactoryExtensions::CreateDefaultKeyValueDataSource(IDataSourceFactory& factory,
                                                                                          const DataModelKind& kind,
                                                                                          std::string key) {
    return factory.CreateDefaultKeyValueDataSource(kind, std::string(), std::move(key));
}

// With DataSourceFactory, two sources made here for one model class share an identifier even when
// their paths differ, so one DataSourceHub cannot hold both.
std::shared_ptr<IDataSource> DataSourceFactoryExtensions::CreateDefaultFileSystemDataSource(IDataSourceFactory& factory,
                                                                                            const DataModelKind& kind,
                                                                                            std::string path,
                                                                                            StorageScope scope) {
    return factory.CreateDefaultFileSystemDataSource(kind, std::string(), std::move(path), scope);
}

}  // namespace Modules::Quarrin::Storage
