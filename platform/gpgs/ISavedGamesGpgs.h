// The game progress as typed key-value pairs, kept in memory and stored whole in the player's Play Games
// saved game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/Event.h"
#include "core/time/DateTime.h"

namespace Modules::Gpgs {

class ISavedGamesGpgs {
public:
    virtual ~ISavedGamesGpgs() = default;

    // Whether a load delivered a progress object; subscribe from any thread.
    virtual Core::Event<bool>& OnProgressLoad() = 0;
    // Whether the cloud took the last save.
    virtual Core::Event<bool>& OnProgressSaved() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Initialize() = 0;

    virtual void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) = 0;
    virtual void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) = 0;
    virtual void SetInt(const std::string& key, int32_t value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDateTime(const std::string& key, Core::DateTime value, bool shouldSaveImmediately = false) = 0;
    // nullopt stores none.
    virtual void SetString(const std::string& key, std::optional<std::string> value,
                           bool shouldSaveImmediately = false) = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue = 0.0) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual Core::DateTime GetDateTime(const std::string& key, Core::DateTime defaultValue = {}) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key,
                                                 std::optional<std::string> defaultValue = std::nullopt) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    virtual void LoadGameProgress() = 0;
    virtual void DeleteGameProgress() = 0;
};

}  // namespace Modules::Gpgs
