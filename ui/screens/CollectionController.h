// A tabbed grid of collection items: each tab is made from a list of item records, and one grid of pooled cells
// is refilled whenever a tab becomes active, so the pool only grows to the largest category shown.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Sprite.h"
#include "ui/screens/CollectionItem.h"
#include "ui/screens/CollectionTabType.h"

class CollectionTab;

class CollectionController : public Engine::SceneComponent {
public:
    using TabType = CollectionTabType;

    template <class T>
    struct ItemInfo {
        T item{};
        Engine::Ref<Engine::Sprite> iconSprite;
        std::function<CollectionItem::State()> getItemState;
    };
    struct CachedItem {
        Engine::Ref<Engine::Sprite> iconSprite;
        std::function<CollectionItem::State()> getItemState;
        std::function<void()> onSelectedCallback;
    };

    CollectionController() = default;
    // Copies keep the template references and settings; tabs, cells and callbacks stay with the original.
    CollectionController(const CollectionController& original);

    // Set on the template.
    Engine::Ref<Engine::Transform> containerTabsRoot;
    Engine::Ref<Engine::Transform> containerItemsRoot;
    Engine::Ref<CollectionTab> tabTemplate;
    Engine::Ref<CollectionItem> itemTemplate;
    float delayAppearEachItem = 0.1f;  // seconds between two cells' appearance
    float fadeOutDuration = 0.2f;
    float scaleInDuration = 0.2f;
    Engine::Vector3 activeItemBounceScale = Engine::Vector3(1.15f, 1.15f, 1.0f);
    float activeBounceDuration = 0.12f;              // seconds of each half of the bounce
    float activeBounceDelayAfterAppearItems = 0.1f;  // after the last cell's appearance delay

    // Forgets earlier tabs and cells (without destroying them) and keeps the announcement.
    void Initialize(std::function<void(TabType)> onChangeTab);
    // A second tab of a type: InvalidOperationException "CollectionController: tab '{name}' is exist". The first
    // tab made while none is selected becomes active at once.
    template <class T>
    void CreateTabWithItems(const std::string& tabName, TabType type, std::function<void(T)> selectedItemCallback,
                            const std::vector<ItemInfo<T>>& itemsInfo, std::function<bool()> hasNotification) {
        std::vector<CachedItem> cached;
        cached.reserve(itemsInfo.size());
        for (const ItemInfo<T>& info : itemsInfo) {
            std::function<void()> select;
            if (selectedItemCallback) select = [selectedItemCallback, item = info.item] { selectedItemCallback(item); };
            cached.push_back({info.iconSprite, info.getItemState, std::move(select)});
        }
        CreateTab(tabName, type, std::move(cached), std::move(hasNotification));
    }
    // Nothing when that tab is already active. Otherwise clears a pending gift of the same number, fills the grid
    // from the tab, makes it active and announces it.
    void SetActiveTab(TabType type);
    // Refills the grid from the active tab.
    void UpdateActiveTabItems();
    void UpdateTabsNotifications();
    // After the "tab_switch" interstitial, whatever its answer: SetActiveTab.
    void TabButton_OnClick(TabType type);

    // The active tab's name; "" when none.
    std::string ActiveTabName() const;
    const std::vector<Engine::Ref<CollectionTab>>& Tabs() const { return collectionTabs; }
    const std::vector<Engine::Ref<CollectionItem>>& ItemsPool() const { return collectionItems; }
    Engine::Ref<CollectionItem> SelectedItem() const { return selectedItem; }

    static constexpr const char* TabSwitchPlacement = "tab_switch";

protected:
    void OnDestroy() override;

private:
    void CreateTab(const std::string& tabName, TabType type, std::vector<CachedItem> items,
                   std::function<bool()> hasNotification);
    void FillCollectionItems(const CollectionTab& tab);
    void SelectItem(const Engine::Ref<CollectionItem>& cell, const std::function<void()>& store);
    void BounceActiveItem(float delay);

    std::map<TabType, std::vector<CachedItem>> tabsItems;
    std::vector<Engine::Ref<CollectionTab>> collectionTabs;
    std::vector<Engine::Ref<CollectionItem>> collectionItems;
    Engine::Ref<CollectionTab> selectedTab;
    Engine::Ref<CollectionItem> selectedItem;
    std::function<void(TabType)> onChangeTab;
};
