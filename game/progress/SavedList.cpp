// Reading a saved list's text from the key-value store.
#include "game/progress/SavedList.h"

#include "engine/loop/Debug.h"

namespace SavedListDetail {

void LogUnreadable(const std::string& key) {
    // Saved values are outside input: the engine log shows the fault in every build.
    Engine::Debug::LogWarning("[PlayerDataService] The saved list \"" + key +
                              "\" is unreadable; its default is used until it next changes.");
}

std::optional<nlohmann::json> ReadArray(const std::string& key) {
    const std::string text = Modules::General::CustomPlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        LogUnreadable(key);
        return std::nullopt;
    }
    return document;
}

}  // namespace SavedListDetail
