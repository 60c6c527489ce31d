// Building the shop's template: the title and money counter, the tab row, the scrolled grid of cells, the buy
// group in its two looks, the money-for-video button and the close button; the tab and the cell are kept inside
// it, inactive, as the templates the grid copies.
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/presentation/TemplateElements.h"
#include "ui/screens/CollectionScrollRect.h"
#include "ui/screens/CollectionTab.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/PlayIcon.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/RoundedCorners.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Panel;

// Builds the shop as one inactive-until-copied hierarchy in code and stores the parts in the
// public fields of CollectionsScreen and ShopCollectionController, both added to the root.
// BuildTemplate sets the order, and the helpers above it each make one part: tab, cell, grid, buy
// look and money counter. Texts start as "0", and the screen's Initialize and tab callback later
// put in the video's money and the prices. Fields left unset here would be skipped by the screen's
// null checks, so a forgotten one shows as a dead button or text and not as an error.
const Color Cocoa(0.36f, 0.22f, 0.14f, 1.0f);
const Color Cream(1.0f, 0.95f, 0.86f, 1.0f);
const Color Gold(1.0f, 0.8f, 0.22f, 1.0f);
const Color Green(0.3f, 0.72f, 0.36f, 1.0f);
const Color Grey(0.5f, 0.47f, 0.45f, 1.0f);
const Vector2 TabSize(230.0f, 170.0f);
const Vector2 CellSize(270.0f, 270.0f);

Ref<CollectionTab> TabTemplate(const Ref<GameObject>& root) {
    // Fully transparent: this panel serves as the tap area of the button, and the visible pictures
    // are the two looks below it.
    auto object = Panel(root, "Tab", TabSize, Color(0.0f, 0.0f, 0.0f, 0.0f))->gameObject();
    object->GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    auto tab = object->AddComponent<CollectionTab>();
    tab->tabButton = object->AddComponent<Engine::UI::Button>();
    auto active = Panel(object, "Active", TabSize, Gold);
    auto inactive = Panel(object, "Inactive", TabSize - Vector2(20.0f, 20.0f), Color(0.55f, 0.4f, 0.3f, 1.0f));
    // Each look has its own image because SetState swaps whole objects; Initialize later gives
    // both the same picture.
    tab->activeLook = active->gameObject();
    tab->inactiveLook = inactive->gameObject();
    tab->activeImage = ResultMenuTemplates::Icon(tab->activeLook, "Image", {}, 140.0f, Vector2::zero);
    tab->inactiveImage = ResultMenuTemplates::Icon(tab->inactiveLook, "Image", {}, 120.0f, Vector2::zero);
    tab->inactiveImage->SetColor(Color(1.0f, 1.0f, 1.0f, 0.7f));
    // The centre lies 24 in from the right and top edges, at (91, 61) for a 230 by 170 tab. Half
    // the mark is 28, so it sticks out by 4 on both sides.
    auto mark = Panel(object, "Notification", Vector2(56.0f, 56.0f), Color(0.9f, 0.2f, 0.2f, 1.0f),
                      Vector2(TabSize.x / 2.0f - 24.0f, TabSize.y / 2.0f - 24.0f));
    Caption(mark->gameObject(), "Label", "!", Vector2(56.0f, 56.0f), Vector2::zero, 40, Color::white);
    tab->notification = mark->gameObject();
    object->SetActive(false);
    return tab;
}

Ref<CollectionItem> ItemTemplate(const Ref<GameObject>& root) {
    auto object = Panel(root, "Item", CellSize, Cream)->gameObject();
    object->GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    auto item = object->AddComponent<CollectionItem>();
    // Sits on the cell's root so that its alpha and interactable flag cover the button, the looks
    // and the icon together.
    item->fader = object->AddComponent<Engine::CanvasGroup>();
    item->button = object->AddComponent<Engine::UI::Button>();
    item->inactiveLook =
        Panel(object, "Inactive", CellSize - Vector2(24.0f, 24.0f), Color(0.93f, 0.86f, 0.74f, 1.0f))->gameObject();
    // The insets make the rims: 270 - 12 = 258 leaves 6 of the cream cell on each side, against 12
    // around the other two looks.
    item->activeLook =
        Panel(object, "Active", CellSize - Vector2(12.0f, 12.0f), Color(0.55f, 0.85f, 0.5f, 1.0f))->gameObject();
    Caption(item->activeLook, "InUse", "IN USE", Vector2(220.0f, 50.0f), Vector2(0.0f, -105.0f), 34, Color::white);
    item->lockLook =
        Panel(object, "Lock", CellSize - Vector2(24.0f, 24.0f), Color(0.42f, 0.36f, 0.33f, 1.0f))->gameObject();
    Caption(item->lockLook, "Question", "?", Vector2(200.0f, 200.0f), Vector2::zero, 150,
            Color(1.0f, 1.0f, 1.0f, 0.6f));
    // A child of the cell and not of a look, because the owned and in-use states share it and
    // SetState switches it separately. It is made after the looks so that it is drawn over them.
    item->icon = ResultMenuTemplates::Icon(object, "Icon", {}, 200.0f, Vector2(0.0f, 12.0f));
    object->SetActive(false);
    return item;
}

