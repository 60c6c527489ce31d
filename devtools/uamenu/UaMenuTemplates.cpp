// Building the UA menu: an overlay canvas with the safe-area panel, the tab strip, the widget panels, the close
// control, the resize handle and the message box; beside it the event-system and tap-marker templates.
#include "devtools/uamenu/UaMenuTemplates.h"

#include "devtools/uamenu/AnchorResizeHandle.h"
#include "devtools/uamenu/DevContent.h"
#include "devtools/uamenu/SafeArea.h"
#include "devtools/uamenu/UaTemplateParts.h"
#include "devtools/uamenu/UaWidgetTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/events/EventSystem.h"
#include "game/flow/Paths.h"

namespace UaMenuTemplates {

namespace {

using namespace UaMenu::V2;
using namespace UaMenu::V2::Parts;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

// Assembles the menu's object trees in code and registers each builder under a resource path.
// BuildDevMenu creates the canvas, nests the panel and message box under the safe area, then hands
// the finished parts to DevContent, which sits on the root. It loads the tab panel, tab header and
// event system by path instead of calling their builders, so those paths have to be registered
// before it runs; Register lists them ahead of it.
constexpr const char* EventSystemPath = "Templates/Ua/UaEventSystem";
constexpr const char* TabPanelPath = "Templates/Ua/UaTabPanel";
constexpr const char* TabHeaderPath = "Templates/Ua/UaTabHeader";
constexpr int MenuSortingOrder = 1000;  // above every screen of the game

Ref<GameObject> BuildEventSystem() {
    auto root = GameObject::Create("UaEventSystem");
    root->AddComponent<Engine::EventSystems::EventSystem>();
    return root;
}

// A panel whose widgets stack from the top.
Ref<GameObject> BuildTabPanel() {
    auto root = GameObject::Create("TabPanel");
    auto rect = root->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    // With the anchors on the parent's corners, a zero size delta makes the panel exactly as large
    // as its parent.
    rect->SetSizeDelta(Vector2::zero);
    auto layout = root->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetPadding(Engine::UI::RectOffset{16, 16, 16, 16});
    // With 110-unit rows the first starts 16 below the top and the second at 16 + 110 + 8 = 134.
    layout->SetSpacing(8.0f);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    // Forced expansion would spread the spare height among the rows; without it they keep their
    // own heights and stay packed at the top.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    auto panel = root->AddComponent<Tabs::TabPanel>();
    // The panel is its own container, so widgets parented to it fall under the layout group above.
    panel->container = root->transform();
    return root;
}

Ref<GameObject> BuildTabHeader() {
    auto root = GameObject::Create("TabHeader");
    auto rect = root->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Vector2(140.0f, 110.0f));
    // Repeats the rectangle's width as a layout preference, so the header strip's layout group
    // also asks for 140.
    root->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(140.0f);
    auto button = MakeButton(rect, "");
    auto tab = root->AddComponent<Tabs::Tab>();
    // Both marks lie on the bottom edge, 13.2 units high for active and 4.4 for inactive on a
    // 110-unit header; Tab::SetActiveTab shows one and hides the other.
    auto active = Stretch(root, "Active", Vector2(0, 0), Vector2(1, 0.12f));
    Fill(active, AccentColor)->SetRaycastTarget(false);
    auto inactive = Stretch(root, "Inactive", Vector2(0, 0), Vector2(1, 0.04f));
    Fill(inactive, RowColor)->SetRaycastTarget(false);
    auto icon = Fill(Stretch(root, "Icon", Vector2(0.25f, 0.2f), Vector2(0.75f, 0.9f)), TextColor);
    // Marks and icon ignore raycasts, so a tap on them reaches the button's image on the root.
    icon->SetRaycastTarget(false);
    tab->activeState = active->gameObject();
    tab->inactiveState = inactive->gameObject();
    tab->icons = {icon};
    button->onClick().AddListener([tab] {
        if (tab) tab->OnClick();
    });
    return root;
}

Ref<Popup> BuildPopup(const Ref<GameObject>& parent) {
    auto rect = Stretch(parent, "Popup", Vector2(0.08f, 0.35f), Vector2(0.92f, 0.65f));
    Fill(rect, PanelColor);
    auto popup = rect->gameObject()->AddComponent<Popup>();
    // The box is divided by height: text from 0.45 to 0.95, switch row from 0.25 to 0.45, OK
    // button from 0.04 to 0.22. Moving one part means checking its neighbours.
    popup->text = Caption(Stretch(rect->gameObject(), "Text", Vector2(0.05f, 0.45f), Vector2(0.95f, 0.95f)), "", 38,
                          Engine::TextAnchor::MiddleCenter);
    auto tumblerRow = Stretch(rect->gameObject(), "DontShow", Vector2(0.05f, 0.25f), Vector2(0.95f, 0.45f));
    auto track = Stretch(tumblerRow->gameObject(), "Button", Vector2(0.8f, 0.1f), Vector2(1, 0.9f));
    auto tumbler = tumblerRow->gameObject()->AddComponent<TumblerView>();
    // The caption is left empty because Popup::Show puts DontShowLabel into the model it gives
    // this view on first use.
    tumbler->label = Caption(Stretch(tumblerRow->gameObject(), "Label", Vector2(0, 0), Vector2(0.78f, 1)), "", 34);
    tumbler->button = MakeButton(track, "");
    // The lit part fills the right half of the track and is visible only while the view turns this
    // indicator on.
    auto on = Stretch(track->gameObject(), "On", Vector2(0.5f, 0.1f), Vector2(0.95f, 0.9f));
    Fill(on, AccentColor)->SetRaycastTarget(false);
    tumbler->onIndicator = on->gameObject();
    popup->dontShowTumbler = tumbler;
    auto close = MakeButton(Stretch(rect->gameObject(), "Close", Vector2(0.3f, 0.04f), Vector2(0.7f, 0.22f)), "OK");
    // Closing goes through Hide, which also delivers the switch's state to the callback;
    // deactivating the object directly would skip that.
    close->onClick().AddListener([popup] {
        if (popup) popup->Hide();
    });
    rect->gameObject()->SetActive(false);
    return popup;
}

}  // namespace

