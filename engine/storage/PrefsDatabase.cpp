// The SQLite file under the key-value settings store; every key and value reaches SQL as a bound parameter.
#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <ctime>
#include <limits>
#include <system_error>

#include "core/time/Clock.h"
#include "engine/loop/Debug.h"

namespace Engine::Detail {

namespace {

// Keeps the settings map in one SQLite table and moves an unusable file out of the way instead of
// overwriting it. Open creates the directory, opens the file and calls Load, which checks it,
// reads its rows into the caller's map and prepares the statements that Flush reuses. Flush runs
// those statements through Run and Store inside one transaction. The object owns the connection
// and its statements. It takes no lock of its own; PlayerPrefs calls it while holding the store's
// mutex.
constexpr int64_t TicksPerSecond = 10000000;
constexpr int64_t UnixEpochTicks = 621355968000000000;

// The companion files SQLite may keep beside the database; they belong to it and move with it.
constexpr const char* CompanionSuffixes[] = {"-journal", "-wal", "-shm"};

std::string UtcStamp() {
    int64_t ticks = Core::Clock().UtcNowTicks();
    // Ticks are rebased to the Unix epoch and cut to whole seconds: UnixEpochTicks + 10000000
    // gives second 1, which formats as 19700101T000001.
    std::time_t seconds = static_cast<std::time_t>((ticks - UnixEpochTicks) / TicksPerSecond);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

// SQLite leaves a null handle when it cannot allocate the connection, so null is reported as a
// memory shortage. The message is copied because SQLite may overwrite its own buffer on the next
// call.
std::string SqliteError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Renames the unusable file (and its journal) out of the way, never over an earlier copy; true when the original
// name is free afterwards.
bool MoveAside(const std::filesystem::path& path, std::filesystem::path& aside) {
    std::string base = path.string() + ".corrupt-" + UtcStamp();
    aside = base;
    std::error_code ec;
    // Stamps have a resolution of one second, so a second copy in the same second takes the suffix
    // -2, the next one -3, and so on.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    // A failed rename matters only while the file is still there; if it has vanished meanwhile,
    // the name is free anyway.
    if (ec && std::filesystem::exists(path)) return false;
    // A journal left under the old name could be taken for the journal of the new, empty database.
    // Failures here are ignored and do not change the result.
    for (const char* suffix : CompanionSuffixes) {
        std::filesystem::path companion = path.string() + suffix;
        std::error_code ignored;
        if (std::filesystem::exists(companion, ignored))
            std::filesystem::rename(companion, aside.string() + suffix, ignored);
    }
    return true;
}

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // The bind call takes an int length, so a longer text is refused before the cast could
    // overflow.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    // Passing the size keeps embedded zero bytes, and SQLITE_TRANSIENT makes SQLite copy the text,
    // so the caller's string need not outlive the call.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size, because the fetch may convert the value and the byte
    // count must describe the converted form. SQL NULL yields an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

// A row that does not hold what its kind promises is dropped alone; the rest of the file stays usable.
bool ReadRow(sqlite3_stmt* row, std::string& key, PrefValue& value, std::string& problem) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        problem = "a row without a text key";
        return false;
    }
    key = ColumnText(row, 0);
    int64_t kind = sqlite3_column_int64(row, 1);
    // Kinds 1, 2 and 3 keep their value in columns 2, 3 and 4, hence 1 + kind. An unknown kind
    // falls back to column 2 just to keep the index valid; the switch then rejects it.
    int valueType = sqlite3_column_type(row, 1 + static_cast<int>(kind > 0 && kind < 4 ? kind : 1));
    switch (kind) {
        case 1: {
            int64_t number = sqlite3_column_int64(row, 2);
            // SQLite integers are 64 bits wide, so the range is checked before narrowing:
            // 2147483648 is rejected, not wrapped. The break leads to the shared message below the
            // switch.
            if (valueType != SQLITE_INTEGER || number < std::numeric_limits<int32_t>::min() ||
                number > std::numeric_limits<int32_t>::max())
                break;
            value = static_cast<int32_t>(number);
            return true;
        }
        case 2:
            // The bit pattern is what counts (SQLite keeps neither -0 nor NaN as a REAL); the REAL beside it
            // is for people reading the file, and a row holding only that is accepted too.
            if (sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
                int64_t bits = sqlite3_column_int64(row, 2);
                // Only values that fit in 32 bits can be a float's pattern; 1065353216, for
                // example, becomes 1.0f.
                if (bits < 0 || bits > std::numeric_limits<uint32_t>::max()) break;
                value = std::bit_cast<float>(static_cast<uint32_t>(bits));
                return true;
            }
            if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) break;
            value = static_cast<float>(sqlite3_column_double(row, 3));
            return true;
        case 3:
            if (valueType != SQLITE_TEXT) break;
            value = ColumnText(row, 4);
            return true;
        default:
            problem = "the key '" + key + "' has the unknown kind " + std::to_string(kind);
            return false;
    }
    problem = "the key '" + key + "' does not hold a value of its kind " + std::to_string(kind);
    return false;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& directory, PrefMap& loaded) {
    loaded.clear();
    std::filesystem::path path = directory / FileName;
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: cannot create the directory '" + directory.string() + "' (" + ec.message() +
                        "); settings are kept in memory only.");
        return nullptr;
    }

    // The first pass tries the file as it stands; a second pass happens only after that file was
    // moved aside, and then creates a fresh one. A failure on the second pass moves nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::string error;
        if (code == SQLITE_OK) {
            // From here the object owns db. When Load fails, it is destroyed at the end of this
            // block, which closes the file before MoveAside renames it.
            std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(path, db));
            if (database->Load(loaded, error)) return database;
            // The low byte is the primary result code, so extended variants match the tests below:
            // 517 & 0xff is 5, SQLITE_BUSY.
            code = sqlite3_errcode(db) & 0xff;
        } else {
            error = SqliteError(db);
            // A failed open can still leave a handle that must be closed, and closing null does
            // nothing. The message has to be read first.
            sqlite3_close(db);
        }
        // Load may have added rows before it failed; they must not mix with an empty store.
        loaded.clear();

        // A file that is only locked or met a memory shortage is not damaged; it is left where it is.
        bool transient = code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM;
        std::filesystem::path aside;
        if (attempt == 0 && !transient && std::filesystem::exists(path, ec) && MoveAside(path, aside)) {
            Debug::LogError("PlayerPrefs: the settings file '" + path.string() + "' cannot be read (" + error +
                            "); it was moved to '" + aside.string() + "' and the settings start empty.");
            continue;
        }
        // Never write over a file that may still hold the player's progress.
        Debug::LogError("PlayerPrefs: the settings file '" + path.string() + "' cannot be used (" + error +
                        "); settings are kept in memory only.");
        return nullptr;
    }
    return nullptr;
}

