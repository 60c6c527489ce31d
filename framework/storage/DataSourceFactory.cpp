// The default sources: which storage and which serializer each kind stands on.
#include "framework/storage/DataSourceFactory.h"

#include "framework/storage/BsonBinarySerializer.h"
#include "framework/storage/CommonFileSystemStorage.h"
#include "framework/storage/JsonTextSerializer.h"
#include "framework/storage/PlayerPrefsStorage.h"

namespace Modules::Quarrin::Storage {

// Builds sources without knowing the model's C++ type: each method picks a storage and a
// serializer and hands them to one of the two maker functions inside the kind. The plain default
// only works out a path and goes on through the file-system method, so a change to the settings
// there reaches both. Every call creates its own storage and serializer objects, and adding the
// result to a hub is left to the caller.
std::shared_ptr<IDataSource> DataSourceFactory::CreateDefaultDataSource(const DataModelKind& kind,
                                                                        std::string identifier) {
    if (identifier.empty()) identifier = kind.name;
    // Comes after the fallback, so an empty identifier with a kind named Profile gives
    // Profile.dat, and before the next line moves identifier away.
    std::string path = DataSourceUtilities::GetPathFromIdentifier(identifier);
    return CreateDefaultFileSystemDataSource(kind, std::move(identifier), std::move(path), StorageScope::Roaming);
}

std::shared_ptr<IDataSource> DataSourceFactory::CreateDefaultKeyValueDataSource(const DataModelKind& kind,
                                                                                std::string identifier,
                                                                                std::string key) {
    if (identifier.empty()) identifier = kind.name;
    return kind.makeKeyValueSource(identifier, key, std::make_shared<PlayerPrefsStorage>(),
                                   std::make_shared<Serialization::JsonTextSerializer>());
}

std::shared_ptr<IDataSource> DataSourceFactory::CreateDefaultFileSystemDataSource(const DataModelKind& kind,
                                                                                  std::string identifier,
                                                                                  std::string path,
                                                                                  StorageScope scope) {
    // Only the identifier falls back to the kind's name; the path is passed on as given, even when
    // empty.
    if (identifier.empty()) identifier = kind.name;
    return kind.makeFileSystemSource(identifier, path, std::make_shared<CommonFileSystemStorage>(),
                                     std::make_shared<Serialization::BsonBinarySerializer>(), scope,
                                     DataSourceBackupMode::KeepPreviousCopy);
}

}  // namespace Modules::Quarrin::Storage
