// Path derivation and loading of an asset link.
#include "framework/storage/AssetLink.h"

#include <utility>

#include "engine/loop/Application.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/AsyncOperationExtension.h"
#include "framework/storage/GUIDMapper.h"
#include "framework/storage/PathUtils.h"

namespace Modules::General {

// Resolves a GUID or project path to a packaged resource or a streaming-assets file, then loads
// it. FullPath feeds ResourcePath and StreamingAssetPath, and the latter feeds RequestLocation;
// each is computed on first use and kept, so assetGUID must be set before the first path query. A
// resource lands in loadedAsset and a streaming file in loadedWWW, and either one makes the link
// count as loaded. The getters load on demand and hand out one of the two.
std::unique_ptr<AssetLink> AssetLink::FromGuid(std::string guid) {
    auto link = std::make_unique<AssetLink>();
    link->assetGUID = std::move(guid);
    return link;
}

const std::string& AssetLink::FullPath() {
    if (!fullPath) fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
    return *fullPath;
}

const std::string& AssetLink::ResourcePath() {
    if (!resourcePath) {
        std::string after;
        // "Assets/Resources/UI/Icon.png" gives "UI/Icon". The empty string is cached too and is
        // what makes IsResource false.
        resourcePath = AssetLoading::TextAfter(FullPath(), RESOURCE_FOLDER, after) ? AssetLoading::StripExtension(after)
                                                                                   : std::string();
    }
    return *resourcePath;
}

const std::string& AssetLink::StreamingAssetPath() {
    if (!streamingAssetPath) {
        std::string after;
        // The extension stays, unlike in a resource path, because the request names the actual
        // file.
        streamingAssetPath = AssetLoading::TextAfter(FullPath(), STREAMING_ASSETS_FOLDER, after)
                                 ? PathUtils::AppendPathComponent(Engine::Application::streamingAssetsPath(), after)
                                 : std::string();
    }
    return *streamingAssetPath;
}

const std::string& AssetLink::Name() {
    if (!name) name = AssetLoading::NameOf(FullPath());
    return *name;
}

const std::string& AssetLink::RequestLocation() {
    if (!cachedWWWStreamingAssetPath) cachedWWWStreamingAssetPath = AssetLoading::RequestLocation(StreamingAssetPath());
    return *cachedWWWStreamingAssetPath;
}

void AssetLink::Load() {
    if (IsLoaded()) return;
    // Resources are tested first, so a path containing both folder names loads as a resource. A
    // link that is neither stays unloaded, and the next getter tries again.
    if (IsResource()) {
        loadedAsset = Engine::Resources::Load<Engine::Object>(ResourcePath());
    } else if (IsStreamingAsset()) {
        loadedWWW = AssetLoading::FetchNow(RequestLocation());
    }
}

void AssetLink::LoadAsync(Callback callback) {
    if (IsLoaded()) return;
    // The routine may finish after this link is gone, so the completions test this token before
    // they touch any member.
    auto alive = AliveToken();
    if (IsResource()) {
        auto request = Engine::Resources::LoadAsync<Engine::Object>(ResourcePath());
        AsyncOperationExtension::StartRoutine(request, [this, alive, request, callback = std::move(callback)] {
            if (alive.expired()) return;
            loadedAsset = request->asset();
            if (callback) callback();
        });
    } else if (IsStreamingAsset()) {
        auto request = Engine::WebRequest::Get(RequestLocation());
        request->SendWebRequest();
        AsyncOperationExtension::StartRoutine(request, [this, alive, request, callback = std::move(callback)] {
            if (alive.expired()) {
                // Nobody else will take over the dropped request, so it is disposed here.
                request->Dispose();
                return;
            }
            loadedWWW = AssetLoading::Settle(request);
            // Runs after a failed request as well, with loadedWWW null, so the callback has to
            // check what it got.
            if (callback) callback();
        });
    }
}

bool AssetLink::Unload() {
    if (!IsLoaded()) return false;
    bool unloaded = false;
    if (IsResource()) {
        const bool sceneObject = loadedAsset.As<Engine::GameObject>() || loadedAsset.As<Engine::Component>();
        if (loadedAsset && !sceneObject) Engine::Resources::UnloadAsset(loadedAsset);
        unloaded = true;
    } else if (IsStreamingAsset()) {
        if (loadedWWW) loadedWWW->Dispose();
        unloaded = true;
    }
    // Both holders are emptied whichever kind was loaded, while the cached paths stay, so the link
    // can be loaded again.
    loadedAsset.Reset();
    loadedWWW.reset();
    return unloaded;
}

Engine::Ref<Engine::Object> AssetLink::GetAsset() {
    if (!IsLoaded()) Load();
    // A loaded streaming link holds no object, so this gives an empty reference for it; GetWWW
    // likewise gives null for a loaded resource.
    return IsLoaded() ? loadedAsset : Engine::Ref<Engine::Object>();
}

void AssetLink::GetAssetAsync(AssetCallback callback) {
    if (IsLoaded()) {
        // When already loaded, the callback runs inside this call, before it returns.
        if (callback) callback(loadedAsset);
        return;
    }
    // Capturing this is sound because LoadAsync drops the callback once the link is destroyed. If
    // the link names neither kind of asset, the callback is not called at all.
    LoadAsync([this, callback = std::move(callback)] {
        if (callback) callback(IsLoaded() ? loadedAsset : Engine::Ref<Engine::Object>());
    });
}

Engine::Ref<Engine::Object> AssetLink::GetInstance() {
    if (!IsLoaded()) Load();
    // Each call makes another copy that the link does not track, so Unload leaves earlier copies
    // to their holders.
    return IsLoaded() ? AssetLoading::CopyOf(loadedAsset) : Engine::Ref<Engine::Object>();
}

void AssetLink::GetInstanceAsync(AssetCallback callback) {
    if (IsLoaded()) {
        if (callback) callback(AssetLoading::CopyOf(loadedAsset));
        return;
    }
    LoadAsync([this, callback = std::move(callback)] {
        if (callback) callback(IsLoaded() ? AssetLoading::CopyOf(loadedAsset) : Engine::Ref<Engine::Object>());
    });
}

std::shared_ptr<Engine::WebRequest> AssetLink::GetWWW() {
    if (!IsLoaded()) Load();
    return IsLoaded() ? loadedWWW : nullptr;
}

void AssetLink::GetWWWAsync(WWWCallback callback) {
    if (IsLoaded()) {
        if (callback) callback(loadedWWW);
        return;
    }
    LoadAsync([this, callback = std::move(callback)] {
        if (callback) callback(IsLoaded() ? loadedWWW : nullptr);
    });
}

}  // namespace Modules::General
