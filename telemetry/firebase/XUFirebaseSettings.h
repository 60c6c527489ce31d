// The Firebase settings asset "XUFirebaseSettings"; only the installation-id retry delay is read here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::Firebase {

class XUFirebaseSettings final : public General::ScriptableSingleton<XUFirebaseSettings> {
public:
    struct RemoteConfigDefaultValue {
        std::string key;
        std::string value;
        std::string description;
    };

    // Registers the JSON loader of "XUFirebaseSettings.json"; a missing or wrongly-typed field keeps its default.
    static void RegisterAsset();

    std::int64_t cacheExpiration = 3600;  // seconds; data of the remote-configuration placeholder
    std::vector<RemoteConfigDefaultValue> defaultValues;
    int firebaseIdFetchRetryDelay = 250;  // milliseconds between looks at a pending installation id
    std::string firebaseMessagingTopic = "default";
};

}  // namespace Modules::Firebase
