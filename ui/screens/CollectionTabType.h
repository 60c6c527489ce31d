// The categories of the collection grid, numbered as the gift kinds; the shop names them
// ShopCollectionController::TabType.
#pragma once

#include "core/enums/EnumNames.h"

enum class CollectionTabType {
    None = 0,
    Cups = 1,
    Pitchers = 2,
    ChocolatePitchers = 3,
    Sprinkles = 4,
};

BREWDOCK_ENUM_MEMBERS(CollectionTabType, None, Cups, Pitchers, ChocolatePitchers, Sprinkles)
