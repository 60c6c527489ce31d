// Loading of the GUID map: file or web request, then the compact JSON reader.
#include "framework/storage/GUIDMapper.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/web/WebRequest.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/storage/PathUtils.h"

namespace Modules::General {

// Empty both before parsing and after a failed load; isParse tells the two apart.
Vaskel::StringMap GUIDMapper::guidMap;
// Means that loading was attempted, not that it succeeded.
bool GUIDMapper::isParse = false;

// Answers false when nothing could be read and leaves text unchanged then. An empty file still
// answers true with an empty text, so judging the content is left to Parse.
bool GUIDMapper::ReadText(const std::string& path, std::string& text) {
    // Searched for anywhere in the path, not just at its start, because a packaged location puts
    // another scheme before it.
    if (path.find(PathUtils::WWW_FILE_PREFIX) != std::string::npos) {
        auto request = Engine::WebRequest::Get(path);
        request->SendWebRequest();
        while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (request->result() != Engine::WebRequest::Result::Success) return false;
        auto* handler = request->downloadHandler();
        text = handler ? handler->text() : std::string();
        request->Dispose();
        return true;
    }
    std::error_code error;
    // The error_code form answers false for a missing or unreachable path where the other overload
    // could throw; a folder is turned down as well.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Each return past the first check sets isParse, so a missing or malformed file is logged once and
// not read again on every lookup. There is no lock around the shared state.
void GUIDMapper::Parse() {
    if (isParse) return;
    const auto started = std::chrono::steady_clock::now();
    const std::string path = PathUtils::AppendPathComponent(Engine::Application::streamingAssetsPath(), GUIDS_FILE);

    std::string text;
    if (!ReadText(path, text)) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
        isParse = true;
        return;
    }
    // A malformed file is bad outside input: the map stays empty rather than failing the start-up.
    try {
        guidMap = Vaskel::JsonConvert::DeserializeObject<Vaskel::StringMap>(text);
    } catch (const std::exception& error) {
        CustomDebug::LogError("GUIDMapper.Error can't parse file : " + path + " : " + error.what());
        // Guarantees an empty map whatever the failed attempt left behind.
        guidMap = Vaskel::StringMap();
        isParse = true;
        return;
    }

    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char milliseconds[64];
    std::snprintf(milliseconds, sizeof milliseconds, "%.10f", elapsed);
    CustomDebug::Log("GUIDMapper.Parse by : " + std::string(milliseconds) + " milliseconds for " +
                     std::to_string(guidMap.Count()));
    isParse = true;
}

// Does nothing when an earlier lookup has already loaded the map.
void GUIDMapper::RuntimeInitialize() {
    if (!isParse) Parse();
}

void GUIDMapper::RegisterEngineStartHooks() {
    Engine::EngineHooks::AddStartHook("GUIDMapper.RuntimeInitialize", &GUIDMapper::RuntimeInitialize);
}

// Parses on demand, so it also works before the start hook has run. An unknown guid is logged and
// gives "", the same answer as after a failed load.
std::string GUIDMapper::GUIDToAssetPath(std::string_view guid) {
    if (!isParse) Parse();
    std::string path;
    if (!guidMap.TryGetValue(std::string(guid), path)) {
        CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + std::string(guid));
        return "";
    }
    return path;
}

// Clearing isParse along with the map makes the next lookup read the file again.
void GUIDMapper::ResetForTests() {
    guidMap = Vaskel::StringMap();
    isParse = false;
}

}  // namespace Modules::General
