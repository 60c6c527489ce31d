// Saved games: the map under its lock, the cloud calls behind the permission check, and the two replies.
#include "platform/gpgs/SavedGamesGpgs.h"

#include <utility>

#include "core/errors/Exception.h"
#include "framework/helpers/CustomDebug.h"
#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/gpgs/GpgsJsonReading.h"

namespace Modules::Gpgs {

using General::CustomDebug;

// Keeps the player's progress in a map in memory and exchanges it with the cloud as one JSON text
// through static Java methods. Setters go through Store and getters through Read, so both work
// without a sign-in, while the cloud calls return quietly until Initialize has finished for a
// signed-in player and the permissions are granted. Answers come later through the registered
// replies: a load replaces the whole map, and a failed save asks for a load. The lock covers only
// short steps on the map and flags, so event handlers may call back into the store.
SavedGamesGpgs::ActualAndroidJavaClass::ActualAndroidJavaClass(const std::string& className)
    : javaClass(Android::JavaClassLoader::FindClass(className)) {}

void SavedGamesGpgs::ActualAndroidJavaClass::CallStatic(const std::string& methodName, const Android::JavaArgs& args) {
    // "V" is the JVM's signature for a void return.
    javaClass->CallStatic(methodName, args, "V");
}

SavedGamesGpgs::SavedGamesGpgs(std::shared_ptr<ISocialGpgs> socialGpgs) : socialGpgs(std::move(socialGpgs)) {}

SavedGamesGpgs::IAndroidJavaClass& SavedGamesGpgs::JavaClass() {
    // The class is looked up on first use, under its own lock so that map access does not wait for
    // it. If the lookup throws, the pointer stays null and the next call tries again. Once set it
    // is not replaced, so the returned reference stays valid after the lock is released.
    std::lock_guard lock(javaClassMutex);
    if (!androidJavaClass) androidJavaClass = std::make_unique<ActualAndroidJavaClass>(JavaClassName);
    return *androidJavaClass;
}

bool SavedGamesGpgs::IsAuthenticated() const {
    {
        std::lock_guard lock(mutex);
        if (!isInitialized) return false;
    }
    // Asked outside the lock, because the permission checks go to Java. The second is not asked
    // when the first is refused.
    return socialGpgs->HasPermission(GooglePermission::DriveAppFolder) &&
           socialGpgs->HasPermission(GooglePermission::GamesLite);
}

bool SavedGamesGpgs::IsLoaded() const {
    std::lock_guard lock(mutex);
    return isLoaded;
}

void SavedGamesGpgs::Initialize() {
    {
        std::lock_guard lock(mutex);
        if (isInitialized) return;
    }
    // Also runs on the pass after a sign-in, because the flag is still false then.
    JavaClass().CallStatic(InitMethodName, {});
    auto user = socialGpgs->localUser();
    if (!user) throw Core::NullReferenceException();
    if (user->authenticated()) {
        CustomDebug::Log("SavedGamesGpgs initialized.");
        {
            std::lock_guard lock(mutex);
            isInitialized = true;
        }
        RegisterReplies();
        return;
    }
    CustomDebug::Log("Try authenticate for initialize SavedGamesGpgs");
    // A strong reference keeps the store alive until the sign-in answers. It needs an owning
    // shared_ptr; without one shared_from_this throws.
    auto self = shared_from_this();
    user->Authenticate(Core::Delegate<void(bool)>([self](bool success) {
        // On success the whole method runs again and now takes the signed-in branch. On failure
        // the flag stays false, so a later Initialize can try again.
        if (success) self->Initialize();
    }));
}

// The Java side keeps these proxies for good, so they hold the store weakly.
void SavedGamesGpgs::RegisterReplies() {
    std::weak_ptr<SavedGamesGpgs> weak = weak_from_this();
    auto onSaved = [weak](bool success) {
        // A reply that comes after the store is gone is dropped; otherwise self keeps it alive
        // until the handler returns.
        if (auto self = weak.lock()) self->OnProgressSavedReply(success);
    };
    auto onLoaded = [weak](std::string text) {
        if (auto self = weak.lock()) self->OnProgressLoadedReply(text);
    };
    auto saved = XUAndroidJavaCallback::ProxyCallback(Core::Delegate<void(bool)>(onSaved), -1.0f);
    auto loaded = XUAndroidJavaCallback::ProxyCallback(Core::Delegate<void(std::string)>(onLoaded), -1.0f);
    JavaClass().CallStatic(SetCallbacksMethodName, {saved, loaded});
}

void SavedGamesGpgs::Save() {
    // Checked before locking, since IsAuthenticated takes the same mutex, which is not recursive.
    if (!IsAuthenticated()) return;
    std::string text;
    {
        std::lock_guard lock(mutex);
        // The text is a snapshot: a value set on another thread after this block goes out only
        // with the next save.
        text = WriteSavedGameProgress(gameProgress);
    }
    CustomDebug::Log("Save GameProgress " + text);
    JavaClass().CallStatic(SaveGameProgressMethodName, {text});
}

void SavedGamesGpgs::LoadGameProgress() {
    // A request turned away here raises no event, so a caller waiting for OnProgressLoad hears
    // nothing.
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Load GameProgress");
    JavaClass().CallStatic(LoadGameProgressMethodName, {});
}

void SavedGamesGpgs::DeleteGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Delete GameProgress");
    // The map in memory stays, so a later Save puts the progress back in the cloud.
    JavaClass().CallStatic(DeleteGameProgressMethodName, {});
}

