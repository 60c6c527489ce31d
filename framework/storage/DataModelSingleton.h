// One shared, lazily loaded model per model class, kept in the attached host's data sources.
#pragma once

#include <memory>

#include "core/errors/Exception.h"
#include "framework/host/AppHost.h"
#include "framework/storage/DataModel.h"
#include "framework/storage/DataSourceFactory.h"
#include "framework/storage/DataSourceHubExtensions.h"
#include "framework/storage/IStorageService.h"

namespace Modules::Quarrin::Storage {

// T is the model class itself: class Profile : public DataModelSingleton<Profile>. Main thread only.
template <class T>
class DataModelSingleton : public DataModel {
public:
    // Loads through the host's hub, adding a default source when the hub has none for T. Fails with
    // InvalidOperationException while no host is attached.
    static std::shared_ptr<T> Instance() {
        auto& held = Held();
        if (held) return held;
        auto host = Host::AppHost::Instance();
        if (!host) throw Core::InvalidOperationException("No application host is attached.");
        auto service = host->StorageService();
        const std::string identifier = DataSourceUtilities::GetIdentifierFromType<T>();
        auto source = DataSourceHubExtensions::GetDataSource<T>(*service->DataSources(), identifier);
        if (!source) {
            source = service->DataSourceFactory()->template CreateDefaultDataSource<T>(identifier);
            service->DataSources()->Add(source);
        }
        source->Load();
        held = source->TypedDataModel();
        return held;
    }

    // Leaves the hub, saves and closes the source, and forgets the instance; the next Instance loads anew.
    void Close() override {
        if (auto source = DataSource()) {
            if (auto host = Host::AppHost::Instance()) host->StorageService()->DataSources()->Remove(source);
            DataModel::Close();
        }
        Held().reset();
    }

private:
    static std::shared_ptr<T>& Held() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace Modules::Quarrin::Storage
