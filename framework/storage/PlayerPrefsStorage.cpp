// Key-value storage calls mapped onto the engine's settings store.
#include "framework/storage/PlayerPrefsStorage.h"

#include "engine/storage/PlayerPrefs.h"

namespace Modules::Quarrin::Storage {

// Forwards key-value calls to the engine's static settings store, so no instance has anything to
// set up first. Changes and flushing are separate steps: neither Set nor Remove calls Save, which
// lets a caller group several changes before one write.
bool PlayerPrefsStorage::ContainsKey(const std::string& key) { return Engine::PlayerPrefs::HasKey(key); }

bool PlayerPrefsStorage::Remove(const std::string& key) {
    if (!Engine::PlayerPrefs::HasKey(key)) return false;
    Engine::PlayerPrefs::DeleteKey(key);
    return true;
}

bool PlayerPrefsStorage::TryGetValue(const std::string& key, std::optional<std::string>& value) {
    if (!Engine::PlayerPrefs::HasKey(key)) {
        // Clears whatever the caller's optional held before, so an old value cannot pass for a
        // found one.
        value.reset();
        return false;
    }
    value = Engine::PlayerPrefs::GetString(key);
    return true;
}

void PlayerPrefsStorage::Save() { Engine::PlayerPrefs::Save(); }

std::string PlayerPrefsStorage::Get(const std::string& key) { return Engine::PlayerPrefs::GetString(key); }

void PlayerPrefsStorage::Set(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}

}  // namespace Modules::Quarrin::Storage
