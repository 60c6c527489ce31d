// A streaming-assets file fetched by web request, named by project path (the text after "StreamingAssets/") or by
// a path taken as it is.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/Asset.h"

namespace Modules::General {

class AssetStreaming : public Asset {
public:
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";
    using WWWCallback = std::function<void(std::shared_ptr<Engine::WebRequest>)>;

    AssetStreaming() = default;
    explicit AssetStreaming(std::string path);

    std::string name;  // the file name without extension; "" for an empty path

    const std::string& FullPath() const { return fullPath; }
    // The engine's streaming-assets path joined with the text after "StreamingAssets/", or the path unchanged.
    const std::string& StreamingAssetPath();

    // True while a finished, successful request is held.
    bool IsLoaded() const override { return loadedWWW != nullptr; }
    void Load() override;
    // Returns at once without calling callback when loaded or without a path; else calls it once the request
    // ends, loaded or not.
    void LoadAsync(Callback callback) override;
    bool Unload() override;

    std::shared_ptr<Engine::WebRequest> GetWWW();
    void GetWWWAsync(WWWCallback callback);

private:
    const std::string& RequestLocation();

    std::string fullPath;
    std::optional<std::string> streamingAssetPath;
    std::optional<std::string> cachedWWWStreamingAssetPath;
    std::shared_ptr<Engine::WebRequest> loadedWWW;
};

}  // namespace Modules::General
