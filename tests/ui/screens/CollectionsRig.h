// The real game with the shop, gift reveal and gallery templates: opens them as their openers do and reads the
// shop's cells and tabs.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/Data.h"
#include "tests/ui/screens/ResultMenuRig.h"
#include "ui/screens/CollectionTab.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/GachaScreen.h"

namespace CollectionsTests {

class CollectionsRig : public ResultMenuTests::ResultMenuRig {
protected:
    using Tab = ShopCollectionController::TabType;
    using Gift = CollectionsData::GiftType;

    CollectionsData& Collections() { return *Data::Collections(); }

    // The shop as the menu's store button opens it.
    Engine::Ref<CollectionsScreen> Shop(Tab tab) {
        auto shop = Screens().ShowScreen(ScreenType::Collections).As<CollectionsScreen>();
        shop->Initialize(tab);
        return shop;
    }
    static Engine::Ref<CollectionTab> TabOf(const Engine::Ref<CollectionsScreen>& shop, Tab type) {
        for (const auto& tab : shop->Controller()->Tabs()) {
            if (tab->TabType() == type) return tab;
        }
        return {};
    }
    // The shown cells, in grid order.
    static std::vector<Engine::Ref<CollectionItem>> Cells(const Engine::Ref<CollectionsScreen>& shop) {
        std::vector<Engine::Ref<CollectionItem>> shown;
        for (const auto& cell : shop->Controller()->ItemsPool()) {
            if (cell->gameObject()->activeSelf()) shown.push_back(cell);
        }
        return shown;
    }
    // The live sounds of the key.
    static int Sounds(std::string_view key) {
        int count = 0;
        for (const auto& player : Services::Sound()->Manager()->ActiveSounds()) {
            if (player && player->Key() == key) ++count;
        }
        return count;
    }
    // The remote sequences: a JSON list of names for each category, "null" keeps it.
    void UseSequences(const std::string& cups, const std::string& pitchers, const std::string& chocolate = "null",
                      const std::string& sprinkles = "null", bool forceShop = true) {
        Collections().UpdateCollectionParameters("null", "null", cups, pitchers, chocolate, sprinkles, 250, 2000, 2000,
                                                 2000, 2000, forceShop);
    }
    // The interstitials and videos asked for, in order (the banner's requests left out).
    std::vector<std::string> FullScreenPlacements() const {
        std::vector<std::string> names;
        for (const auto& show : rig.ads->shows) {
            if (show.module != Modules::Advertising::AdModule::Banner) names.push_back(show.placement);
        }
        return names;
    }
    // The open screens of the kind.
    int Open(ScreenType type) {
        return static_cast<int>(std::count_if(Screens().ActiveScreens().begin(), Screens().ActiveScreens().end(),
                                              [type](const auto& screen) { return screen && screen->Type() == type; }));
    }
    // Everything of the category owned.
    void OwnAllCups() { Player().UnlockCups(Collections().SequenceUnlockCups()); }
};

}  // namespace CollectionsTests