// A failed save reloads, so memory ends up holding what the cloud holds.
void SavedGamesGpgs::OnProgressSavedReply(bool success) {
    CustomDebug::Log(std::string("Gpgs: game progress saved ") + (success ? "True" : "False"));
    if (!success) {
        {
            std::lock_guard lock(mutex);
            // Cleared before the request goes out, so IsLoaded is false while the reload is on its
            // way. When its reply arrives, the changes that failed to save are replaced.
            isLoaded = false;
        }
        LoadGameProgress();
    }
    // Raised for success and failure alike, without waiting for the reload, which reports through
    // progressLoad.
    progressSaved.Raise(success);
}

// Text that is not a progress object (empty, null, or not JSON at all) leaves the map empty and reports false.
void SavedGamesGpgs::OnProgressLoadedReply(const std::string& text) {
    CustomDebug::Log("Gpgs: json game progress loaded " + text);
    std::optional<SavedGameProgress> loaded;
    if (!text.empty()) {
        // There are two levels of result: an empty outer one means the reading failed, while the
        // JSON null gives a filled one holding nullopt. Both leave loaded empty.
        auto read = Detail::ReadGuarded("the game progress", [&] { return ReadSavedGameProgress(text); });
        if (read) loaded = std::move(*read);
    }
    {
        std::lock_guard lock(mutex);
        isLoaded = false;
        // The map is replaced, not merged, so keys set since the request and missing from the
        // reply are lost.
        gameProgress = loaded ? std::move(*loaded) : SavedGameProgress{};
    }
    // Moving the map out leaves the optional engaged, so this still tells whether a progress
    // object was read.
    const bool delivered = loaded.has_value();
    // Handlers already see the new map, but IsLoaded stays false until they have all returned.
    progressLoad.Raise(delivered);
    if (!delivered) return;
    std::lock_guard lock(mutex);
    isLoaded = true;
}

void SavedGamesGpgs::Store(const std::string& key, SavedGameValue value, bool shouldSaveImmediately) {
    {
        std::lock_guard lock(mutex);
        // A new key is added at the end, and a known one keeps its place. The block ends before
        // Save, which locks the same mutex again.
        gameProgress[key] = std::move(value);
    }
    if (shouldSaveImmediately) Save();
}

