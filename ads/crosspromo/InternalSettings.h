// The settings asset "InternalSettings": the base URL of the cross-promotion server.
#pragma once

#include <string>

#include "framework/helpers/ScriptableSingleton.h"

namespace CrossPromo {

class InternalSettings final : public Modules::General::ScriptableSingleton<InternalSettings> {
public:
    // Loopback where nothing listens, so a build without its asset sends nothing off the machine.
    static constexpr const char* DefaultEndpoint = "http://127.0.0.1:9/api";

    // Registers the loader of "InternalSettings.json" ({"$type": "InternalSettings", "endpoint": ...}); a missing
    // or wrongly-typed field keeps its default.
    static void RegisterAsset();

    const std::string& Endpoint() const { return endpoint; }

    std::string endpoint = DefaultEndpoint;
};

}  // namespace CrossPromo
