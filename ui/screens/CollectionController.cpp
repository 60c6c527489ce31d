// The tabs, the pooled grid, choosing an item and the bounce of the item in use.
#include "ui/screens/CollectionController.h"

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/InterstitialStep.h"
#include "game/flow/Services.h"
#include "ui/screens/CollectionTab.h"

// Shows the records of the active tab in one pool of cells and tracks which tab and which cell are
// chosen. Initialize comes first, then CreateTab for each category; the first tab becomes active
// at once. Later switches go from TabButton_OnClick through an interstitial to SetActiveTab, which
// refills the grid and announces the tab. A chosen cell reaches SelectItem, which moves the active
// mark and runs the record's callback. A copy starts without tabs and cells, because their
// callbacks hold the original's pointer.
CollectionController::CollectionController(const CollectionController& original)
    : SceneComponent(original),
      containerTabsRoot(original.containerTabsRoot),
      containerItemsRoot(original.containerItemsRoot),
      tabTemplate(original.tabTemplate),
      itemTemplate(original.itemTemplate),
      delayAppearEachItem(original.delayAppearEachItem),
      fadeOutDuration(original.fadeOutDuration),
      scaleInDuration(original.scaleInDuration),
      activeItemBounceScale(original.activeItemBounceScale),
      activeBounceDuration(original.activeBounceDuration),
      activeBounceDelayAfterAppearItems(original.activeBounceDelayAfterAppearItems) {}

void CollectionController::Initialize(std::function<void(TabType)> changeTab) {
    tabsItems.clear();
    collectionTabs.clear();
    collectionTabs.reserve(2);
    collectionItems.clear();
    collectionItems.reserve(10);
    // With no tab selected, the next CreateTab activates its tab. The callback below must also be
    // in place by then, since that activation is announced.
    selectedTab = {};
    onChangeTab = std::move(changeTab);
}

void CollectionController::CreateTab(const std::string& tabName, TabType type, std::vector<CachedItem> items,
                                     std::function<bool()> hasNotification) {
    // Tested before anything is stored, so a refused tab leaves the existing one and its items
    // untouched.
    if (tabsItems.contains(type)) {
        throw Core::InvalidOperationException("CollectionController: tab '" + tabName + "' is exist");
    }
    tabsItems[type] = std::move(items);
    auto tab = Engine::Instantiate(tabTemplate, containerTabsRoot);
    tab->gameObject()->SetActive(true);
    tab->Initialize(
        tabName, type, [this](TabType pressed) { TabButton_OnClick(pressed); }, std::move(hasNotification));
    collectionTabs.push_back(tab);
    // Has to come last: SetActiveTab looks the tab up in collectionTabs and fills the grid from
    // tabsItems.
    if (!selectedTab) SetActiveTab(type);
}

void CollectionController::SetActiveTab(TabType type) {
    if (selectedTab) {
        if (selectedTab->TabType() == type) return;
        selectedTab->SetState(CollectionTab::State::Inactive);
    }
    if (auto player = Services::PlayerData()) {
        // Two different enums are compared by number, so gift types and tab types must keep
        // matching values. Opening the tab of the pending gift clears it.
        if (static_cast<int>(player->LastGiftToShow()) == static_cast<int>(type)) {
            player->SetLastGiftToShow(CollectionsData::GiftType::None);
        }
    }
    for (const auto& tab : collectionTabs) {
        if (!tab || tab->TabType() != type) continue;
        FillCollectionItems(*tab);
        selectedTab = tab;
        tab->SetState(CollectionTab::State::Active);
        break;
    }
    if (onChangeTab) onChangeTab(type);
}

void CollectionController::UpdateActiveTabItems() {
    if (selectedTab) FillCollectionItems(*selectedTab);
}

void CollectionController::UpdateTabsNotifications() {
    for (const auto& tab : collectionTabs) {
        if (tab) tab->UpdateNotification();
    }
}

void CollectionController::TabButton_OnClick(TabType type) {
    // The interstitial may end after this controller is destroyed; the Ref then tests false and
    // the switch is dropped, which a plain this couldn't tell.
    const Engine::Ref<CollectionController> self(this);
    AfterInterstitial(TabSwitchPlacement, [self, type] {
        if (self) self->SetActiveTab(type);
    });
}

std::string CollectionController::ActiveTabName() const { return selectedTab ? selectedTab->NameTab() : ""; }

void CollectionController::FillCollectionItems(const CollectionTab& tab) {
    const std::vector<CachedItem>& items = tabsItems[tab.TabType()];
    const size_t n = items.size();
    // A working copy, cut or extended to exactly n cells, while the pool keeps them all. With 9
    // pooled cells and 6 items, 3 are hidden but stay pooled; a later tab of 9 shows them again
    // without creating any.
    std::vector<Engine::Ref<CollectionItem>> cells = collectionItems;
    while (cells.size() > n) {
        if (cells.back()) cells.back()->gameObject()->SetActive(false);
        cells.pop_back();
    }
    while (cells.size() < n) {
        auto cell = Engine::Instantiate(itemTemplate, containerItemsRoot);
        cells.push_back(cell);
        collectionItems.push_back(cell);
    }
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::ShowRespawnObjects));
    for (size_t i = 0; i < n; ++i) {
        const Engine::Ref<CollectionItem>& cell = cells[i];
        if (!cell) continue;
        if (!cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(true);
        // A record without a state function counts as locked.
        const CollectionItem::State state =
            items[i].getItemState ? items[i].getItemState() : CollectionItem::State::Lock;
        if (state == CollectionItem::State::Active) selectedItem = cell;
        cell->Initialize(items[i].iconSprite, state,
                         [this, cell, store = items[i].onSelectedCallback] { SelectItem(cell, store); });
        cell->SetVisualAppear(static_cast<float>(i) * delayAppearEachItem, scaleInDuration, fadeOutDuration);
    }
    // Waits for the whole cascade: 9 items at the default 0.1 s, plus 0.1 s, start the bounce
    // after 1 s.
    BounceActiveItem(static_cast<float>(n) * delayAppearEachItem + activeBounceDelayAfterAppearItems);
}

void CollectionController::SelectItem(const Engine::Ref<CollectionItem>& cell, const std::function<void()>& store) {
    // The old mark is cleared before the new one is set, so choosing the already active cell again
    // leaves it active.
    if (selectedItem) selectedItem->SetState(CollectionItem::State::Inactive);
    selectedItem = cell;
    if (cell) cell->SetState(CollectionItem::State::Active);
    if (store) store();
}

void CollectionController::BounceActiveItem(float delay) {
    for (const auto& cell : collectionItems) {
        if (!cell || cell->CurrentState() != CollectionItem::State::Active) continue;
        cell->ShowVisualActive(delay, activeItemBounceScale, activeBounceDuration);
        return;
    }
}

void CollectionController::OnDestroy() {
    for (const auto& tab : collectionTabs) {
        if (tab) Engine::Object::Destroy(tab->gameObject());
    }
    // The pool is walked, not the active tab's items, so hidden cells go too.
    for (const auto& cell : collectionItems) {
        if (cell) Engine::Object::Destroy(cell->gameObject());
    }
}
