// The menu's buttons, its upgrade look and its badges.
#include "ui/screens/MenuScreen.h"

#include <functional>
#include <string>

#include "ads/advertising/AdvertisingManager.h"
#include "engine/resources/Resources.h"
#include "framework/ioc/Services.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/InterstitialStep.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "telemetry/abtest/IAbTestService.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/DecorationUnlockScreen.h"
#include "ui/screens/KeysReceiveController.h"

// Runs the menu by working out its look from the player, café and level services each time rather
// than storing it. Start does the full first refresh, OnActiveScreen repeats the upgrade and badge
// parts, and currency or café events refresh the upgrade button while the menu is enabled. Tap
// handlers check their conditions again instead of relying on what is displayed. The copy takes
// only the template's references, so its tokens and listened services start empty until its own
// OnEnable.
MenuScreen::MenuScreen(const MenuScreen& original)
    : BaseScreen(original),
      tapToStartButtonVisual(original.tapToStartButtonVisual),
      tapToStartBonusButtonVisual(original.tapToStartBonusButtonVisual),
      startGameButton(original.startGameButton),
      upgradeCafeButton(original.upgradeCafeButton),
      settingsButton(original.settingsButton),
      galleryButton(original.galleryButton),
      storeButton(original.storeButton),
      inactiveUpgradeButton(original.inactiveUpgradeButton),
      activeUpgradeButton(original.activeUpgradeButton),
      inactiveUpgradePriceText(original.inactiveUpgradePriceText),
      activeUpgradePriceText(original.activeUpgradePriceText),
      notificationNewGalleryPicturesText(original.notificationNewGalleryPicturesText),
      collectionsNotification(original.collectionsNotification),
      keySlotsRoot(original.keySlotsRoot) {}

void MenuScreen::Start() {
    SetStateUpgradeButton();
    SetTapToStartButtonVisual();
    UpdateNotifications();
    if (keySlotsRoot) {
        // The slots' controller is looked up on the object, so a template without one simply shows
        // no key progress from here.
        if (auto keys = keySlotsRoot->GetComponent<KeysReceiveController>()) keys->Initialize();
    }
}

void MenuScreen::OnEnable() {
    if (startGameButton) startToken = startGameButton->onClick().AddListener([this] { StartGameButton_OnClick(); });
    if (upgradeCafeButton) {
        upgradeToken = upgradeCafeButton->onClick().AddListener([this] { UpgradeCafeButton_OnClick(); });
    }
    if (settingsButton) settingsToken = settingsButton->onClick().AddListener([this] { SettingsButton_OnClick(); });
    if (galleryButton) galleryToken = galleryButton->onClick().AddListener([this] { GalleryButton_OnClick(); });
    if (storeButton) storeToken = storeButton->onClick().AddListener([this] { StoreButton_OnClick(); });
    if (auto player = Services::PlayerData()) {
        // The handler ignores which currency changed and by how much, since the refresh reads the
        // money itself.
        currencyToken =
            player->OnValueCurrencyChanged.Subscribe([this](CurrencyType, int) { SetStateUpgradeButton(); });
        // Remembered so that OnDisable unsubscribes from the very object subscribed to, even if
        // the service lookup gives another by then. Being weak, it doesn't keep the service alive.
        listenedPlayer = player;
    }
    if (auto cafe = Services::Cafe()) {
        cafeUpgradeToken = cafe->OnCafeUpgrade.Subscribe([this](CafeService&) { SetStateUpgradeButton(); });
        listenedCafe = cafe;
    }
}

void MenuScreen::OnDisable() {
    if (startGameButton) startGameButton->onClick().RemoveListener(startToken);
    if (upgradeCafeButton) upgradeCafeButton->onClick().RemoveListener(upgradeToken);
    if (settingsButton) settingsButton->onClick().RemoveListener(settingsToken);
    if (galleryButton) galleryButton->onClick().RemoveListener(galleryToken);
    if (storeButton) storeButton->onClick().RemoveListener(storeToken);
    // An expired service gives null here, and there is nothing left to unsubscribe from.
    if (auto player = listenedPlayer.lock()) player->OnValueCurrencyChanged.Unsubscribe(currencyToken);
    if (auto cafe = listenedCafe.lock()) cafe->OnCafeUpgrade.Unsubscribe(cafeUpgradeToken);
}

void MenuScreen::OnActiveScreen() {
    SetStateUpgradeButton();
    UpdateNotifications();
}

int MenuScreen::LevelsToUnlockUpgrade() {
    auto service = Modules::General::Services::AbTestService();
    if (service) {
        // A thrown Core::Exception and an empty record both fall through to the default, so a
        // missing test never stops the menu from showing.
        try {
            if (auto record = service->GetTestData<AdvertisingAbTestData>()) return record->levelsToUnlockUpgrade;
        } catch (const Core::Exception&) {
            // No such record: the default below.
        }
    }
    return AdvertisingAbTestData().levelsToUnlockUpgrade;
}

