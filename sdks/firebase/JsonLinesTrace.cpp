// Appending one JSON line under the trace's lock.
#include "sdks/firebase/JsonLinesTrace.h"

#include <filesystem>
#include <fstream>

#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"

namespace Sdks {

// Appends each JSON value as one line to a file whose folder is looked up anew on each call.
std::string JsonLinesTrace::Path() const {
    const std::string& folder = Engine::Application::persistentDataPath();
    if (folder.empty()) return "";
    return (std::filesystem::path(folder) / fileName).string();
}

void JsonLinesTrace::Append(const nlohmann::json& line) {
    // With the replace handler, text that isn't valid UTF-8 gets a replacement character instead
    // of making dump throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard guard(lock);
    if (failed) return;
    const std::string path = Path();
    // Doesn't set failed, so lines are written once a folder becomes known.
    if (path.empty()) return;
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) {
        failed = true;
        Engine::Debug::LogWarning("SDK trace " + path + " cannot be written; calls are kept in memory only");
    }
}

void JsonLinesTrace::ResetForTests() {
    std::lock_guard guard(lock);
    failed = false;
}

}  // namespace Sdks
