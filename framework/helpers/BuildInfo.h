// The build's compile-time flags and the build-information map the build pipeline may package as a resource.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

// Set by the build: 1 for the debug build, 0 (or undefined) for the shipped one.
#ifndef BREWDOCK_DEBUG_BUILD
#define BREWDOCK_DEBUG_BUILD 0
#endif

namespace Modules::General {

class BuildInfo {
public:
    BuildInfo() = delete;

    using Dictionary = std::map<std::string, std::string>;

    // False in the shipped build: the debug log, the debug overlay and the assertions are then silent.
    static constexpr bool IsDebugBuild = BREWDOCK_DEBUG_BUILD != 0;
    static constexpr bool IsUaBuild = false;
    static constexpr bool IsChinaBuild = false;

    static constexpr std::string_view BuildNumberKey = "BuildNumber";
    static constexpr std::string_view BranchKey = "GitBranch";
    static constexpr std::string_view GitCommitHashKey = "GitCommitHash";
    static constexpr std::string_view BuildInfoFileResourcePath = "jenkins_build_info";

    // The map read from the text resource "jenkins_build_info" (a JSON object of strings) on first use, then
    // kept for the process; empty when the resource is missing. The first use loads through the engine's
    // resources, which belong to the main thread; afterwards any thread may read the map, which never changes.
    static std::shared_ptr<const Dictionary> BuildInfoDictionary();
    // The map's value for key; "" when the key (or the whole resource) is missing.
    static std::string GetInfoByKey(std::string_view key);

    // Forgets the cached map so the next use reads the resource again.
    static void ResetForTests();
};

}  // namespace Modules::General
