// Play Games saved games over the Java class com.xubridge.XUSocialGPGS.XUSavedGamesGPGS, called directly: the
// progress map in memory, saved whole and replaced whole by a load.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "android/java/JavaClass.h"
#include "android/java/JavaValue.h"
#include "platform/gpgs/ISavedGamesGpgs.h"
#include "platform/gpgs/ISocialGpgs.h"
#include "platform/gpgs/SavedGameProgressFormat.h"

namespace Modules::Gpgs {

// Made with std::make_shared: the Java side calls back into it. The save and load replies arrive on the Java
// library's thread and raise the events there; the map and the flags are guarded by one lock, which the
// getters, setters and both replies take, and which is never held while Java is called or an event raised.
// Java calls do not attach the calling thread: they are made from the main thread or a Java callback thread.
class SavedGamesGpgs : public ISavedGamesGpgs, public std::enable_shared_from_this<SavedGamesGpgs> {
public:
    // The seam to the Java class.
    class IAndroidJavaClass {
    public:
        virtual ~IAndroidJavaClass() = default;
        virtual void CallStatic(const std::string& methodName, const Android::JavaArgs& args) = 0;
    };
    // Looks the class up when made (Android::JavaException when missing) and calls its static void methods.
    class ActualAndroidJavaClass : public IAndroidJavaClass {
    public:
        explicit ActualAndroidJavaClass(const std::string& className);
        void CallStatic(const std::string& methodName, const Android::JavaArgs& args) override;

    private:
        std::shared_ptr<Android::JavaClass> javaClass;
    };
    class DummyAndroidJavaClass : public IAndroidJavaClass {
    public:
        void CallStatic(const std::string&, const Android::JavaArgs&) override {}
    };

    static constexpr const char* JavaClassName = "com.xubridge.XUSocialGPGS.XUSavedGamesGPGS";
    static constexpr const char* InitMethodName = "XUSavedGamesGPGSInit";
    static constexpr const char* SetCallbacksMethodName = "XUSavedGamesGPGSSetCallbacks";
    static constexpr const char* LoadGameProgressMethodName = "XUSavedGamesGPGSLoadGameProgress";
    static constexpr const char* SaveGameProgressMethodName = "XUSavedGamesGPGSSaveGameProgress";
    static constexpr const char* DeleteGameProgressMethodName = "XUSavedGamesGPGSDeleteGameProgress";

    // The facade supplies the local user and the permission checks.
    explicit SavedGamesGpgs(std::shared_ptr<ISocialGpgs> socialGpgs);

    Core::Event<bool>& OnProgressLoad() override { return progressLoad; }
    Core::Event<bool>& OnProgressSaved() override { return progressSaved; }
    // Initialised, and Java grants the app-folder permission and then the games permission (asked at each read).
    bool IsAuthenticated() const override;
    bool IsLoaded() const override;
    // Sets up the Java side; with a signed-in player registers the save and load replies, otherwise signs in
    // first and initialises again after a successful sign-in. Once initialised, does nothing. The permissions
    // are not requested here.
    void Initialize() override;

    // Store the value under the key (replacing any value there) and, when asked, Save().
    void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) override;
    void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) override;
    void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) override;
    void SetInt(const std::string& key, int32_t value, bool shouldSaveImmediately = false) override;
    void SetDateTime(const std::string& key, Core::DateTime value, bool shouldSaveImmediately = false) override;
    void SetString(const std::string& key, std::optional<std::string> value,
                   bool shouldSaveImmediately = false) override;

    // A missing key gives the default; otherwise the stored value read as the type (SavedGameValue.h), which may
    // throw Core::OverflowException or Core::InvalidCastException.
    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    double GetDouble(const std::string& key, double defaultValue = 0.0) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    Core::DateTime GetDateTime(const std::string& key, Core::DateTime defaultValue = {}) const override;
    std::optional<std::string> GetString(const std::string& key,
                                         std::optional<std::string> defaultValue = std::nullopt) const override;

    bool HasKey(const std::string& key) const override;
    // Removes a present key and saves; a missing key changes and sends nothing.
    void DeleteKey(const std::string& key) override;
    // Empties a non-empty map and saves; an empty map sends nothing.
    void DeleteAll() override;
    // The cloud operations do nothing while IsAuthenticated is false. Saving sends the whole map; the memory
    // copy is kept when the cloud copy is deleted.
    void Save() override;
    void LoadGameProgress() override;
    void DeleteGameProgress() override;

private:
    IAndroidJavaClass& JavaClass();
    void RegisterReplies();
    void OnProgressSavedReply(bool success);
    void OnProgressLoadedReply(const std::string& text);
    void Store(const std::string& key, SavedGameValue value, bool shouldSaveImmediately);
    template <class R>
    R Read(const std::string& key, R defaultValue, R (*convert)(const SavedGameValue&, R)) const;

    mutable std::mutex mutex;  // gameProgress, isInitialized, isLoaded
    SavedGameProgress gameProgress;
    bool isInitialized = false;
    bool isLoaded = false;

    std::shared_ptr<ISocialGpgs> socialGpgs;
    std::mutex javaClassMutex;  // only while the seam is made
    std::unique_ptr<IAndroidJavaClass> androidJavaClass;
    Core::Event<bool> progressLoad;
    Core::Event<bool> progressSaved;
};

}  // namespace Modules::Gpgs