// The grid inside its masked viewport; the content grows with its rows.
Ref<Engine::Transform> Grid(const Ref<GameObject>& root) {
    auto viewport = TemplateElements::Rect(root, "Viewport", Vector2(900.0f, 900.0f), Vector2(0.0f, -40.0f));
    viewport->gameObject()->AddComponent<Engine::UI::RectMask2D>();
    auto content = TemplateElements::Rect(viewport->gameObject(), "Content", Vector2(900.0f, 900.0f), Vector2::zero,
                                          Vector2(0.5f, 1.0f));
    // With the pivot and anchor at the top centre, added rows extend the content downwards and the
    // first row stays at the top of the viewport.
    content->SetPivot(Vector2(0.5f, 1.0f));
    auto grid = content->gameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetCellSize(CellSize);
    grid->SetSpacing(Vector2(30.0f, 30.0f));
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three cells and two gaps take 3 * 270 + 2 * 30 = 870, which fits the width of 900.
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // Takes the height from the grid's rows: three rows need 870 and fit the viewport, four need
    // 1170 and leave 270 to scroll.
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto scroll = viewport->gameObject()->AddComponent<CollectionScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Clamped stops the content at its ends, without the overshoot and spring back of elastic
    // movement.
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
    // The controller gets the content, not the viewport, as the root for its cells, so that the
    // grid lays them out and they scroll.
    return content->transform();
}

// A look of the buy button: the words and the price beside a coin.
Ref<GameObject> BuyLook(const Ref<GameObject>& group, std::string name, Color color, Ref<Engine::UI::Text>& price) {
    auto look = Panel(group, std::move(name), Vector2(440.0f, 160.0f), color);
    ResultMenuTemplates::RoundCorners(look);
    Caption(look->gameObject(), "Label", "UNLOCK", Vector2(420.0f, 70.0f), Vector2(0.0f, 34.0f), 54, Color::white);
    ResultMenuTemplates::Icon(look->gameObject(), "Coin", ResultMenuTemplates::CoinSprite(), 50.0f,
                              Vector2(-70.0f, -38.0f));
    // Handed back through the reference parameter, so the caller's screen field points at this
    // look's own price text.
    price = Caption(look->gameObject(), "Price", "0", Vector2(220.0f, 60.0f), Vector2(40.0f, -38.0f), 46, Color::white);
    return look->gameObject();
}

void MoneyCounter(const Ref<GameObject>& root, CollectionsScreen& screen) {
    auto back =
        Panel(root, "MoneyCounter", Vector2(330.0f, 110.0f), Color(0.0f, 0.0f, 0.0f, 0.35f), Vector2(330.0f, 860.0f));
    ResultMenuTemplates::RoundCorners(back);
    auto coin = ResultMenuTemplates::Icon(back->gameObject(), "Icon", ResultMenuTemplates::CoinSprite(), 96.0f,
                                          Vector2(-110.0f, 0.0f));
    auto counter = back->gameObject()->AddComponent<CurrencyUpdatorVisual>();
    counter->currencyType = CurrencyType::Money;
    counter->currencyValueText =
        Caption(back->gameObject(), "Value", "0", Vector2(200.0f, 100.0f), Vector2(50.0f, 0.0f), 60, Color::white);
    counter->isAnimateValue = true;
    // The counter's own coin is the flight root, while the flying coin below is a child of the
    // screen root and so is not tied to the counter's panel.
    counter->flightRoot = coin->transform();
    auto flying =
        ResultMenuTemplates::Icon(root, "FlyingCoin", ResultMenuTemplates::CoinSprite(), 80.0f, Vector2::zero);
    // Keeps a coin in flight from catching taps meant for the buttons beneath it.
    flying->SetRaycastTarget(false);
    flying->gameObject()->SetActive(false);
    counter->visualMoneyTemplate = flying->gameObject();
    counter->countVisualMoney = 8;
    // The screen subscribes to this counter's OnFlightStart when enabled and plays the confetti
    // from there.
    screen.currencyUpdater = counter;
}

}  // namespace

