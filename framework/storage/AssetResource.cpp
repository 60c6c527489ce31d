// Loading of a packaged resource by path.
#include "framework/storage/AssetResource.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "framework/helpers/AsyncOperationExtension.h"

namespace Modules::General {

// Loads one packaged resource by path and keeps it in loadedAsset, whose presence alone decides
// IsLoaded. The constructor fixes the path and display name; ResourcePath derives the engine's
// path on first use and caches it. Load and LoadAsync fill loadedAsset, the getters trigger them
// when it is empty, and Unload empties it so that a later getter loads again.
AssetResource::AssetResource(std::string path) : fullPath(std::move(path)) {
    if (!fullPath.empty()) name = AssetLoading::NameOf(fullPath);
}

const std::string& AssetResource::ResourcePath() {
    if (!resourcePath) {
        std::string after;
        // "Assets/Resources/UI/Icon.png" gives "UI/Icon". A path without the folder keeps its
        // extension, so "UI/Icon.png" is passed on unchanged.
        resourcePath =
            AssetLoading::TextAfter(fullPath, RESOURCE_FOLDER, after) ? AssetLoading::StripExtension(after) : fullPath;
    }
    return *resourcePath;
}

void AssetResource::Load() {
    if (IsLoaded() || ResourcePath().empty()) return;
    loadedAsset = Engine::Resources::Load<Engine::Object>(ResourcePath());
}

void AssetResource::LoadAsync(Callback callback) {
    if (IsLoaded() || ResourcePath().empty()) return;
    auto alive = AliveToken();
    auto request = Engine::Resources::LoadAsync<Engine::Object>(ResourcePath());
    AsyncOperationExtension::StartRoutine(request, [this, alive, request, callback = std::move(callback)] {
        // Tested before any member is touched, since this dangles once the asset has been
        // destroyed.
        if (alive.expired()) return;
        loadedAsset = request->asset();
        // Called even when the request produced no asset; loadedAsset is then empty.
        if (callback) callback();
    });
}

bool AssetResource::Unload() {
    if (!IsLoaded()) return false;
    Engine::Resources::UnloadAsset(loadedAsset);
    loadedAsset.Reset();
    return true;
}

Engine::Ref<Engine::Object> AssetResource::GetAsset() {
    if (!IsLoaded()) Load();
    return loadedAsset;
}

void AssetResource::GetAssetAsync(AssetCallback callback) {
    if (IsLoaded()) {
        if (callback) callback(loadedAsset);
        return;
    }
    // With an empty path LoadAsync returns early and this callback never runs.
    LoadAsync([this, callback = std::move(callback)] {
        if (callback) callback(loadedAsset);
    });
}

Engine::Ref<Engine::Object> AssetResource::GetInstance() {
    if (!IsLoaded()) Load();
    return IsLoaded() ? AssetLoading::CopyOf(loadedAsset) : Engine::Ref<Engine::Object>();
}

void AssetResource::GetInstanceAsync(AssetCallback callback) {
    if (IsLoaded()) {
        if (callback) callback(AssetLoading::CopyOf(loadedAsset));
        return;
    }
    LoadAsync([this, callback = std::move(callback)] {
        // The copy is made at completion, so each pending caller receives its own.
        if (callback) callback(IsLoaded() ? AssetLoading::CopyOf(loadedAsset) : Engine::Ref<Engine::Object>());
    });
}

}  // namespace Modules::General
