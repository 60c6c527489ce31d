// Strings kept in the Android shared-preferences file "persistent_storage", apart from the engine's settings
// store; the install identifier and install date live here.
#pragma once

#include <memory>
#include <string>

namespace Android {
class SharedPreferences;
}

namespace Modules::Quarrin::Storage {

// Keeps nothing between calls: every call asks the current activity for the preferences afresh.
class PersistentStorage {
public:
    PersistentStorage() = delete;

    static constexpr const char* SharedPreferencesFileName = "persistent_storage";

    // Stores and commits; the commit's answer, false when no preferences could be obtained. Failures of the
    // platform calls after that reach the caller.
    static bool Set(const std::string& key, const std::string& value);
    // The stored string; "" when absent, when no preferences could be obtained, or when reading fails.
    static std::string Get(const std::string& key);
    // Removes and commits; the commit's answer (true for an absent key too, nothing having changed), false when no
    // preferences could be obtained.
    static bool Remove(const std::string& key);

private:
    // getSharedPreferences("persistent_storage", private mode) on the current activity; nullptr without one.
    static std::shared_ptr<Android::SharedPreferences> GetSharedPreferences();
};

}  // namespace Modules::Quarrin::Storage
