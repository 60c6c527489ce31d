// IStorage over the engine's key-value store.
#include "framework/storage/AndroidPlayerPrefsStorage.h"

#include "engine/storage/PlayerPrefs.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace Modules::General {

// Loads and removals go through CustomPlayerPrefs while saves go straight to Engine::PlayerPrefs,
// so any change to how the wrapper treats keys or values must still match what Save writes.
std::string AndroidPlayerPrefsStorage::Load(const std::string& key) { return CustomPlayerPrefs::GetString(key); }
void AndroidPlayerPrefsStorage::Save(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}
void AndroidPlayerPrefsStorage::Remove(const std::string& key) { CustomPlayerPrefs::DeleteKey(key); }

}  // namespace Modules::General
