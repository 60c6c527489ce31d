// The menu over the café between levels: starts the next level, sells the next café upgrade, leads to the
// settings, the gallery and the collections shop, and shows the badges of new gallery pictures and of a pending
// collection gift.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/BaseScreen.h"

class CafeService;
class PlayerDataService;

class MenuScreen : public BaseScreen {
public:
    static constexpr const char* SettingsOpenPlacement = "SettingsOpen";
    static constexpr const char* GalleryOpenPlacement = "GalleryOpen";
    static constexpr const char* ShopOpenPlacement = "shop_open";

    MenuScreen() = default;
    // Copies keep the template references; the listeners stay with the original.
    MenuScreen(const MenuScreen& original);

    // Set on the template.
    Engine::Ref<Engine::GameObject> tapToStartButtonVisual;
    Engine::Ref<Engine::GameObject> tapToStartBonusButtonVisual;
    Engine::Ref<Engine::UI::Button> startGameButton;
    Engine::Ref<Engine::UI::Button> upgradeCafeButton;  // on the affordable look; the other look takes no taps
    Engine::Ref<Engine::UI::Button> settingsButton;
    Engine::Ref<Engine::UI::Button> galleryButton;
    Engine::Ref<Engine::UI::Button> storeButton;
    Engine::Ref<Engine::GameObject> inactiveUpgradeButton;  // not affordable
    Engine::Ref<Engine::GameObject> activeUpgradeButton;    // affordable
    Engine::Ref<Engine::UI::Text> inactiveUpgradePriceText;
    Engine::Ref<Engine::UI::Text> activeUpgradePriceText;
    Engine::Ref<Engine::UI::Text> notificationNewGalleryPicturesText;  // its parent object is the badge
    Engine::Ref<Engine::GameObject> collectionsNotification;
    // KEY SLOTS: the object that carries the key slots' controller; the menu initializes it on its first frame.
    Engine::Ref<Engine::GameObject> keySlotsRoot;

    void StartGameButton_OnClick();
    // Buys the next café upgrade when the money covers its price and reveals it; the look follows in any case.
    void UpgradeCafeButton_OnClick();
    void SettingsButton_OnClick();
    void GalleryButton_OnClick();
    void StoreButton_OnClick();

    // No upgrade look up to the level number that unlocks upgrades and after the last upgrade; otherwise the
    // affordable or the other look, both with the price.
    void SetStateUpgradeButton();
    void SetTapToStartButtonVisual();
    void UpdateNotifications();
    void OnActiveScreen() override;

    // The A/B record's levelsToUnlockUpgrade (its default 3 without the A/B-test service or the record).
    static int LevelsToUnlockUpgrade();

    // The template at the screen path of Menu, registered under it.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Core::SubscriptionToken startToken, upgradeToken, settingsToken, galleryToken, storeToken;
    Core::SubscriptionToken currencyToken, cafeUpgradeToken;
    std::weak_ptr<PlayerDataService> listenedPlayer;
    std::weak_ptr<CafeService> listenedCafe;
};
