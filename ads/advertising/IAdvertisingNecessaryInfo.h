// What the ad system needs to know about the game: the player's level and its changes, and whether the player's
// personal data was deleted.
#pragma once

#include "core/events/Event.h"
#include "core/types/TypeOf.h"

namespace Modules::Advertising {

class IAdvertisingNecessaryInfo {
public:
    virtual ~IAdvertisingNecessaryInfo() = default;

    virtual bool IsPersonalDataDeleted() const = 0;
    virtual Core::Event<>& OnPersonalDataDeletingDetect() = 0;
    // The level as the ad rules understand it.
    virtual int CurrentPlayerLevel() const = 0;
    virtual Core::Event<int>& OnPlayerLevelUpdate() = 0;
};

BREWDOCK_INTERFACE(IAdvertisingNecessaryInfo, "Modules.Advertising", "IAdvertisingNecessaryInfo") {}

}  // namespace Modules::Advertising