Ref<GameObject> BuildDevMenu() {
    auto root = GameObject::Create("DevMenu");
    auto canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(MenuSortingOrder);
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes below are in units of this resolution: on a 2160 by 3840 screen one unit is two
    // pixels.
    scaler->SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    // Stretch leaves zero offsets here, so the anchors that the SafeArea component sets later
    // define the rectangle alone.
    auto safe = Stretch(root, "SafeArea", Vector2(0, 0), Vector2(1, 1));
    safe->gameObject()->AddComponent<Helpers::SafeArea>();

    // Starts above the bottom quarter of the safe area; the resize handle below is given this same
    // rectangle to change.
    auto menuRect = Stretch(safe->gameObject(), "Menu", Vector2(0, 0.25f), Vector2(1, 1));
    auto menu = Fill(menuRect, PanelColor);
    auto strip = Stretch(menuRect->gameObject(), "Tabs", Vector2(0, 1), Vector2(1, 1));
    strip->SetPivot(Vector2(0.5f, 1.0f));
    // Both vertical anchors are on the top edge, so the size delta is the full height, and the top
    // pivot makes the strip hang down into the menu.
    strip->SetSizeDelta(Vector2(0.0f, 120.0f));
    auto tabsBackground = Fill(strip, RowColor);
    auto headers = Stretch(strip->gameObject(), "Headers", Vector2(0, 0), Vector2(0.86f, 1), 5.0f);
    auto headerLayout = headers->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    headerLayout->SetSpacing(6.0f);
    headerLayout->SetChildControlHeight(true);
    headerLayout->SetChildForceExpandWidth(false);
    headerLayout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    auto panels = Stretch(menuRect->gameObject(), "Panels", Vector2(0, 0), Vector2(1, 1));
    // Keeps the panels clear of the 120-unit strip above and of the 36-unit resize handle below,
    // with 4 units to spare.
    panels->SetOffsetMax(Vector2(0.0f, -120.0f));
    panels->SetOffsetMin(Vector2(0.0f, 40.0f));

    auto tabs = strip->gameObject()->AddComponent<Tabs::TabsWidget>();
    tabs->tabTemplate = Engine::Resources::Load<GameObject>(TabPanelPath);
    tabs->tabHeaderTemplate = Engine::Resources::Load<GameObject>(TabHeaderPath);
    tabs->container = panels->transform();
    tabs->tabsContainer = headers->transform();

    // Placed on the root rather than on the menu panel, so its object stays active when the panel
    // is switched off at the end.
    auto content = root->AddComponent<DevContent>();
    auto close = MakeButton(Stretch(strip->gameObject(), "Close", Vector2(0.87f, 0.1f), Vector2(0.99f, 0.9f)), "X",
                            nullptr, Engine::Color(0.75f, 0.3f, 0.3f, 1.0f));
    close->onClick().AddListener([content] {
        if (content) content->SetActive(false);
    });
    auto handleRect = Stretch(menuRect->gameObject(), "ResizeHandle", Vector2(0.4f, 0), Vector2(0.6f, 0));
    // A bottom pivot makes the handle grow upwards from the menu's lower edge, so it stays inside
    // the panel.
    handleRect->SetPivot(Vector2(0.5f, 0.0f));
    handleRect->SetSizeDelta(Vector2(0.0f, 36.0f));
    Fill(handleRect, ControlColor);
    handleRect->gameObject()->AddComponent<AnchorResizeHandle>()->resizedRect = menuRect;

    content->menuObject = menu;
    content->tabsBackground = tabsBackground;
    content->tabs = tabs;
    // The box is a sibling of the menu, not a child: it can show while the menu is closed, and
    // being created later it draws over it.
    content->popup = BuildPopup(safe->gameObject());
    content->eventSystemTemplate = Engine::Resources::Load<GameObject>(EventSystemPath);
    menuRect->gameObject()->SetActive(false);  // closed until four fingers open it
    return root;
}

