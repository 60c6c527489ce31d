// The settings asset "CrossPromoSettings": the debug-log switch and this game's credentials per store.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/crosspromo/ICrossPromoSettings.h"
#include "ads/crosspromo/PlatformSettings.h"
#include "framework/PlatformInfo.h"
#include "framework/helpers/ScriptableSingleton.h"

namespace CrossPromo {

class CrossPromoSettings final : public Modules::General::ScriptableSingleton<CrossPromoSettings>,
                                 public ICrossPromoSettings {
public:
    // Registers the loader of "CrossPromoSettings.json" ({"$type": "CrossPromoSettings", "version", "isDebug",
    // "androidSettings": {"AppId", "SecretKey"}, "iosSettings", "amazonSettings", "huaweiSettings"}); a missing or
    // wrongly-typed field keeps its default.
    static void RegisterAsset();

    bool IsDebug() const { return isDebug; }

    // The block of the build's store target, chosen on first use and kept while it holds both credentials.
    // NotImplementedException for a target other than Google Play, Amazon or Huawei.
    const PlatformSettings& Settings() { return Settings(Modules::General::PlatformInfo::AndroidTarget); }
    const PlatformSettings& Settings(Modules::General::AndroidTarget target);

    // A client on InternalSettings' endpoint with the chosen credentials. NullReferenceException "Endpoint is
    // null or empty.", "AppId is null or empty." or "SecretKey is null or empty.", checked in that order.
    std::shared_ptr<ApiClient::IApiClient> CreateApiClient() override;

    std::string version;
    bool isDebug = false;
    PlatformSettings androidSettings;
    PlatformSettings iosSettings;  // never chosen on this platform
    PlatformSettings amazonSettings;
    PlatformSettings huaweiSettings;

private:
    std::optional<PlatformSettings> platformSettings;
};

}  // namespace CrossPromo