void SavedGamesGpgs::SetBool(const std::string& key, bool value, bool shouldSaveImmediately) {
    // The parameter's type picks the variant's alternative, so each setter stores exactly its own
    // type until a load replaces it.
    Store(key, value, shouldSaveImmediately);
}
void SavedGamesGpgs::SetFloat(const std::string& key, float value, bool shouldSaveImmediately) {
    Store(key, value, shouldSaveImmediately);
}
void SavedGamesGpgs::SetDouble(const std::string& key, double value, bool shouldSaveImmediately) {
    Store(key, value, shouldSaveImmediately);
}
void SavedGamesGpgs::SetInt(const std::string& key, int32_t value, bool shouldSaveImmediately) {
    Store(key, value, shouldSaveImmediately);
}
void SavedGamesGpgs::SetDateTime(const std::string& key, Core::DateTime value, bool shouldSaveImmediately) {
    Store(key, value, shouldSaveImmediately);
}
void SavedGamesGpgs::SetString(const std::string& key, std::optional<std::string> value, bool shouldSaveImmediately) {
    // No string is stored as none: the key then exists and is saved as null, yet GetString gives
    // the caller's default for it.
    Store(key, value ? SavedGameValue(std::move(*value)) : SavedGameValue(), shouldSaveImmediately);
}

// The value is copied under the lock and converted outside it, since a conversion may throw.
template <class R>
R SavedGamesGpgs::Read(const std::string& key, R defaultValue, R (*convert)(const SavedGameValue&, R)) const {
    SavedGameValue value;
    {
        std::lock_guard lock(mutex);
        auto found = gameProgress.find(key);
        // A missing key skips the conversion, so this path cannot throw a cast or overflow error.
        if (found == gameProgress.end()) return defaultValue;
        value = found->second;
    }
    return convert(value, std::move(defaultValue));
}

bool SavedGamesGpgs::GetBool(const std::string& key, bool defaultValue) const {
    return Read(key, defaultValue, &SavedGameValueAsBool);
}
float SavedGamesGpgs::GetFloat(const std::string& key, float defaultValue) const {
    return Read(key, defaultValue, &SavedGameValueAsFloat);
}
double SavedGamesGpgs::GetDouble(const std::string& key, double defaultValue) const {
    return Read(key, defaultValue, &SavedGameValueAsDouble);
}
int32_t SavedGamesGpgs::GetInt(const std::string& key, int32_t defaultValue) const {
    // After SetInt with 7 and a load the stored value is a 64-bit 7, and the conversion makes it
    // an int32_t again.
    return Read(key, defaultValue, &SavedGameValueAsInt);
}
Core::DateTime SavedGamesGpgs::GetDateTime(const std::string& key, Core::DateTime defaultValue) const {
    return Read(key, defaultValue, &SavedGameValueAsDateTime);
}
std::optional<std::string> SavedGamesGpgs::GetString(const std::string& key,
                                                     std::optional<std::string> defaultValue) const {
    return Read(key, std::move(defaultValue), &SavedGameValueAsString);
}

bool SavedGamesGpgs::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex);
    // Looks at the key alone, so one that holds none counts as present.
    return gameProgress.find(key) != gameProgress.end();
}

void SavedGamesGpgs::DeleteKey(const std::string& key) {
    {
        std::lock_guard lock(mutex);
        // Removal and test are one step under the lock, so when two threads delete the same key
        // only one of them saves.
        if (gameProgress.erase(key) == 0) return;
    }
    Save();
}

void SavedGamesGpgs::DeleteAll() {
    {
        std::lock_guard lock(mutex);
        if (gameProgress.empty()) return;
        gameProgress.clear();
    }
    // Sends {} as the new progress, which later loads as a success with no keys;
    // DeleteGameProgress instead asks Java to delete the cloud copy.
    Save();
}

}  // namespace Modules::Gpgs