PrefsDatabase::PrefsDatabase(std::filesystem::path path, sqlite3* db) : path(std::move(path)), db(db) {}

PrefsDatabase::~PrefsDatabase() {
    // Statements go before the connection, since sqlite3_close refuses to close while any remain.
    // Those never prepared are null, which finalize accepts, so a half-finished Load cleans up
    // too.
    for (sqlite3_stmt* statement : {begin, commit, rollback, upsert, remove, removeAll}) sqlite3_finalize(statement);
    sqlite3_close(db);
}

bool PrefsDatabase::Prepare(const char* sql, sqlite3_stmt*& statement, std::string& error) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) return true;
    error = SqliteError(db);
    return false;
}

bool PrefsDatabase::Load(PrefMap& loaded, std::string& error) {
    // Set before the first query, so that a lock held elsewhere is waited on for up to two seconds
    // before SQLite reports busy.
    sqlite3_busy_timeout(db, 2000);
    // A damaged page may lie where the full read below never looks (an index), so check the whole file first.
    sqlite3_stmt* check = nullptr;
    if (!Prepare("PRAGMA quick_check", check, error)) return false;
    int code = sqlite3_step(check);
    // The verdict is copied out before finalize invalidates the column. A healthy file gives the
    // single row "ok"; other text, or a failed step, becomes the error.
    std::string verdict = code == SQLITE_ROW ? ColumnText(check, 0) : SqliteError(db);
    sqlite3_finalize(check);
    if (verdict != "ok") {
        error = verdict;
        return false;
    }

    if (sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                     "int_value INTEGER, real_value REAL, text_value TEXT)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = SqliteError(db);
        return false;
    }

    sqlite3_stmt* select = nullptr;
    if (!Prepare("SELECT key, kind, int_value, real_value, text_value FROM prefs", select, error)) return false;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key;
        PrefValue value;
        std::string problem;
        if (ReadRow(select, key, value, problem))
            loaded.insert_or_assign(std::move(key), std::move(value));
        else
            Debug::LogError("PlayerPrefs: ignoring a stored setting in '" + path.string() + "': " + problem + ".");
    }
    sqlite3_finalize(select);
    // The loop also ends on a read error, so only SQLITE_DONE proves that the whole table was
    // read.
    if (code != SQLITE_DONE) {
        error = SqliteError(db);
        return false;
    }

    // These name the prefs table, so they can be prepared only once it exists. BEGIN IMMEDIATE
    // takes the write lock at the start, so a competing writer shows up before any change is made.
    return Prepare("BEGIN IMMEDIATE", begin, error) && Prepare("COMMIT", commit, error) &&
           Prepare("ROLLBACK", rollback, error) &&
           Prepare(
               "INSERT OR REPLACE INTO prefs (key, kind, int_value, real_value, text_value) "
               "VALUES (?1, ?2, ?3, ?4, ?5)",
               upsert, error) &&
           Prepare("DELETE FROM prefs WHERE key = ?1", remove, error) && Prepare("DELETE FROM prefs", removeAll, error);
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    // Reset makes the statement reusable and clearing sets its parameters to NULL. Without the
    // clearing, an int stored after a string would carry the old text in its row.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

