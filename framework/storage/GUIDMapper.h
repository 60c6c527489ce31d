// Editor asset GUID -> project path, from the build's "guids" file among the streaming assets; loaded once.
#pragma once

#include <string>
#include <string_view>

#include "framework/helpers/Vaskel/JsonConvert.h"

namespace Modules::General {

// Main thread. A failed load is not retried: every lookup then gives "".
class GUIDMapper {
public:
    GUIDMapper() = delete;

    static constexpr std::string_view GUIDS_FILE = "guids";

    // Reads the map unless it has been read (or given up on). A "file://" location (the jar-prefixed package on
    // Android) is fetched by web request, waited for on the calling thread.
    static void Parse();
    // The engine start hook: Parse unless parsed.
    static void RuntimeInitialize();
    // Adds RuntimeInitialize to the engine's start hooks, so the map is read before the first scene.
    static void RegisterEngineStartHooks();
    // The project path of guid, "" when unknown (parsing first when needed).
    static std::string GUIDToAssetPath(std::string_view guid);

    static bool isParsed() { return isParse; }
    static std::size_t Count() { return guidMap.Count(); }
    static void ResetForTests();

private:
    static bool ReadText(const std::string& path, std::string& text);

    static Vaskel::StringMap guidMap;
    static bool isParse;
};

}  // namespace Modules::General
