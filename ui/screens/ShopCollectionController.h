// The collections shop's grid: the four categories as tabs (cups, pitchers, chocolate pitchers, toppings), their
// prices and their "something can be bought" tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameplay/CupType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"
#include "ui/screens/CollectionController.h"

class ShopCollectionController : public CollectionController {
public:
    // The same numbers as CollectionsData::GiftType; screens convert between the two by number.
    using TabType = CollectionTabType;

    ShopCollectionController() = default;
    ShopCollectionController(const ShopCollectionController& original) = default;

    // The four tabs in category order ("CUPS", "PITCHERS", "CHOCOPOTS", "SPRINKLES"), then tabType active.
    void Initialize(std::function<void(TabType)> onChangeTab, TabType tabType);

    // isShowButton: the active category still has an item to buy; answers whether the money covers the price.
    bool CanUnlockRandom(bool& isShowButton);
    // The active category's price; with none InvalidOperationException "ShopCollectionController: no selected
    // tabs!".
    int GetPriceUnlockRandomByActiveTab() const;
    // "CUP", "PITCHER", "CHOCOLATE" or "SPRINKLES"; the same error as the price with no active tab.
    std::string GetNameItemTypeByActiveTab() const;
    static TabType GetTabTypeByName(const std::string& name);
    static std::string GetTabName(TabType type);
    TabType ActiveTab() const { return GetTabTypeByName(ActiveTabName()); }

    // The category's unlock sequence in display order (an item missing from the order first), with the state
    // each has when the tab is filled.
    static std::vector<ItemInfo<CupType>> GetCupsInfos();
    static std::vector<ItemInfo<PitcherType>> GetPitchersInfos();
    static std::vector<ItemInfo<PitcherType>> GetChocolatePitchersInfos();
    static std::vector<ItemInfo<SprinkleType>> GetSprinklesInfos();
    // False once the category is complete, else whether the money covers its price.
    static std::function<bool()> GetCupsNotificationFunc();
    static std::function<bool()> GetPitchersNotificationFunc();
    static std::function<bool()> GetChocolatePitchersNotificationFunc();
    static std::function<bool()> GetSprinklesNotificationFunc();

    // The category's price (0 without the collections asset or for None).
    static int PriceOf(TabType type);
    // The category still has an item the player does not own.
    static bool HasItemsLeft(TabType type);

private:
    static std::function<bool()> NotificationFunc(TabType type);
};
