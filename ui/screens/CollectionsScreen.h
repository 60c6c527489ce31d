// The collections shop: four tabs of collectibles, choosing an owned item as the one in use, buying the
// category's next item for money through the gift reveal, and money for a rewarded video.
#pragma once

#include "core/events/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/CollectionsData.h"
#include "ui/kit/AdsButtonInternetChecker.h"
#include "ui/kit/CommonBouncing.h"
#include "ui/kit/CurrencyUpdatorVisual.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ShopCollectionController.h"

class CollectionsScreen : public BaseScreen {
public:
    static constexpr const char* ClosePlacement = "shop_close";
    static constexpr const char* VideoPlacement = "collection_money";
    static constexpr float ConfettiSeconds = 5.0f;

    CollectionsScreen() = default;
    // Copies keep the template references; the listeners and the controller stay with the original.
    CollectionsScreen(const CollectionsScreen& original);

    // Set on the template.
    Engine::Ref<AdsButtonInternetChecker> adsButtonInternetChecker;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> adsMoneyButton;
    Engine::Ref<Engine::UI::Button> unlockRandomButton;  // on the affordable look; the other look takes no taps
    Engine::Ref<Engine::UI::Text> adsMoneyText;
    Engine::Ref<Engine::UI::Text> unlockRandomText;
    Engine::Ref<Engine::UI::Text> unlockRandomInactiveText;
    Engine::Ref<Engine::GameObject> activeUnlockRandomButton;  // the looks' common parent is the buy group
    Engine::Ref<Engine::GameObject> inactiveUnlockRandomButton;
    Engine::Ref<CommonBouncing> adsMoneyAttention;  // on the video button
    Engine::Ref<CurrencyUpdatorVisual> currencyUpdater;

    // The openers' only call: the four tabs, tab active; the video's money on its button.
    void Initialize(ShopCollectionController::TabType tab);
    // Once set up: the tabs' marks, the active tab refilled and the buy group again.
    void OnActiveScreen() override;

    // The buy group shows while the category has items left, in the affordable look or the other one; the video
    // button calls for attention while the price is out of reach.
    void SetStateUnlockRandomButton();
    void CollectionController_OnChangeTab(ShopCollectionController::TabType tab);
    // The gift type of the same number; any other tab is InvalidOperationException "Tab is not valid!".
    static CollectionsData::GiftType GetGiftTypeByActiveTab(ShopCollectionController::TabType tab);
    void CurrencyUpdater_OnFlightStart();
    void CloseButton_OnClick();
    void AdsMoneyButton_OnClick();
    // With the price covered: takes it and reveals the category's next item; with less, nothing.
    void UnlockRandomButton_OnClick();

    Engine::Ref<ShopCollectionController> Controller() const { return shopCollectionController; }

    // The template at the screen path of Collections.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<ShopCollectionController> shopCollectionController;
    Core::SubscriptionToken closeToken, adsMoneyToken, unlockToken, flightToken;
};
