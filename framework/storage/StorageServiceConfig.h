// What the storage plug-in hands its service: a hub and a replaceable factory.
#pragma once

#include <memory>

#include "framework/storage/DataSourceFactory.h"
#include "framework/storage/DataSourceHub.h"

namespace Modules::Quarrin::Storage {

// Creates a default hub and factory and shares them by pointer; the factory can be exchanged,
// which has to happen before the service's RunAsync copies both pointers.
class StorageServiceConfig {
public:
    // The factory class needs its Storage:: qualifier because the member function of the same name
    // hides it inside this class.
    StorageServiceConfig()
        : dataSources(std::make_shared<DataSourceHub>()),
          dataSourceFactory(std::make_shared<Storage::DataSourceFactory>()) {}

    const std::shared_ptr<IDataSourceHub>& DataSources() const { return dataSources; }
    const std::shared_ptr<IDataSourceFactory>& DataSourceFactory() const { return dataSourceFactory; }
    void SetDataSourceFactory(std::shared_ptr<IDataSourceFactory> factory) { dataSourceFactory = std::move(factory); }

private:
    std::shared_ptr<IDataSourceHub> dataSources;
    std::shared_ptr<IDataSourceFactory> dataSourceFactory;
};

}  // namespace Modules::Quarrin::Storage
