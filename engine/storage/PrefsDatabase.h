// The SQLite file under the key-value settings store: loads every row once, writes changed keys in one transaction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Detail {

// The three kinds a setting can hold; the variant index + 1 is the "kind" column. Table prefs: key TEXT PRIMARY KEY,
// kind, int_value (an int, or a float's IEEE-754 bits), real_value (a float, for reading by eye), text_value.
using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

// One change of a flush: a value to store, or nullptr to delete the key.
using PrefChange = std::pair<const std::string*, const PrefValue*>;

class PrefsDatabase {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    // Opens or creates "<directory>/prefs.sqlite" and fills `loaded` with its rows. A file that cannot be used is
    // moved aside as "prefs.sqlite.corrupt-<UTC yyyyMMddTHHmmss>" and replaced by an empty one. Answers nullptr
    // (after logging) only when no file can be used at all; the caller then keeps its settings in memory.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& directory, PrefMap& loaded);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One transaction: all rows deleted first when clearAll, then each change applied. On failure nothing is
    // written, the error is logged and false returned, so the caller keeps its changes for the next flush.
    bool Flush(bool clearAll, const std::vector<PrefChange>& changes);

    const std::filesystem::path& Path() const { return path; }

private:
    PrefsDatabase(std::filesystem::path path, sqlite3* db);
    // Validates the file, creates the table and reads every row; false with `error` set when unusable.
    bool Load(PrefMap& loaded, std::string& error);
    bool Prepare(const char* sql, sqlite3_stmt*& statement, std::string& error);
    bool Run(sqlite3_stmt* statement);
    bool Store(const std::string& key, const PrefValue& value);

    std::filesystem::path path;
    sqlite3* db;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
};

}  // namespace Engine::Detail
