// The shop's buttons: buying, money for a video and closing.
#include "ui/screens/CollectionsScreen.h"

#include <string>

#include "ads/advertising/RequestVideoShowController.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/InterstitialStep.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/Cup.h"
#include "ui/screens/RewardedVideoOffer.h"

namespace {

// Connects the shop's buttons to the player's money, the gift reveal and the rewarded video, while
// the tabs and cells are left to the ShopCollectionController on the same object. Initialize must
// run first, as the refresh and buying methods return early without that controller. Changes of
// tab, activation of the screen and a paid-out video all end in SetStateUnlockRandomButton, which
// redraws the buy group from the controller's answer. Disabling the screen, buying and closing
// each cancel a video request that is still waiting.
void CancelVideoRequest() {
    if (auto videos = Modules::Advertising::RequestVideoShowController::InstanceIfExist()) videos->CancelRequest();
}

}  // namespace

CollectionsScreen::CollectionsScreen(const CollectionsScreen& original)
    : BaseScreen(original),
      adsButtonInternetChecker(original.adsButtonInternetChecker),
      closeButton(original.closeButton),
      adsMoneyButton(original.adsMoneyButton),
      unlockRandomButton(original.unlockRandomButton),
      adsMoneyText(original.adsMoneyText),
      unlockRandomText(original.unlockRandomText),
      unlockRandomInactiveText(original.unlockRandomInactiveText),
      activeUnlockRandomButton(original.activeUnlockRandomButton),
      inactiveUnlockRandomButton(original.inactiveUnlockRandomButton),
      adsMoneyAttention(original.adsMoneyAttention),
      currencyUpdater(original.currencyUpdater) {}

void CollectionsScreen::OnEnable() {
    if (closeButton) closeToken = closeButton->onClick().AddListener([this] { CloseButton_OnClick(); });
    if (adsMoneyButton) adsMoneyToken = adsMoneyButton->onClick().AddListener([this] { AdsMoneyButton_OnClick(); });
    if (unlockRandomButton) {
        unlockToken = unlockRandomButton->onClick().AddListener([this] { UnlockRandomButton_OnClick(); });
    }
    if (currencyUpdater)
        flightToken = currencyUpdater->OnFlightStart.Subscribe([this] { CurrencyUpdater_OnFlightStart(); });
}

void CollectionsScreen::OnDisable() {
    if (closeButton) closeButton->onClick().RemoveListener(closeToken);
    if (adsMoneyButton) adsMoneyButton->onClick().RemoveListener(adsMoneyToken);
    if (unlockRandomButton) unlockRandomButton->onClick().RemoveListener(unlockToken);
    if (currencyUpdater) currencyUpdater->OnFlightStart.Unsubscribe(flightToken);
    CancelVideoRequest();
}

void CollectionsScreen::Initialize(ShopCollectionController::TabType tab) {
    // Stored before the controller's own Initialize is called, so a tab change reported from
    // inside that call already finds the field set.
    shopCollectionController = gameObject()->GetComponent<ShopCollectionController>();
    if (shopCollectionController) {
        shopCollectionController->Initialize(
            [this](ShopCollectionController::TabType changed) { CollectionController_OnChangeTab(changed); }, tab);
    }
    auto collections = Data::Collections();
    if (adsMoneyText && collections) adsMoneyText->SetText(std::to_string(collections->AdsCollectionMoney()));
}

void CollectionsScreen::OnActiveScreen() {
    if (!shopCollectionController) return;
    // Marks and cells are redone on activation because money and owned items may have changed
    // while another screen, such as the gift reveal, was in front.
    shopCollectionController->UpdateTabsNotifications();
    shopCollectionController->UpdateActiveTabItems();
    SetStateUnlockRandomButton();
}

void CollectionsScreen::SetStateUnlockRandomButton() {
    if (!shopCollectionController) return;
    bool show = false;
    // Gives two answers: the return value tells whether the buy can go ahead, and show is filled
    // in with whether the category has items left. With items left but too little money, show is
    // true and afford false, so the grey look appears and the video button bounces.
    const bool afford = shopCollectionController->CanUnlockRandom(show);
    if (inactiveUnlockRandomButton) inactiveUnlockRandomButton->SetActive(show && !afford);
    if (activeUnlockRandomButton) {
        activeUnlockRandomButton->SetActive(show && afford);
        // Both looks hang under this parent, so switching it off hides the whole buy group once
        // nothing is left to buy.
        if (auto group = activeUnlockRandomButton->transform()->parent()) group->gameObject()->SetActive(show);
    }
    if (adsMoneyAttention) adsMoneyAttention->SetEnabled(show && !afford);
    // Follows the switch of the bounce, so a bounce stopped halfway does not leave the button at
    // an odd size.
    if (adsMoneyButton) adsMoneyButton->transform()->SetLocalScale(Engine::Vector3::one);
}

