// Fetching of a streaming-assets file by web request.
#include "framework/storage/AssetStreaming.h"

#include <utility>

#include "engine/loop/Application.h"
#include "framework/helpers/AsyncOperationExtension.h"
#include "framework/storage/PathUtils.h"

namespace Modules::General {

// Fetches one streaming-assets file by web request and keeps the finished request in loadedWWW.
// The path given to the constructor passes through StreamingAssetPath and then RequestLocation,
// both cached on first use. Load blocks in FetchNow, while LoadAsync settles the request on
// completion; either way a failed request leaves loadedWWW null, so the next getter sends a new
// one.
AssetStreaming::AssetStreaming(std::string path) : fullPath(std::move(path)) {
    if (!fullPath.empty()) name = AssetLoading::NameOf(fullPath);
}

const std::string& AssetStreaming::StreamingAssetPath() {
    if (!streamingAssetPath) {
        std::string after;
        // "Assets/StreamingAssets/data/a.json" has "data/a.json" joined to the engine's folder. A
        // path without the folder name is used whole.
        streamingAssetPath = AssetLoading::TextAfter(fullPath, STREAMING_ASSETS_FOLDER, after)
                                 ? PathUtils::AppendPathComponent(Engine::Application::streamingAssetsPath(), after)
                                 : fullPath;
    }
    return *streamingAssetPath;
}

const std::string& AssetStreaming::RequestLocation() {
    if (!cachedWWWStreamingAssetPath) cachedWWWStreamingAssetPath = AssetLoading::RequestLocation(StreamingAssetPath());
    return *cachedWWWStreamingAssetPath;
}

void AssetStreaming::Load() {
    if (IsLoaded() || RequestLocation().empty()) return;
    loadedWWW = AssetLoading::FetchNow(RequestLocation());
}

void AssetStreaming::LoadAsync(Callback callback) {
    if (IsLoaded() || RequestLocation().empty()) return;
    auto alive = AliveToken();
    auto request = Engine::WebRequest::Get(RequestLocation());
    request->SendWebRequest();
    AsyncOperationExtension::StartRoutine(request, [this, alive, request, callback = std::move(callback)] {
        // Only the captured request may be used on this branch, because this no longer exists;
        // disposing it here releases what no one will collect.
        if (alive.expired()) {
            request->Dispose();
            return;
        }
        // Stored before the callback runs, so the callback can already read the result through
        // GetWWW.
        loadedWWW = AssetLoading::Settle(request);
        if (callback) callback();
    });
}

bool AssetStreaming::Unload() {
    if (!IsLoaded()) return false;
    // Disposal comes first because reset only drops this reference. Anyone still holding the
    // pointer from GetWWW is left with a disposed request.
    loadedWWW->Dispose();
    loadedWWW.reset();
    return true;
}

std::shared_ptr<Engine::WebRequest> AssetStreaming::GetWWW() {
    if (!IsLoaded()) Load();
    return loadedWWW;
}

void AssetStreaming::GetWWWAsync(WWWCallback callback) {
    if (IsLoaded()) {
        if (callback) callback(loadedWWW);
        return;
    }
    LoadAsync([this, callback = std::move(callback)] {
        // Passes null after a failed request.
        if (callback) callback(loadedWWW);
    });
}

}  // namespace Modules::General
