// Each operation is one round of Android calls on freshly fetched preferences, then one debug line.
#include "framework/storage/PersistentStorage.h"

#include "android/content/SharedPreferences.h"
#include "android/content/SharedPreferencesStore.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Quarrin::Storage {

namespace {

// Reads, writes and deletes strings in one private Android preferences file and reports the
// outcome through the return value. Changes go through an editor and count once commit has
// answered; a null preferences pointer skips the platform calls and leaves the starting result,
// false or the empty string. Get turns an exception into an empty string, while Set and Remove let
// it pass to the caller, and their debug line is then not written.
const char* ResultText(bool result) { return result ? "True" : "False"; }

}  // namespace

std::shared_ptr<Android::SharedPreferences> PersistentStorage::GetSharedPreferences() {
    return Android::SharedPreferencesStore::Get(SharedPreferencesFileName,
                                                Android::SharedPreferencesStore::MODE_PRIVATE);
}

bool PersistentStorage::Set(const std::string& key, const std::string& value) {
    bool result = false;
    if (auto preferences = GetSharedPreferences()) {
        auto editor = preferences->edit();
        // putString only stages the change in the editor; without the commit below nothing would
        // be stored.
        editor->putString(key, value);
        result = editor->commit();
    }
    General::CustomDebug::Log(std::string("Persistent Storage: Set with result ") + ResultText(result) + " for key " +
                              key + " and value " + value);
    return result;
}

std::string PersistentStorage::Get(const std::string& key) {
    std::string value;
    // The stored value is optional data: whatever goes wrong while reading it, the caller gets "".
    try {
        // An absent key gives the default "" and value_or turns a null string into the same, so
        // the caller cannot tell absent from stored empty.
        if (auto preferences = GetSharedPreferences()) value = preferences->getString(key, "").value_or("");
    } catch (...) {
        value.clear();
    }
    General::CustomDebug::Log("Persistent Storage: Get " + value + " for key " + key);
    return value;
}

bool PersistentStorage::Remove(const std::string& key) {
    bool result = false;
    if (auto preferences = GetSharedPreferences()) {
        auto editor = preferences->edit();
        editor->remove(key);
        result = editor->commit();
    }
    General::CustomDebug::Log(std::string("Persistent Storage: Remove with result ") + ResultText(result) +
                              " for key " + key);
    return result;
}

}  // namespace Modules::Quarrin::Storage