bool PrefsDatabase::Store(const std::string& key, const PrefValue& value) {
    if (!BindText(upsert, 1, key)) return false;
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()) + 1);
    bool bound = true;
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        // Bound as 64 bits because the unsigned pattern may exceed an int: -0.0f is 2147483648.
        sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(*real));
        sqlite3_bind_double(upsert, 4, static_cast<double>(*real));
    } else {
        bound = BindText(upsert, 5, std::get<std::string>(value));
    }
    if (!bound) {
        // Run is skipped on this path, so the values already bound are cleared here.
        sqlite3_clear_bindings(upsert);
        return false;
    }
    return Run(upsert);
}

bool PrefsDatabase::Flush(bool clearAll, const std::vector<PrefChange>& changes) {
    bool ok = Run(begin);
    // Must precede the changes, or it would delete the rows they have just stored.
    if (ok && clearAll) ok = Run(removeAll);
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        const auto& [key, value] = *it;
        if (value)
            ok = Store(*key, *value);
        else
            ok = BindText(remove, 1, *key) && Run(remove);
    }
    if (ok) ok = Run(commit);
    if (ok) return true;

    // Read before the rollback, which would replace the connection's message.
    std::string error = SqliteError(db);
    // Autocommit is off only inside an open transaction. BEGIN may have failed, or SQLite may have
    // rolled back by itself, and then there is nothing to undo.
    if (!sqlite3_get_autocommit(db)) Run(rollback);
    Debug::LogError("PlayerPrefs: cannot save the settings to '" + path.string() + "' (" + error +
                    "); the changes stay in memory until the next save.");
    return false;
}

}  // namespace Engine::Detail