void MenuScreen::SetStateUpgradeButton() {
    auto player = Services::PlayerData();
    auto upgrades = Data::CafeUpgrade();
    // Also the null guard for the rest: past the early return below, both player and upgrades are
    // set.
    bool hidden = !player || !upgrades;
    if (!hidden) {
        // The unlock level itself is still locked: with a threshold of 3, the button is hidden at
        // level 3 and first appears at level 4.
        hidden =
            player->Level() <= LevelsToUnlockUpgrade() || upgrades->IsMaxCafeUpgradeLevel(player->CafeUpgradeLevel());
    }
    if (hidden) {
        if (inactiveUpgradeButton) inactiveUpgradeButton->SetActive(false);
        if (activeUpgradeButton) activeUpgradeButton->SetActive(false);
        return;
    }
    // The price belongs to the next upgrade: at café level 2 it is the price of level 3. The
    // maximum check above has to come first, so that there is a next level to ask about.
    const int price = upgrades->GetUpgradePrice(player->CafeUpgradeLevel() + 1);
    // Money equal to the price is enough: 500 buys an upgrade that costs 500. The tap handler uses
    // the same comparison, and the two must stay in step.
    const bool affordable = player->Money() >= price;
    if (inactiveUpgradeButton) inactiveUpgradeButton->SetActive(!affordable);
    if (activeUpgradeButton) activeUpgradeButton->SetActive(affordable);
    if (inactiveUpgradePriceText) inactiveUpgradePriceText->SetText(std::to_string(price));
    if (activeUpgradePriceText) activeUpgradePriceText->SetText(std::to_string(price));
}

void MenuScreen::SetTapToStartButtonVisual() {
    auto level = Services::Level();
    auto next = level ? level->CurrentLevelInfo() : nullptr;
    // Without a level service or level info, the regular look is used.
    const bool bonus = next && next->isBonus;
    if (tapToStartBonusButtonVisual) tapToStartBonusButtonVisual->SetActive(bonus);
    if (tapToStartButtonVisual) tapToStartButtonVisual->SetActive(!bonus);
}

void MenuScreen::UpdateNotifications() {
    auto player = Services::PlayerData();
    if (!player) return;
    const int pictures = player->NewGalleryNotificationPicturesCount();
    if (notificationNewGalleryPicturesText) {
        if (auto badge = notificationNewGalleryPicturesText->transform()->parent()) {
            // Switching the text's parent hides the whole badge. At zero the old number stays in
            // the text, unseen, until a new count replaces it.
            badge->gameObject()->SetActive(pictures != 0);
        }
        if (pictures != 0) notificationNewGalleryPicturesText->SetText(std::to_string(pictures));
    }
    if (collectionsNotification) {
        collectionsNotification->SetActive(player->LastGiftToShow() != CollectionsData::GiftType::None);
    }
}

void MenuScreen::StartGameButton_OnClick() { GameManager::Instance()->SetGameState(GameStateType::LaunchLevel); }

void MenuScreen::UpgradeCafeButton_OnClick() {
    auto player = Services::PlayerData();
    auto upgrades = Data::CafeUpgrade();
    auto cafe = Services::Cafe();
    // UpgradeCafe stands last because it makes the purchase: it runs only when every check before
    // it has passed, and a false result skips the reveal.
    if (player && upgrades && cafe && !upgrades->IsMaxCafeUpgradeLevel(player->CafeUpgradeLevel()) &&
        player->Money() >= upgrades->GetUpgradePrice(player->CafeUpgradeLevel() + 1) && cafe->UpgradeCafe()) {
        if (auto screens = Services::Screen()) {
            if (auto reveal = screens->ShowScreen(ScreenType::DecorationUnlock).As<DecorationUnlockScreen>()) {
                // Read after the purchase, hence no + 1 here, unlike the price check above.
                auto image = upgrades->GetUpgradeImage(player->CafeUpgradeLevel());
                // Without a picture the reveal still opens, with an empty sprite. The callback
                // holds the café service itself and not this menu, so it doesn't depend on the
                // menu staying alive.
                reveal->Initialize(image ? Engine::Sprite::Create(image) : Engine::Ref<Engine::Sprite>(),
                                   [cafe] { cafe->ShowCafeObjectUpgrade(); });
            }
        }
    }
    SetStateUpgradeButton();
}

void MenuScreen::SettingsButton_OnClick() {
    if (auto ads = Modules::Advertising::AdvertisingManager::Instance()) {
        // The settings open right after this request without waiting for its outcome, whereas the
        // gallery and the store open from the interstitial's callback.
        ads->TryShowAdByModule(Modules::Advertising::AdModule::Interstitial, SettingsOpenPlacement);
    }
    if (auto screens = Services::Screen()) screens->ShowScreen(ScreenType::Settings);
}

void MenuScreen::GalleryButton_OnClick() {
    AfterInterstitial(GalleryOpenPlacement, [] {
        if (auto screens = Services::Screen()) screens->ShowScreen(ScreenType::Gallery);
        // The count is cleared only once the interstitial step has called back. The badge on the
        // menu follows at the next UpdateNotifications.
        if (auto player = Services::PlayerData()) player->SetNewGalleryNotificationPicturesCount(0);
    });
}

void MenuScreen::StoreButton_OnClick() {
    AfterInterstitial(ShopOpenPlacement, [] {
        auto player = Services::PlayerData();
        auto screens = Services::Screen();
        if (!screens) return;
        using TabType = ShopCollectionController::TabType;
        TabType tab = TabType::Cups;
        // Without a player the value is None, which goes to the default case, so the cases that
        // read player again have one.
        switch (player ? player->LastGiftToShow() : CollectionsData::GiftType::None) {
            case CollectionsData::GiftType::Pitcher:
            case CollectionsData::GiftType::ChocolatePitcher:
            case CollectionsData::GiftType::Sprinkles:
                // The cast works only while these three gift types have the same numeric values as
                // their tabs; reordering either enum would open the wrong tab. Other gifts, and
                // none, open Cups.
                tab = static_cast<TabType>(player->LastGiftToShow());
                break;
            default:
                break;
        }
        if (auto shop = screens->ShowScreen(ScreenType::Collections).As<CollectionsScreen>()) shop->Initialize(tab);
    });
}

void MenuScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Menu), &MenuScreen::BuildTemplate);
}