void CollectionsScreen::CollectionController_OnChangeTab(ShopCollectionController::TabType tab) {
    // The price comes from the tab passed in, while the button state below is worked out from the
    // controller's active tab.
    const std::string price = std::to_string(ShopCollectionController::PriceOf(tab));
    if (unlockRandomText) unlockRandomText->SetText(price);
    if (unlockRandomInactiveText) unlockRandomInactiveText->SetText(price);
    SetStateUnlockRandomButton();
}

CollectionsData::GiftType CollectionsScreen::GetGiftTypeByActiveTab(ShopCollectionController::TabType tab) {
    const int number = static_cast<int>(tab);
    // The cast relies on both enums sharing their numbers: Pitchers, 2, becomes the gift type 2,
    // while None, 0, throws.
    if (number < 1 || number > 4) throw Core::InvalidOperationException("Tab is not valid!");
    return static_cast<CollectionsData::GiftType>(number);
}

void CollectionsScreen::CurrencyUpdater_OnFlightStart() {
    auto vfx = Services::Vfx();
    if (vfx && currencyUpdater) {
        vfx->CreateVfx(VfxType::ConfettiUi, currencyUpdater->AppearMoneyRoot(), ConfettiSeconds, true);
    }
}

void CollectionsScreen::UnlockRandomButton_OnClick() {
    auto player = Services::PlayerData();
    auto screens = Services::Screen();
    if (!player || !screens || !shopCollectionController) return;
    const int price = shopCollectionController->GetPriceUnlockRandomByActiveTab();
    bool itemsLeft = false;
    // Asked again at the press, since the look on screen dates from the last refresh and the money
    // may have changed since then.
    if (!shopCollectionController->CanUnlockRandom(itemsLeft) || !itemsLeft) return;
    // The money is taken before the reveal opens: 500 with a price of 300 leaves 200.
    player->SetMoney(player->Money() - price);
    CancelVideoRequest();
    screens->ShowGachaScreen(GachaScreen::State::Claim, GetGiftTypeByActiveTab(shopCollectionController->ActiveTab()));
}

void CollectionsScreen::AdsMoneyButton_OnClick() {
    // The answer to the offer can come after this method has returned, so the callback holds a Ref
    // and tests it before it touches the screen.
    const Engine::Ref<CollectionsScreen> self(this);
    RewardedVideoOffer::Ask(VideoPlacement, adsButtonInternetChecker, {}, [self](bool success) {
        if (!self || !success) return;
        auto player = Services::PlayerData();
        auto collections = Data::Collections();
        if (player && collections) player->SetMoney(player->Money() + collections->AdsCollectionMoney());
        // The marks and the buy group both depend on the money, so they are refreshed after the
        // reward is added.
        if (self->shopCollectionController) self->shopCollectionController->UpdateTabsNotifications();
        self->SetStateUnlockRandomButton();
    });
}

void CollectionsScreen::CloseButton_OnClick() {
    CancelVideoRequest();
    // The callback captures nothing and fetches each service anew, so it does not depend on this
    // screen still being there after the interstitial.
    AfterInterstitial(ClosePlacement, [] {
        auto player = Services::PlayerData();
        auto coffee = Services::Coffee();
        // The cup in use may have been changed in the shop, so the coffee service is given the
        // current one before the screen is hidden.
        if (player && coffee) coffee->PutCup(player->CurrentCup());
        if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Collections);
        auto manager = GameManager::Instance();
        if (manager->CurrentGameStateType() == GameStateType::Result) {
            // Closing the shop after a result leads on to the menu. If the game is in the menu
            // already there is no state to change, so the cup is shown and set jumping directly.
            manager->SetGameState(GameStateType::Menu);
        } else if (manager->CurrentGameStateType() == GameStateType::Menu && coffee) {
            if (auto cup = coffee->CurrentCup()) {
                cup->SetIsHidden(false);
                cup->SetJumpState(true);
            }
        }
    });
}
