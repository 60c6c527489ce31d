// The simple reader's second go and the line for a cache nobody can read.
#include "telemetry/analytics/AnalyticsCacheStorage.h"

#include "engine/loop/Debug.h"
#include "framework/helpers/Vaskel/JSONParser.h"
#include "framework/helpers/Vaskel/Json.h"

namespace Modules::Analytics {

// Supports the cache templates with deletion, a lenient second parse and the warning for
// unreadable text. Deletion flushes at once, so a removed list does not return after a restart.
void AnalyticsCacheStorage::Delete(const std::string& key) {
    Engine::PlayerPrefs::DeleteKey(key);
    Engine::PlayerPrefs::Save();
}

std::optional<std::string> AnalyticsCacheStorage::SimpleReaderText(const std::string& text) {
    const Core::Object tree = Vaskel::Json::Deserialize(std::string_view(text), Vaskel::JSONParser::objectType());
    if (!tree) return std::nullopt;
    // Writing the tree out again gives strict JSON, which lets Read retry the same typed
    // deserialization that failed on the raw text.
    return Vaskel::Json::Serialize(tree);
}

void AnalyticsCacheStorage::LogUnreadable(const std::string& key) {
    Engine::Debug::LogWarning("[AnalyticsManager] The stored cache \"" + key +
                              "\" cannot be read; its items are dropped");
}

}  // namespace Modules::Analytics
