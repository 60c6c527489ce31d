// Building the menu's template: the start button in its two looks, the upgrade button in its two looks, the
// settings, gallery and store buttons with their badges, the money counter and the place of the key slots.
#include <string>

#include "engine/ui/Image.h"
#include "game/presentation/TemplateElements.h"
#include "ui/kit/CurrencyUpdator.h"
#include "ui/screens/KeysReceiveController.h"
#include "ui/screens/KeySprite.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/RoundedCorners.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Panel;

// Builds the menu's object tree and fills the MenuScreen fields along the way, which is how the
// running screen later finds its elements. The helpers make the repeated pieces and hand inner
// texts and badges back through reference or pointer parameters. Both looks of the start and
// upgrade buttons are created here, and MenuScreen switches between them by activating objects.
// Prices and the gallery count begin as placeholders that its refresh methods overwrite.
const Color Green(0.3f, 0.72f, 0.36f, 1.0f);
const Color Pink(0.88f, 0.34f, 0.52f, 1.0f);
const Color Grey(0.5f, 0.47f, 0.45f, 1.0f);
const Color Cocoa(0.36f, 0.22f, 0.14f, 0.92f);
const Color Badge(0.9f, 0.2f, 0.2f, 1.0f);

// A look of the start button: its colour and words over the whole button.
Ref<GameObject> StartLook(const Ref<GameObject>& button, std::string name, const std::string& words, Color color) {
    // The same 640 by 190 as the start button's own panel, so either look covers the whole tap
    // area. The label is 20 smaller each way, which leaves a margin of 10 on every side.
    auto look = Panel(button, std::move(name), Vector2(640.0f, 190.0f), color);
    ResultMenuTemplates::RoundCorners(look);
    Caption(look->gameObject(), "Label", words, Vector2(620.0f, 170.0f), Vector2::zero, 78, Color::white);
    return look->gameObject();
}

// A look of the upgrade button with its price beside a coin.
Ref<GameObject> UpgradeLook(const Ref<GameObject>& parent, std::string name, Color color,
                            Ref<Engine::UI::Text>& price) {
    // Both upgrade looks get this same place, which works because SetStateUpgradeButton activates
    // at most one of them.
    auto look = Panel(parent, std::move(name), Vector2(460.0f, 150.0f), color, Vector2(0.0f, -520.0f));
    ResultMenuTemplates::RoundCorners(look);
    Caption(look->gameObject(), "Label", "UPGRADE", Vector2(440.0f, 70.0f), Vector2(0.0f, 30.0f), 52, Color::white);
    auto coin = Panel(look->gameObject(), "Coin", Vector2(50.0f, 50.0f), Color::white, Vector2(-60.0f, -36.0f));
    coin->SetSprite(ResultMenuTemplates::CoinSprite());
    // Handed back through the parameter, so each look has its own price text; the refresh writes
    // both.
    price = Caption(look->gameObject(), "Price", "0", Vector2(200.0f, 60.0f), Vector2(50.0f, -36.0f), 46, Color::white);
    return look->gameObject();
}

// A round-cornered side button with its words and, when wanted, a badge in its corner.
Ref<Engine::UI::Button> SideButton(const Ref<GameObject>& root, std::string name, const std::string& words,
                                   Vector2 position, Ref<GameObject>* badge = nullptr,
                                   Ref<Engine::UI::Text>* badgeText = nullptr) {
    auto button =
        ResultMenuTemplates::LabelledButton(root, std::move(name), words, Vector2(280.0f, 120.0f), position, Cocoa);
    if (badge) {
        // Half of the 280 by 120 button is 140 by 60, so an offset of (130, 52) puts the badge's
        // middle 10 and 8 short of the corner.
        auto mark = Panel(button->gameObject(), "Badge", Vector2(64.0f, 64.0f), Badge, Vector2(130.0f, 52.0f));
        ResultMenuTemplates::RoundCorners(mark);
        // The mark stays as it is for a caller that doesn't ask for the text; one that does can
        // replace it with a number.
        auto text = Caption(mark->gameObject(), "Count", "!", Vector2(64.0f, 64.0f), Vector2::zero, 40, Color::white);
        *badge = mark->gameObject();
        if (badgeText) *badgeText = text;
    }
    return button;
}

}  // namespace

