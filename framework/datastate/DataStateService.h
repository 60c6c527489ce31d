// The data state with persistence: one tree per service, each value mirrored into the key-value store.
#pragma once

#include <memory>

#include "framework/datastate/IDataStateService.h"
#include "framework/initialization/IInitializableService.h"

namespace Modules::General {

class DataStateService : public IDataStateService,
                         public InitializationQueue::IInitializableService,
                         public std::enable_shared_from_this<DataStateService> {
public:
    // Owned by a shared_ptr (as the queue makes it). Becomes the static instance when the container holds no
    // IDataStateService yet; never reports an error.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    void Remove(const std::string& path) override;
    void AddListener(const std::string& valueName, DataState::UpdateCallback callback) override;
    void RemoveListener(const std::string& valueName) override;

    // The set instance; else the hub's IDataStateService; else a new service registered in the hub as a
    // singleton bound to IDataStateService. Main thread only.
    static std::shared_ptr<IDataStateService> Instance();
    static void ResetInstanceForTests();

protected:
    DataState& State() override { return state; }

private:
    DataState state;
    static std::shared_ptr<IDataStateService> instance;
};

BREWDOCK_CLASS(DataStateService, "Modules.General", "DataStateService") {
    type.Implements<IDataStateService>().Constructor<>();
}

}  // namespace Modules::General
