// The screen stack: screens made from their templates on demand, the last one on top, destroyed when hidden.
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/progress/CollectionsData.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/CollectionTabType.h"
#include "ui/screens/GachaScreen.h"
#include "ui/screens/ScreenType.h"

class ScreenService {
public:
    ScreenService() = default;
    ScreenService(const ScreenService&) = delete;
    ScreenService& operator=(const ScreenService&) = delete;

    // The open screen of the kind (not moved, not shown again), or a new one from its template as the last child
    // of the interface root, shown, pushed on top and told it is active. None and Gift have no template:
    // KeyNotFoundException; a template without a BaseScreen is InvalidOperationException. The list is then
    // unchanged.
    Engine::Ref<BaseScreen> ShowScreen(ScreenType type);
    // Closes and removes the first open screen of the kind and tells the new top it is active; nothing when none.
    void HideScreen(ScreenType type);
    // Closes and removes every screen, the top first.
    void CloseAll();
    // The first open screen of the kind when it is a T, else none.
    template <class T>
    Engine::Ref<T> GetActiveScreen(ScreenType type) const {
        auto screen = FindFirst(type);
        return screen ? screen.template As<T>() : Engine::Ref<T>();
    }
    bool IsExistsScreen(ScreenType type, Engine::Ref<BaseScreen>& screen) const;
    // Shows the gift reveal (Gacha) for the category's next item, to be taken in that state once opened. A claim
    // gives the item and leads on to the shop; a refusal only moves the category past the item. A gift type
    // outside Cup..Sprinkles is InvalidOperationException "Gift type is not valid!" and shows nothing.
    Engine::Ref<GachaScreen> ShowGachaScreen(GachaScreen::State state, CollectionsData::GiftType giftType);
    // Only in the Result state: without the forced shop the Menu state; else, unless the shop is open, the shop
    // on that tab, after the "shop_open" interstitial when one is available.
    void TryShowCollectionsScreen(CollectionTabType tab);

    const std::vector<Engine::Ref<BaseScreen>>& ActiveScreens() const { return activeScreens; }

private:
    Engine::Ref<BaseScreen> FindFirst(ScreenType type) const;

    std::vector<Engine::Ref<BaseScreen>> activeScreens;
};
