// The data state with persistence.
#include "framework/datastate/DataStateService.h"

#include "framework/ioc/ServiceProviderExtension.h"
#include "framework/ioc/Services.h"

namespace Modules::General {

// Keeps one shared service for the process and passes removals and listener calls on to its value
// tree. The shared object is set either by startup or by the first Instance call, whichever comes
// first, and later Instance calls return it directly.
std::shared_ptr<IDataStateService> DataStateService::instance;

// Completion is reported whether or not this object becomes the shared one.
void DataStateService::InitializeService(std::shared_ptr<Ioc::IServiceContainer> container,
                                         CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    // An object made earlier by Instance() stays the one every module shares.
    if (!container || !Ioc::ServiceProviderExtension::GetService<IDataStateService>(*container))
        instance = weak_from_this().lock();
    if (onCompleteCallback) onCompleteCallback();
}

void DataStateService::Remove(const std::string& path) {
    // Both copies must go: with the key left in the store, the next Get would miss in the tree and
    // bring the old value back.
    Engine::PlayerPrefs::DeleteKey(path);
    state.Remove(path);
}

void DataStateService::AddListener(const std::string& valueName, DataState::UpdateCallback callback) {
    state.AddListener(valueName, std::move(callback));
}

void DataStateService::RemoveListener(const std::string& valueName) { state.RemoveListener(valueName); }

std::shared_ptr<IDataStateService> DataStateService::Instance() {
    if (instance) return instance;
    instance = Services::GetService<IDataStateService>();
    if (instance) return instance;
    instance = std::make_shared<DataStateService>();
    // Registers the very object just cached, so lookups through the hub and through Instance share
    // one tree.
    Services::CreateServiceSingleton<IDataStateService, IDataStateService>(instance);
    return instance;
}

// Drops only the static reference; a hub registration is not touched here.
void DataStateService::ResetInstanceForTests() { instance.reset(); }

}  // namespace Modules::General
