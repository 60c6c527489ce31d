// The application's identity per store target, from the settings asset "TargetSettings".
#pragma once

#include <string>

#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::General {

// Every value comes from the asset; with no asset the getters give the empty defaults of a fresh object.
class TargetSettings final : public ScriptableSingleton<TargetSettings> {
public:
    struct PlatformSettings {
        std::string applicationIdentifier;  // package name
        std::string applicationName;
        std::string applicationCompany;
        std::string engineProjectId;
        std::string versionName;  // the version text compared with the store's
    };

    // Nothing in the program reads these.
    struct InternalPlatformSettings {
        bool shouldUseInternalSettingsForLocalBuild = false;
        std::string applicationIdentifier;
        std::string additionalDefineSymbols;
    };

    // Registers the JSON loader of "TargetSettings.json" ({"$type": "TargetSettings", ...}: fields by their names,
    // blocks as objects; a missing or wrongly-typed field keeps its empty default). Call once at start-up, before
    // the first load.
    static void RegisterAsset();

    static std::string ApplicationStoreIdentifier();
    // The Android block: the store target of the shipped build.
    static std::string ApplicationIdentifier();
    static std::string ApplicationName();
    static std::string ApplicationCompany();
    static std::string EngineProjectId();
    static std::string VersionName();
    static InternalPlatformSettings InternalSettings();

    const PlatformSettings& Settings() const { return androidSettings; }

    // In declaration order, grouped in the editor under "iOS settings", "Android settings", "Amazon settings",
    // "Huawei settings" and "WebGL settings".
    std::string applicationStoreIdentifier;
    InternalPlatformSettings internalSettings;
    PlatformSettings iosSettings;
    PlatformSettings androidSettings;
    PlatformSettings amazonSettings;
    PlatformSettings huaweiSettings;
    PlatformSettings webGlSettings;
};

}  // namespace Modules::General
