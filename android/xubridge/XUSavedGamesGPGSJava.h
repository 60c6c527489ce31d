// The library's class com.xubridge.XUSocialGPGS.XUSavedGamesGPGS: the saved game's text kept in a file under the
// persistent data path, answered through the two callbacks native code registers, plus its driver.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "android/java/JavaValue.h"

namespace Android::XUBridge {

// The text survives a restart of the Java side (Android::Runtime::ResetForTests, then Install): a save writes a
// temporary sibling and renames it over the file. Without a persistent data path it is kept in memory only.
class XUSavedGamesGPGSJava {
public:
    static constexpr const char* ClassName = "com.xubridge.XUSocialGPGS.XUSavedGamesGPGS";

    // Loads the class with fresh state (no callbacks, saves succeed, loads answer the stored text); the file
    // is kept.
    static void Define();

    // "<persistent data path>/XUSavedGamesGPGS/game_progress.json"; empty without a data path.
    static std::filesystem::path StorageFile();
    // The stored text, nullopt when nothing is stored.
    static std::optional<std::string> StoredText();
    // A failed save stores nothing and answers false.
    static void SetSaveResult(bool success);
    // What a load answers instead of the stored text; nullopt goes back to the stored text ("" when none).
    static void SetLoadReply(std::optional<std::string> text);
    // The callbacks registered last, or nullptr.
    static std::shared_ptr<JavaObject> SaveCallback();
    static std::shared_ptr<JavaObject> LoadCallback();
    // Sends a load reply with this text without waiting for it (held like any reply while replies are held);
    // false when no load callback is registered.
    static bool PostLoadReply(std::string text);
};

}  // namespace Android::XUBridge
