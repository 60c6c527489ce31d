// Saved games off the Google Play target: holds nothing, sends nothing, never raises its events.
#pragma once

#include "platform/gpgs/ISavedGamesGpgs.h"

namespace Modules::Gpgs {

// Every getter gives its type's empty value (false, 0, the minimum date-time, none), whatever default is passed.
class SavedGamesGpgsDummy : public ISavedGamesGpgs {
public:
    // Subscribing works as usual, so callers need no special case for this target, but their
    // handlers are not called.
    Core::Event<bool>& OnProgressLoad() override { return progressLoad; }
    Core::Event<bool>& OnProgressSaved() override { return progressSaved; }
    // Stays false even after Initialize, so code that waits for a sign-in before using the cloud
    // does not go on.
    bool IsAuthenticated() const override { return false; }
    bool IsLoaded() const override { return false; }
    void Initialize() override {}

    // The value is dropped and the save flag ignored, so a later getter does not see it.
    void SetBool(const std::string&, bool, bool = false) override {}
    void SetFloat(const std::string&, float, bool = false) override {}
    void SetDouble(const std::string&, double, bool = false) override {}
    void SetInt(const std::string&, int32_t, bool = false) override {}
    void SetDateTime(const std::string&, Core::DateTime, bool = false) override {}
    void SetString(const std::string&, std::optional<std::string>, bool = false) override {}

    bool GetBool(const std::string&, bool = false) const override { return false; }
    float GetFloat(const std::string&, float = 0.0f) const override { return 0.0f; }
    double GetDouble(const std::string&, double = 0.0) const override { return 0.0; }
    // With a default of 5 this still gives 0, whereas SavedGamesGpgs returns 5 for a missing key.
    int32_t GetInt(const std::string&, int32_t = 0) const override { return 0; }
    Core::DateTime GetDateTime(const std::string&, Core::DateTime = {}) const override {
        return Core::DateTime::MinValue();
    }
    std::optional<std::string> GetString(const std::string&, std::optional<std::string> = std::nullopt) const override {
        return std::nullopt;
    }

    // Agrees with the setters: nothing was kept, so no key is present.
    bool HasKey(const std::string&) const override { return false; }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    // No reply follows, so code must not wait for OnProgressSaved here.
    void Save() override {}
    void LoadGameProgress() override {}
    void DeleteGameProgress() override {}

private:
    // Held as members so that the references handed out stay valid as long as this object lives.
    Core::Event<bool> progressLoad;
    Core::Event<bool> progressSaved;
};

}  // namespace Modules::Gpgs
