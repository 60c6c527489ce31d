// Context.getSharedPreferences for the application: one SharedPreferences object per name for the life of the
// process, loaded from "<persistent data path>/shared_prefs/<name>.json" on first use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "android/content/SharedPreferences.h"

namespace Android {

class SharedPreferencesStore {
public:
    SharedPreferencesStore() = delete;

    // The platform's Context modes.
    static constexpr int32_t MODE_PRIVATE = 0;
    static constexpr int32_t MODE_WORLD_READABLE = 1;
    static constexpr int32_t MODE_WORLD_WRITEABLE = 2;
    static constexpr int32_t MODE_MULTI_PROCESS = 4;

    // getSharedPreferences(name, mode) on the current activity. Needs an attached thread. nullptr while no activity
    // is published (SetActivityAvailable). The world-readable and world-writeable modes throw
    // JavaException("java.lang.SecurityException", "MODE_WORLD_READABLE no longer supported") (or WRITEABLE), a
    // name with '/' throws JavaException(IllegalArgumentException, "File <name> contains a path separator").
    // A file that cannot be read as a store is moved aside to "<file>.corrupt", logged as an engine error, and the
    // store starts empty.
    static std::shared_ptr<SharedPreferences> Get(const std::string& name, int32_t mode);

    // Where the store of that name is written; empty while the engine has no persistent data path.
    static std::filesystem::path FilePath(const std::string& name);

    struct Request {
        std::string name;
        int32_t mode = 0;
    };
    // Every Get that reached an activity, in order.
    static std::vector<Request> Requests();

    // The device state the stand-in cannot see for itself: whether the player has published its current activity
    // (true from the start).
    static void SetActivityAvailable(bool available);

    // The process died and started again: the in-memory stores are forgotten, so the next Get reads the files.
    static void SimulateRestartForTests();
    // A restart, plus no recorded requests and the activity available again.
    static void ResetForTests();
};

}  // namespace Android
