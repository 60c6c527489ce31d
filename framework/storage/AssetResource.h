// An asset in the packaged resources, named by project path (the text after "Resources/") or by resource path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/Asset.h"

namespace Modules::General {

class AssetResource : public Asset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
    using AssetCallback = std::function<void(Engine::Ref<Engine::Object>)>;

    AssetResource() = default;
    explicit AssetResource(std::string path);

    std::string name;  // the file name without extension; "" for an empty path

    const std::string& FullPath() const { return fullPath; }  // "" when unset
    // The text after "Resources/" without extension; a path without "Resources/" is used as it is.
    const std::string& ResourcePath();

    bool IsLoaded() const override { return static_cast<bool>(loadedAsset); }
    void Load() override;
    // Returns at once without calling callback when loaded or without a path.
    void LoadAsync(Callback callback) override;
    // Unloads the held asset through the engine whatever it is; false when nothing was loaded.
    bool Unload() override;

    Engine::Ref<Engine::Object> GetAsset();
    void GetAssetAsync(AssetCallback callback);
    Engine::Ref<Engine::Object> GetInstance();
    void GetInstanceAsync(AssetCallback callback);

private:
    std::string fullPath;
    std::optional<std::string> resourcePath;
    Engine::Ref<Engine::Object> loadedAsset;
};

}  // namespace Modules::General
