// The player's switches and counters kept in the engine's key-value store, as services see them.
#pragma once

#include <string>

#include "core/events/Event.h"
#include "core/types/TypeOf.h"

namespace Modules::General {

// Every property reads or writes the store at once; setters do not flush it.
class IStatisticsManager {
public:
    virtual ~IStatisticsManager() = default;

    // Raised with the new level number when CurrentLevelNumber changes to a different value.
    virtual Core::Event<int>& OnCurrentLevelChanged() = 0;

    virtual bool IsVibrationEnabled() const = 0;  // true until set
    virtual void SetIsVibrationEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;  // true until set
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;  // true until set
    virtual void SetIsSoundEnabled(bool value) = 0;

    virtual int CurrentLevelNumber() const = 0;  // 1 until set
    virtual void SetCurrentLevelNumber(int value) = 0;
    virtual int CurrentKeysCount() const = 0;  // 0 until set
    virtual void SetCurrentKeysCount(int value) = 0;
    virtual int CurrentStarsCount() const = 0;  // 0 until set
    virtual void SetCurrentStarsCount(int value) = 0;
    virtual int SoftCurrency() const = 0;  // 0 until set
    virtual void SetSoftCurrency(int value) = 0;

    virtual std::string CountryCode() const = 0;  // "" until set
    virtual void SetCountryCode(std::string value) = 0;
    // CountryCode is exactly "ch".
    virtual bool IsLocatedInChina() const = 0;
};

BREWDOCK_INTERFACE(IStatisticsManager, "Modules.General", "IStatisticsManager") {}

}  // namespace Modules::General