Ref<GameObject> BuildTapCross() {
    auto root = GameObject::Create("Ua_cross");
    auto rect = root->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Vector2(90.0f, 90.0f));
    const Engine::Color mark(1.0f, 0.2f, 0.2f, 0.85f);
    // Each bar is 16 percent of the 90-unit square, 14.4 units thick, and they cross in the
    // centre. Ignoring raycasts keeps the marker from catching taps meant for what lies under it.
    Fill(Stretch(root, "Horizontal", Vector2(0, 0.42f), Vector2(1, 0.58f)), mark)->SetRaycastTarget(false);
    Fill(Stretch(root, "Vertical", Vector2(0.42f, 0), Vector2(0.58f, 1)), mark)->SetRaycastTarget(false);
    return root;
}

void Register() {
    Engine::Resources::RegisterTemplate(EventSystemPath, &BuildEventSystem);
    Engine::Resources::RegisterTemplate(TabPanelPath, &BuildTabPanel);
    Engine::Resources::RegisterTemplate(TabHeaderPath, &BuildTabHeader);
    Engine::Resources::RegisterTemplate(DevContent::DefaultTemplatePath, &BuildDevMenu);
    Engine::Resources::RegisterTemplate(Paths::Ua::Cross, &BuildTapCross);
    size_t count = 0;
    // The call reports the table's length through count, so it has to come before the loop; each
    // entry pairs a resource path with its factory.
    const auto* widgets = WidgetTemplates(count);
    for (size_t i = 0; i < count; ++i) Engine::Resources::RegisterTemplate(widgets[i].first, widgets[i].second);
}

}  // namespace UaMenuTemplates