Ref<GameObject> CollectionsScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_collections", Color(0.3f, 0.19f, 0.13f, 1.0f));
    auto screen = root->AddComponent<CollectionsScreen>();
    // Must be on the same object as the screen, whose Initialize looks it up with GetComponent on
    // its own game object.
    auto controller = root->AddComponent<ShopCollectionController>();
    Caption(root, "Title", "COLLECTIONS", Vector2(700.0f, 120.0f), Vector2(-120.0f, 860.0f), 78, Gold);
    MoneyCounter(root, *screen);

    auto tabs = TemplateElements::Rect(root, "Tabs", Vector2(1000.0f, TabSize.y), Vector2(0.0f, 620.0f));
    auto row = tabs->gameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    row->SetCellSize(TabSize);
    // Four tabs and three gaps take 4 * 230 + 3 * 20 = 980 of the row's 1000.
    row->SetSpacing(Vector2(20.0f, 0.0f));
    row->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedRowCount);
    row->SetConstraintCount(1);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    controller->containerTabsRoot = tabs->transform();
    controller->containerItemsRoot = Grid(root);
    // Both templates are children of the root and not of the tab row or the grid content, so they
    // stay out of those layouts.
    controller->tabTemplate = TabTemplate(root);
    controller->itemTemplate = ItemTemplate(root);

    // Each look has to be a direct child of this group, because the screen finds the group as the
    // parent of the active look and shows or hides it that way.
    auto buyGroup = TemplateElements::Rect(root, "BuyGroup", Vector2(440.0f, 160.0f), Vector2(-240.0f, -640.0f));
    screen->activeUnlockRandomButton = BuyLook(buyGroup->gameObject(), "Active", Green, screen->unlockRandomText);
    // The green look alone gets a raycast target and a Button here, so a press on the grey one
    // starts no purchase.
    screen->activeUnlockRandomButton->GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    screen->unlockRandomButton = screen->activeUnlockRandomButton->AddComponent<Engine::UI::Button>();
    screen->inactiveUnlockRandomButton =
        BuyLook(buyGroup->gameObject(), "Inactive", Grey, screen->unlockRandomInactiveText);

    // Mirrors the buy group: with a width of 440 and centres at -240 and 240, the two leave a gap
    // of 40 in the middle.
    auto video = TemplateElements::Rect(root, "Video", Vector2(440.0f, 160.0f), Vector2(240.0f, -640.0f));
    auto parts =
        ResultMenuTemplates::WaitingVideoButton(root, video->gameObject(), Vector2(440.0f, 160.0f), Vector2::zero);
    ResultMenuTemplates::PlayIcon(parts.button->gameObject(), 70.0f, Vector2(-160.0f, 0.0f));
    ResultMenuTemplates::Icon(parts.button->gameObject(), "Coin", ResultMenuTemplates::CoinSprite(), 60.0f,
                              Vector2(-70.0f, 0.0f));
    screen->adsMoneyText = Caption(parts.button->gameObject(), "Money", "0", Vector2(220.0f, 90.0f),
                                   Vector2(70.0f, 0.0f), 64, Color::white);
    screen->adsButtonInternetChecker = parts.checker;
    screen->adsMoneyButton = parts.button;
    // Added to the button's own object, the one whose scale SetStateUnlockRandomButton sets back
    // to one.
    auto attention = parts.button->gameObject()->AddComponent<CommonBouncing>();
    attention->WidthAmplitude = 0.06f;
    attention->WidthFrequency = 6.0f;
    attention->HeightAmplitude = 0.06f;
    attention->HeightFrequency = 6.0f;
    // Starts off; SetStateUnlockRandomButton turns it on when items are left and the price is out
    // of reach.
    attention->SetEnabled(false);
    screen->adsMoneyAttention = attention;

    screen->closeButton = ResultMenuTemplates::LabelledButton(root, "CloseButton", "CLOSE", Vector2(420.0f, 130.0f),
                                                              Vector2(0.0f, -840.0f), Cocoa);
    return root;
}
