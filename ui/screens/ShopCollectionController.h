// The collections shop: its tabs, one per collection category, numbered as the gift kinds.
#pragma once

#include "core/enums/EnumNames.h"
#include "engine/objects/SceneComponent.h"

class ShopCollectionController : public Engine::SceneComponent {
public:
    // The same numbers as CollectionsData::GiftType; screens convert between the two by number.
    enum class TabType {
        None = 0,
        Cups = 1,
        Pitchers = 2,
        ChocolatePitchers = 3,
        Sprinkles = 4,
    };
};

BREWDOCK_ENUM_MEMBERS(ShopCollectionController::TabType, None, Cups, Pitchers, ChocolatePitchers, Sprinkles)
