// A serializable link to an asset by editor GUID (or by project path): loads it from the packaged resources or
// from the streaming assets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/Asset.h"

namespace Modules::General {

class AssetLink : public Asset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    using AssetCallback = std::function<void(Engine::Ref<Engine::Object>)>;
    using WWWCallback = std::function<void(std::shared_ptr<Engine::WebRequest>)>;

    AssetLink() = default;
    // The editor's link from an object; in the player the link stays empty.
    explicit AssetLink(const Engine::Ref<Engine::Object>& asset) { SetAsset(asset); }
    // A link by project path rather than GUID.
    explicit AssetLink(std::string path) : fullPath(std::move(path)) {}
    static std::unique_ptr<AssetLink> FromGuid(std::string guid);

    std::string assetGUID;  // set in the editor

    // fullPath when set, else the GUID's path ("" for an unknown GUID). Cached, as are the derived paths.
    const std::string& FullPath();
    // The name without extension of the file the link names.
    const std::string& Name();
    // The resource path (after "Resources/", without extension) or "".
    const std::string& ResourcePath();
    // The streaming-assets path (the engine's path joined with the text after "StreamingAssets/") or "".
    const std::string& StreamingAssetPath();
    bool IsAssetExists() { return !FullPath().empty(); }
    bool IsResource() { return !ResourcePath().empty(); }
    bool IsStreamingAsset() { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const override { return static_cast<bool>(loadedAsset) || loadedWWW != nullptr; }
    void Load() override;
    // Returns at once without calling callback when loaded, or when the link names neither kind of asset.
    void LoadAsync(Callback callback) override;
    // A resource is unloaded through the engine unless it is a scene object (then only released); a request is
    // disposed. False when nothing was loaded.
    bool Unload() override;
    // Does nothing in the player.
    virtual void SetAsset(const Engine::Ref<Engine::Object>& asset) { (void)asset; }

    Engine::Ref<Engine::Object> GetAsset();
    void GetAssetAsync(AssetCallback callback);
    // A new copy of the asset (an instance of a scene object); none when not loadable.
    Engine::Ref<Engine::Object> GetInstance();
    void GetInstanceAsync(AssetCallback callback);
    std::shared_ptr<Engine::WebRequest> GetWWW();
    void GetWWWAsync(WWWCallback callback);

private:
    const std::string& RequestLocation();

    std::optional<std::string> fullPath;
    std::optional<std::string> resourcePath;
    std::optional<std::string> name;
    std::optional<std::string> streamingAssetPath;
    std::optional<std::string> cachedWWWStreamingAssetPath;
    Engine::Ref<Engine::Object> loadedAsset;
    std::shared_ptr<Engine::WebRequest> loadedWWW;
};

}  // namespace Modules::General
