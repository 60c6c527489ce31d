// The Adjust settings asset "XUAdjustSettings": the app token and the event tokens by event name.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::Adjust {

class XUAdjustSettings final : public General::ScriptableSingleton<XUAdjustSettings> {
public:
    struct EventTokenStruct {
        std::string eventName;
        std::string eventToken;
    };

    // Registers the JSON loader of "XUAdjustSettings.json"; a missing or wrongly-typed field keeps its default.
    static void RegisterAsset();

    static std::string AppToken();
    static bool IsDesignedForFamilies();
    static std::string UniversalLinkURLSchemes();
    static std::string UniversalLinkAssociatedDomains();
    // Of the singleton; see Tokens.
    static const std::map<std::string, std::string>& EventTokens();

    // Built once from eventTokenList, also when several threads ask first at once; a repeated name keeps its
    // first token and gives the debug error "[AdjustManager] eventToken with name: <name> already exists!".
    const std::map<std::string, std::string>& Tokens();
    // How many times the map was built; at most 1.
    int TokenBuilds() const { return tokenBuilds; }

    std::string appToken;
    bool isDesignedForFamilies = false;
    std::vector<EventTokenStruct> eventTokenList;
    std::string universalLinkURLSchemes;
    std::string universalLinkAssociatedDomains;

private:
    std::once_flag eventTokensBuilt;
    std::map<std::string, std::string> eventTokens;
    int tokenBuilds = 0;
};

}  // namespace Modules::Adjust
