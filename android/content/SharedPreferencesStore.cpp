// The process-wide table of shared-preferences objects, keyed by their file, and the loading of a store's file.
#include "android/content/SharedPreferencesStore.h"

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "android/java/JavaException.h"
#include "android/java/JavaVM.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"

namespace Android {

namespace {

// Hands out one SharedPreferences object per store file, so callers asking for the same name share
// its values in memory. Get checks the request, turns the name into a path and looks it up in the
// table; on a miss LoadFile reads the JSON into a new object. The mutex is held through that read,
// so two threads cannot load the same store twice.
constexpr const char* SecurityException = "java.lang.SecurityException";

struct StoreState {
    std::mutex mutex;
    // By file path; a store without a data directory is keyed by its name alone.
    std::map<std::string, std::shared_ptr<SharedPreferences>> open;
    std::vector<SharedPreferencesStore::Request> requests;
    bool activityAvailable = true;
};

StoreState& State() {
    static StoreState* state = new StoreState();  // never destroyed: a late Java call at exit still finds it
    return *state;
}

// A file that is not a JSON object of strings is kept aside for inspection instead of being overwritten by the
// next commit.
std::map<std::string, std::string> LoadFile(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    std::error_code code;
    // A store that was never written is simply empty: no error is logged and nothing is moved
    // aside.
    if (file.empty() || !std::filesystem::exists(file, code)) return values;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    bool usable = in.is_open();
    if (usable) {
        try {
            const auto document = nlohmann::json::parse(text.str());
            usable = document.is_object();
            for (auto it = document.begin(); usable && it != document.end(); ++it) {
                // One value of another type rejects the whole file: {"a":"1","b":2} gives an empty
                // store, not one holding just a, because the values gathered so far are dropped at
                // the end.
                if (!it.value().is_string()) {
                    usable = false;
                    break;
                }
                values.emplace(it.key(), it.value().get<std::string>());
            }
        } catch (const nlohmann::json::exception&) {
            usable = false;
        }
    }
    if (usable) return values;
    const std::filesystem::path aside = file.string() + ".corrupt";
    // For example, prefs.json becomes prefs.json.corrupt, replacing an earlier file of that name.
    std::filesystem::rename(file, aside, code);
    Engine::Debug::LogError(
        "SharedPreferences: " + file.string() + " is not a readable store; " +
        (code ? "it could not be moved aside (" + code.message() + ")" : "it was moved to " + aside.string()) +
        " and the store starts empty.");
    return {};
}

}  // namespace

std::shared_ptr<SharedPreferences> SharedPreferencesStore::Get(const std::string& name, int32_t mode) {
    JavaVM::RequireAttachedThread();
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    // Without an activity the call is neither recorded nor checked, so even a bad mode or name
    // gives null instead of an exception.
    if (!state.activityAvailable) return nullptr;
    // Recorded ahead of the checks, so refused requests show up in Requests too.
    state.requests.push_back({name, mode});
    if (mode & MODE_WORLD_READABLE) throw JavaException(SecurityException, "MODE_WORLD_READABLE no longer supported");
    if (mode & MODE_WORLD_WRITEABLE) {
        throw JavaException(SecurityException, "MODE_WORLD_WRITEABLE no longer supported");
    }
    // The name becomes part of a file name, and a slash would point into another directory.
    if (name.find('/') != std::string::npos) {
        throw JavaException(IllegalArgumentException, "File " + name + " contains a path separator");
    }
    const std::filesystem::path file = FilePath(name);
    // The leading newline keeps a bare name from matching the path of a store that has a file.
    const std::string key = file.empty() ? "\n" + name : file.string();
    auto found = state.open.find(key);
    // The mode plays no part in the lookup; an open store is returned whatever mode it was first
    // asked with.
    if (found != state.open.end()) return found->second;
    auto preferences = std::make_shared<SharedPreferences>(name, file, LoadFile(file));
    state.open.emplace(key, preferences);
    return preferences;
}

// With the root /data, the name prefs gives /data/shared_prefs/prefs.json. An empty path tells
// LoadFile to read nothing and makes commits that change something fail.
std::filesystem::path SharedPreferencesStore::FilePath(const std::string& name) {
    const std::string& root = Engine::Application::persistentDataPath();
    if (root.empty()) return {};
    return std::filesystem::path(root) / "shared_prefs" / (name + ".json");
}

std::vector<SharedPreferencesStore::Request> SharedPreferencesStore::Requests() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    return state.requests;
}

// Affects later Get calls only; objects already handed out keep working.
void SharedPreferencesStore::SetActivityAvailable(bool available) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    state.activityAvailable = available;
}

void SharedPreferencesStore::SimulateRestartForTests() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    // Drops the table's references, so the next Get reads the file again. An object still held
    // elsewhere lives on with its own values, apart from the new one.
    state.open.clear();
}

// Files on disk stay, so a store opened afterwards under the same path starts with what was last
// written.
void SharedPreferencesStore::ResetForTests() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    state.open.clear();
    state.requests.clear();
    state.activityAvailable = true;
}

}  // namespace Android
