// The host's storage service: its data sources, its factory and the root directory of each scope.
#pragma once

#include <memory>
#include <string>

#include "framework/storage/StorageScope.h"

namespace Modules::Quarrin::Storage {

class IDataSourceHub;
class IDataSourceFactory;

class IStorageService {
public:
    virtual ~IStorageService() = default;
    // None until the service runs.
    virtual std::shared_ptr<IDataSourceHub> DataSources() const = 0;
    virtual std::shared_ptr<IDataSourceFactory> DataSourceFactory() const = 0;
    // The absolute root directory of the scope.
    virtual std::string GetScopeLocation(StorageScope scope) = 0;
};

}  // namespace Modules::Quarrin::Storage
