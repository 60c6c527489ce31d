// Reading the module's settings assets and choosing the store's credentials.
#include "ads/crosspromo/CrossPromoSettings.h"

#include <nlohmann/json.hpp>

#include "ads/crosspromo/InternalSettings.h"
#include "ads/crosspromo/api/ApiClient.h"
#include "core/errors/Exception.h"

namespace CrossPromo {

namespace {

// Turns two JSON assets into settings objects and joins them into a server client. Both loaders go
// through ReadText, which writes a field only when its key holds a text: "version": 3 leaves the
// field alone, while an empty text overwrites it. Loading rejects nothing; CreateApiClient is
// where an empty endpoint or credential is refused.
void ReadText(const nlohmann::json& json, const char* key, std::string& field) {
    auto it = json.find(key);
    if (it != json.end() && it->is_string()) field = it->get<std::string>();
}

void ReadPlatform(const nlohmann::json& json, const char* key, PlatformSettings& field) {
    auto it = json.find(key);
    // An absent or wrongly typed store block keeps both defaults. Inside a block the two
    // credentials are read independently, so one may be set without the other.
    if (it == json.end() || !it->is_object()) return;
    ReadText(*it, "AppId", field.AppId);
    ReadText(*it, "SecretKey", field.SecretKey);
}

}  // namespace

void CrossPromoSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<CrossPromoSettings>(
        [](CrossPromoSettings& settings, const nlohmann::json& json) {
            if (!json.is_object()) return;
            ReadText(json, "version", settings.version);
            auto debug = json.find("isDebug");
            if (debug != json.end() && debug->is_boolean()) settings.isDebug = debug->get<bool>();
            ReadPlatform(json, "androidSettings", settings.androidSettings);
            ReadPlatform(json, "iosSettings", settings.iosSettings);
            ReadPlatform(json, "amazonSettings", settings.amazonSettings);
            ReadPlatform(json, "huaweiSettings", settings.huaweiSettings);
        });
}

void InternalSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<InternalSettings>([](InternalSettings& settings, const nlohmann::json& json) {
        if (json.is_object()) ReadText(json, "endpoint", settings.endpoint);
    });
}

// The chosen block is a copy, so later edits of the source block do not reach it. Once it is
// complete the target is no longer looked at: after a complete GooglePlay choice, a call with
// Amazon still gets that block. An incomplete one is returned all the same and chosen anew on the
// next call.
const PlatformSettings& CrossPromoSettings::Settings(Modules::General::AndroidTarget target) {
    if (platformSettings && platformSettings->IsComplete()) return *platformSettings;
    switch (target) {
        case Modules::General::AndroidTarget::GooglePlay:
            platformSettings = androidSettings;
            break;
        case Modules::General::AndroidTarget::Amazon:
            platformSettings = amazonSettings;
            break;
        case Modules::General::AndroidTarget::Huawei:
            platformSettings = huaweiSettings;
            break;
        default:
            throw Core::NotImplementedException();
    }
    return *platformSettings;
}

std::shared_ptr<ApiClient::IApiClient> CrossPromoSettings::CreateApiClient() {
    const std::string& endpoint = InternalSettings::Instance()->Endpoint();
    // The block is chosen ahead of the endpoint check, so with no complete block kept, an
    // unsupported target throws NotImplementedException even if the endpoint is empty.
    const PlatformSettings& settings = Settings();
    if (endpoint.empty()) throw Core::NullReferenceException("Endpoint is null or empty.");
    if (settings.AppId.empty()) throw Core::NullReferenceException("AppId is null or empty.");
    if (settings.SecretKey.empty()) throw Core::NullReferenceException("SecretKey is null or empty.");
    return ApiClient::V2::ApiClient::Create(endpoint, settings.AppId, settings.SecretKey);
}

}  // namespace CrossPromo
