// The Play Games settings asset "XUGPGSSettings": whether the module is on and its client ids.
#pragma once

#include <string>

#include "framework/helpers/ScriptableSingleton.h"
#include "platform/gpgs/IGpgsSettings.h"

namespace Modules::Gpgs {

class XUGPGSSettings final : public General::ScriptableSingleton<XUGPGSSettings>, public IGpgsSettings {
public:
    static constexpr const char* AssetMenuName = "GpgsSettings";

    // Registers the JSON loader of "XUGPGSSettings.json" ({"$type": "XUGPGSSettings", "isGpgsEnabled": ...,
    // "appId": ..., "webClientId": ...}); a missing or wrongly-typed field keeps its default. Nothing in the game
    // registers it, since no asset is shipped.
    static void RegisterAsset();

    // Set only where the build's store target is Google Play.
    bool IsGpgsEnabled() const override;
    std::string AppId() const override { return appId; }
    std::string WebClientId() const override { return webClientId; }

    bool isGpgsEnabled = false;
    std::string appId;  // read by nothing but AppId
    // Optional fields
    std::string webClientId;
};

}  // namespace Modules::Gpgs
