// Reading the target settings asset and its static getters.
#include "framework/helpers/TargetSettings.h"

#include <nlohmann/json.hpp>

namespace Modules::General {

namespace {

// Loads the settings asset from JSON and hands out its values through static getters.
// RegisterAsset installs a loader that fills a settings object field by field, and the helpers
// write a field only when its key exists with the right type, so a partial asset keeps the other
// defaults. Each getter goes through Instance and returns a copy, so RegisterAsset has to run
// before the first of them is called.
void ReadText(const nlohmann::json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

// A block that is absent or not an object leaves all its texts alone. Inside a block each text is
// checked by itself, so one bad entry does not cost the others.
void ReadPlatform(const nlohmann::json& json, const char* key, TargetSettings::PlatformSettings& block) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return;
    ReadText(*it, "applicationIdentifier", block.applicationIdentifier);
    ReadText(*it, "applicationName", block.applicationName);
    ReadText(*it, "applicationCompany", block.applicationCompany);
    ReadText(*it, "engineProjectId", block.engineProjectId);
    ReadText(*it, "versionName", block.versionName);
}

}  // namespace

void TargetSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<TargetSettings>([](TargetSettings& settings, const nlohmann::json& json) {
        if (!json.is_object()) return;
        ReadText(json, "applicationStoreIdentifier", settings.applicationStoreIdentifier);
        if (auto it = json.find("internalSettings"); it != json.end() && it->is_object()) {
            auto flag = it->find("shouldUseInternalSettingsForLocalBuild");
            // The type is tested first because get<bool> throws on anything but a JSON boolean; a
            // 1 or "true" is passed over.
            if (flag != it->end() && flag->is_boolean())
                settings.internalSettings.shouldUseInternalSettingsForLocalBuild = flag->get<bool>();
            ReadText(*it, "applicationIdentifier", settings.internalSettings.applicationIdentifier);
            ReadText(*it, "additionalDefineSymbols", settings.internalSettings.additionalDefineSymbols);
        }
        ReadPlatform(json, "iosSettings", settings.iosSettings);
        ReadPlatform(json, "androidSettings", settings.androidSettings);
        ReadPlatform(json, "amazonSettings", settings.amazonSettings);
        ReadPlatform(json, "huaweiSettings", settings.huaweiSettings);
        ReadPlatform(json, "webGlSettings", settings.webGlSettings);
    });
}

std::string TargetSettings::ApplicationStoreIdentifier() { return Instance()->applicationStoreIdentifier; }
// Settings() picks the block, so this getter and the four after it switch platform together if
// that choice changes.
std::string TargetSettings::ApplicationIdentifier() { return Instance()->Settings().applicationIdentifier; }
std::string TargetSettings::ApplicationName() { return Instance()->Settings().applicationName; }
std::string TargetSettings::ApplicationCompany() { return Instance()->Settings().applicationCompany; }
std::string TargetSettings::EngineProjectId() { return Instance()->Settings().engineProjectId; }
std::string TargetSettings::VersionName() { return Instance()->Settings().versionName; }
TargetSettings::InternalPlatformSettings TargetSettings::InternalSettings() { return Instance()->internalSettings; }

}  // namespace Modules::General