Ref<GameObject> MenuScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_menu");
    // Added before the other elements, because their references are stored in it as they are made.
    auto menu = root->AddComponent<MenuScreen>();

    auto moneyBack =
        Panel(root, "MoneyCounter", Vector2(330.0f, 110.0f), Color(0.0f, 0.0f, 0.0f, 0.35f), Vector2(330.0f, 860.0f));
    ResultMenuTemplates::RoundCorners(moneyBack);
    auto coin = Panel(moneyBack->gameObject(), "Icon", Vector2(96.0f, 96.0f), Color::white, Vector2(-110.0f, 0.0f));
    coin->SetSprite(ResultMenuTemplates::CoinSprite());
    auto counter = moneyBack->gameObject()->AddComponent<CurrencyUpdator>();
    counter->currencyType = CurrencyType::Money;
    counter->currencyValueText =
        Caption(moneyBack->gameObject(), "Value", "0", Vector2(200.0f, 100.0f), Vector2(50.0f, 0.0f), 60, Color::white);
    counter->isAnimateValue = true;

    auto keys = TemplateElements::Rect(root, "KeySlots", Vector2(360.0f, 110.0f), Vector2(-300.0f, 860.0f));
    auto keyCounter = keys->gameObject()->AddComponent<KeysReceiveController>();
    keyCounter->keysRoot = keys->gameObject();
    for (int i = 0; i < KeysReceiveController::SlotCount; ++i) {
        // For i = 0, 1 and 2 this gives -110, 0 and 110, a row centred for three slots; another
        // SlotCount needs another shift. Slots 90 wide leave gaps of 20.
        const Vector2 place((i - 1) * 110.0f, 0.0f);
        ResultMenuTemplates::RoundCorners(Panel(keys->gameObject(), "Slot" + std::to_string(i), Vector2(90.0f, 90.0f),
                                                Color(0.0f, 0.0f, 0.0f, 0.35f), place));
        // The back and key names count from 1 while the array counts from 0, so keys[0] holds
        // BackKey1 and KeyImage1.
        keyCounter->keys[i].backKey = Panel(keys->gameObject(), "BackKey" + std::to_string(i + 1),
                                            Vector2(90.0f, 90.0f), Color(0.55f, 0.36f, 0.2f, 1.0f), place);
        ResultMenuTemplates::RoundCorners(keyCounter->keys[i].backKey);
        keyCounter->keys[i].keyImage = Panel(keys->gameObject(), "KeyImage" + std::to_string(i + 1),
                                             Vector2(70.0f, 34.0f), Color(0.96f, 0.78f, 0.25f, 1.0f), place);
        keyCounter->keys[i].keyImage->SetSprite(ResultMenuTemplates::KeySprite());
    }
    // The object is stored, not the controller: MenuScreen::Start looks the controller up on it
    // and initializes it.
    menu->keySlotsRoot = keys->gameObject();

    auto start =
        Panel(root, "StartButton", Vector2(640.0f, 190.0f), Color(0.0f, 0.0f, 0.0f, 0.0f), Vector2(0.0f, -300.0f));
    // The panel is fully transparent and is there to take the taps. With the one Button on it, the
    // same handler serves whichever look is showing.
    start->SetRaycastTarget(true);
    menu->startGameButton = start->gameObject()->AddComponent<Engine::UI::Button>();
    menu->tapToStartButtonVisual = StartLook(start->gameObject(), "Regular", "TAP TO START", Green);
    menu->tapToStartBonusButtonVisual = StartLook(start->gameObject(), "Bonus", "BONUS LEVEL", Pink);

    menu->inactiveUpgradeButton = UpgradeLook(root, "UpgradeInactive", Grey, menu->inactiveUpgradePriceText);
    menu->activeUpgradeButton = UpgradeLook(root, "UpgradeActive", Green, menu->activeUpgradePriceText);
    // The grey look gets neither this nor a Button. As both sit on the active look's own object,
    // they go away when that look is deactivated.
    menu->activeUpgradeButton->GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    menu->upgradeCafeButton = menu->activeUpgradeButton->AddComponent<Engine::UI::Button>();

    menu->settingsButton = SideButton(root, "SettingsButton", "SETTINGS", Vector2(-380.0f, 720.0f));
    Ref<GameObject> galleryBadge;
    // The badge object is requested only so that one is made. UpdateNotifications reaches it as
    // the count text's parent, so the text has to stay a direct child of the badge.
    menu->galleryButton = SideButton(root, "GalleryButton", "GALLERY", Vector2(-380.0f, -760.0f), &galleryBadge,
                                     &menu->notificationNewGalleryPicturesText);
    // Here the badge itself is kept and no text is requested: the shop's mark is only shown or
    // hidden and carries no count.
    menu->storeButton =
        SideButton(root, "StoreButton", "SHOP", Vector2(380.0f, -760.0f), &menu->collectionsNotification);
    return root;
}
