// The UA menu's tab strip: a header per tab under tabsContainer and a panel per tab under container; exactly the
// selected tab's panel shows and its header is marked active.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enums/EnumNames.h"
#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace UaMenu::V2::Tabs {

enum class TabIcon {
    Cart = 0,
    Cross = 1,
    Dice = 2,
    Flask = 3,
    Gear = 4,
    Home = 5,
    Image = 6,
    Images = 7,
    Palette = 8,
    Wrench = 9
};
BREWDOCK_ENUM_MEMBERS(TabIcon, Cart, Cross, Dice, Flask, Gear, Home, Image, Images, Palette, Wrench)

// A tab header; its button calls OnClick.
class Tab : public Engine::SceneComponent {
public:
    Tab() = default;
    Tab(const Tab& original)
        : SceneComponent(original),
          activeState(original.activeState),
          inactiveState(original.inactiveState),
          icons(original.icons),
          selected(original.selected) {}

    Core::Event<Tab&> OnTabClicked;
    Engine::Ref<Engine::GameObject> activeState;
    Engine::Ref<Engine::GameObject> inactiveState;
    std::vector<Engine::Ref<Engine::UI::Image>> icons;

    bool ActiveTab() const { return selected; }
    void SetActiveTab(bool value);
    // Every icon image shows the sprite; none changes nothing.
    void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);
    void OnClick() { OnTabClicked.Raise(*this); }

private:
    bool selected = false;
};

// A tab's panel: the parent of that tab's widgets.
class TabPanel : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Transform> Container() const { return container; }
};

class TabsWidget : public Engine::SceneComponent {
public:
    TabsWidget() = default;
    TabsWidget(const TabsWidget&) = delete;

    Engine::Ref<Engine::GameObject> tabTemplate;
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::GameObject> tabHeaderTemplate;
    Engine::Ref<Engine::Transform> tabsContainer;
    std::vector<Engine::Ref<Engine::Sprite>> icons;

    // Raised with the selected index.
    Core::Event<int> OnTabChanged;

    // Each adds a header and a hidden panel, selects tab 0 and returns the new tab's index. By icon index (no
    // sprite outside icons), by sprite name (no sprite when none has it) or by TabIcon (its lower-case name).
    int AddTab(const Engine::Ref<Engine::Sprite>& sprite);
    int AddTab(int iconIndex);
    int AddTab(std::string_view iconName);
    int AddTab(TabIcon icon);

    // Nothing for an index outside the panels.
    void SelectTab(int index);
    int SelectedTab() const { return selectedTab; }
    void SetSelectedTab(int index) { SelectTab(index); }

    // Panel index's container; panel 0's for an index outside; with no panel, a tab without icon is added first.
    Engine::Ref<Engine::Transform> GetTabContainer(int index);

    size_t TabCount() const { return tabs.size(); }
    const std::vector<Engine::Ref<Tab>>& Headers() const { return tabs; }

private:
    void OnTabClicked(Tab& tab);

    std::vector<Engine::Ref<Tab>> tabs;
    std::vector<Engine::Ref<TabPanel>> tabsContainers;
    std::vector<Core::ScopedSubscription> clicks;
    int selectedTab = -1;
};

}  // namespace UaMenu::V2::Tabs
