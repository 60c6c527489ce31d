// The engine's key-value settings store: writes are seen at once in memory and reach the disk only on Save().
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Every saved value of the game sits here: string keys (UTF-8) holding one int, float or string each.
// Thread-safe: worker tasks may read and write settings while the main thread saves.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Loads "<directory>/prefs.sqlite", creating it when missing. A file that cannot be read is moved aside as
    // "prefs.sqlite.corrupt-<UTC yyyyMMddTHHmmss>", logged, and the store starts empty. Values set before the
    // first Open stay on top of what is loaded. Opening another directory saves the current one first.
    static void Open(const std::string& directory);
    // Saves and detaches from the file; the store is then empty and in memory only (as before any Open).
    static void Close();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);  // default when absent or not an int
    static void SetInt(const std::string& key, int32_t value);                // replaces a value of any kind
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);  // any kind
    static void DeleteKey(const std::string& key);
    static void DeleteAll();  // every key; the file's rows go on the next Save
    // Writes the changes since the last Save in one transaction. Without an open file (never opened, or the file
    // unusable) it does nothing; a failed write is logged and retried by the next Save.
    static void Save();

    // Tests: the process dies now. Unsaved changes are lost; the store reloads from the open file.
    static void SimulateKillForTests();
};

}  // namespace Engine
