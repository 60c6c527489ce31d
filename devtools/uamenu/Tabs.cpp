// Adding and selecting tabs.
#include "devtools/uamenu/Tabs.h"

#include <algorithm>
#include <cctype>

#include "engine/resources/Instantiate.h"

namespace UaMenu::V2::Tabs {

// Keeps headers and panels in two parallel lists, where one index names a tab in both. AddTab
// creates the pair from the templates; a click travels from Tab::OnClick through the header's
// event to OnTabClicked, which finds the index by address and hands it to SelectTab. SelectTab is
// where panels, header marks and selectedTab change together.
void Tab::SetActiveTab(bool value) {
    selected = value;
    if (activeState) activeState->SetActive(value);
    if (inactiveState) inactiveState->SetActive(!value);
}

void Tab::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    if (!sprite) return;
    for (auto& icon : icons) {
        if (icon) icon->SetSprite(sprite);
    }
}

int TabsWidget::AddTab(const Engine::Ref<Engine::Sprite>& sprite) {
    auto header = Engine::Instantiate(tabHeaderTemplate, tabsContainer)->GetComponent<Tab>();
    // The handler captures this, so its subscription is held by the widget itself, in clicks.
    clicks.push_back(header->OnTabClicked.SubscribeScoped([this](Tab& tab) { OnTabClicked(tab); }));
    header->SetIcon(sprite);
    tabs.push_back(header);
    auto panelObject = Engine::Instantiate(tabTemplate, container);
    panelObject->SetActive(false);
    tabsContainers.push_back(panelObject->GetComponent<TabPanel>());
    // Runs on every addition: adding a third tab returns 2, yet tab 0 becomes selected and
    // OnTabChanged is raised again.
    SelectTab(0);
    return static_cast<int>(tabs.size()) - 1;
}

int TabsWidget::AddTab(int iconIndex) {
    const bool within = iconIndex >= 0 && static_cast<size_t>(iconIndex) < icons.size();
    return AddTab(within ? icons[iconIndex] : Engine::Ref<Engine::Sprite>{});
}

int TabsWidget::AddTab(std::string_view iconName) {
    for (const auto& sprite : icons) {
        if (sprite && sprite->name() == iconName) return AddTab(sprite);
    }
    return AddTab(Engine::Ref<Engine::Sprite>{});
}

int TabsWidget::AddTab(TabIcon icon) {
    std::string name = Core::EnumName(icon);
    // Gear is looked up as "gear". The unsigned char parameter matters because tolower is
    // undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return AddTab(std::string_view(name));
}

void TabsWidget::SelectTab(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tabsContainers.size()) return;
    for (size_t i = 0; i < tabsContainers.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (tabsContainers[i]) tabsContainers[i]->gameObject()->SetActive(chosen);
        if (i < tabs.size() && tabs[i]) tabs[i]->SetActiveTab(chosen);
    }
    selectedTab = index;
    OnTabChanged.Raise(index);
}

void TabsWidget::OnTabClicked(Tab& tab) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].Get() == &tab) {
            SelectTab(static_cast<int>(i));
            return;
        }
    }
}

Engine::Ref<Engine::Transform> TabsWidget::GetTabContainer(int index) {
    if (tabsContainers.empty()) AddTab(Engine::Ref<Engine::Sprite>{});
    const bool within = index >= 0 && static_cast<size_t>(index) < tabsContainers.size();
    // With three panels, index 7 falls back to panel 0; the line above ensures that one exists.
    return tabsContainers[within ? index : 0]->Container();
}

}  // namespace UaMenu::V2::Tabs
