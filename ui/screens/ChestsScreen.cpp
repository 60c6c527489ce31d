// The chest room's rules: where the best prize lies, what each chest pays, the key counter and the offers, and
// the way out to the menu or the shop.
#include "ui/screens/ChestsScreen.h"

#include <algorithm>
#include <utility>

#include "ads/advertising/AdvertisingManager.h"
#include "ads/advertising/RequestVideoShowController.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "framework/helpers/ArrayExtension.h"
#include "framework/scheduling/Scheduler.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "ui/screens/CollectionGift.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/RewardedVideoOffer.h"
#include "ui/screens/SpriteProportions.h"

namespace {

using Gift = CollectionsData::GiftType;

// Runs the chest room from setup to exit. Initialize decides which opening brings the best prize,
// gathers the money amounts and lets the boxes appear; a tap then spends a key or asks for an
// interstitial, and OpenChest settles what the chest holds. _openingChests keeps the chests whose
// reward is not finished, and UpdatePanels starts the exit once all chests are counted and that
// set is empty. CloseProperly fades, destroys the room and goes on to the menu or the collections
// screen. IsCategory accepts the gifts that CollectionGift is asked for.
bool IsCategory(Gift gift) {
    return gift == Gift::Cup || gift == Gift::Pitcher || gift == Gift::ChocolatePitcher || gift == Gift::Sprinkles;
}

// Cup and any gift that is not a category fall to the default, so there is always a tab to open.
ShopCollectionController::TabType PrizeTab(Gift gift) {
    using Tab = ShopCollectionController::TabType;
    switch (gift) {
        case Gift::Pitcher:
            return Tab::Pitchers;
        case Gift::ChocolatePitcher:
            return Tab::ChocolatePitchers;
        case Gift::Sprinkles:
            return Tab::Sprinkles;
        default:
            return Tab::Cups;
    }
}

// Missing collections data counts as enabled, so a received prize then still leads to the shop.
bool IsForceGalleryShowEnabled() {
    auto collections = Data::Collections();
    return collections ? collections->IsForceGalleryShowEnabled() : true;
}

void CancelVideoRequest() {
    if (auto videos = Modules::Advertising::RequestVideoShowController::InstanceIfExist()) videos->CancelRequest();
}

}  // namespace

// Boxes are hidden here and shown one by one by Initialize. The chest listeners are added once and
// carry the chest's index.
void ChestsScreen::Awake() {
    SubscribeAskPanel();
    for (int i = 0; i < static_cast<int>(_chests.size()); ++i) {
        const auto& chest = _chests[static_cast<size_t>(i)];
        if (!chest) continue;
        if (auto safe = chest->Safe()) safe->gameObject()->SetActive(false);
        if (auto button = chest->Button()) button->onClick().AddListener([this, i] { ChestButton_OnClick(i); });
    }
    UpdatePanels();
}

void ChestsScreen::OnEnable() {
    // The token is kept so that OnDisable removes exactly this listener; otherwise each new enable
    // would add another and one tap would ask several times.
    if (_openForAd) openForAdToken = _openForAd->onClick().AddListener([this] { WatchAdButtonClick(); });
}

void ChestsScreen::OnDisable() {
    if (_openForAd) _openForAd->onClick().RemoveListener(openForAdToken);
    CancelVideoRequest();
}

// The tweens and delayed steps aimed at this screen capture a plain this, so they must be stopped
// before it goes.
void ChestsScreen::OnDestroy() {
    Engine::TweenManager::KillByTarget(gameObject());
    if (auto scheduler = Modules::General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

void ChestsScreen::SubscribeAskPanel() {
    if (_noThanks) _noThanks->onClick().AddListener([this] { NoThanksButton_OnClick(); });
    if (_get) _get->onClick().AddListener([this] { GetButton_OnClick(); });
}

void ChestsScreen::Initialize(Gift bestPrizeType) {
    _bestPrizeType = bestPrizeType;
    currencyUpdatorVisual = gameObject()->GetComponent<CurrencyUpdatorVisual>();
    // A gift outside the categories leaves the sprite empty, and the branch below then hides the
    // best prize panel.
    _bestPrize = IsCategory(bestPrizeType) ? CollectionGift::Next(bestPrizeType).icon : Engine::Ref<Engine::Sprite>();
    if (auto chests = Data::Chests()) moneyPrizes = chests->RandomMoneyGifts();
    Modules::General::ArrayExtension::Shuffle(moneyPrizes);

    if (_bestPrize) {
        const auto chests = Data::Chests();
        const auto* prizes = chests ? &chests->Prizes() : nullptr;
        // ClaimBestPrize raises this index by one, so successive prizes walk through the table;
        // outside the table the place is random.
        const int prizeIndex = Services::PlayerData() ? Services::PlayerData()->PrizeIndex() : 0;
        if (prizes && prizeIndex >= 0 && prizeIndex < static_cast<int>(prizes->size())) {
            // A place past the last chest would never come: the last chest holds it instead.
            _bestPrizeChestCountIndex =
                std::clamp((*prizes)[static_cast<size_t>(prizeIndex)].indexChest, 0, ChestsData::MaxChests - 1);
        } else {
            _bestPrizeChestCountIndex = Engine::Random::Range(0, ChestsData::MaxChests);
        }
        if (_bestPrizeIcon) _bestPrizeIcon->SetSprite(_bestPrize);
        SpriteProportions::KeepWidth(_bestPrizeIcon, _bestPrize);
        SpriteProportions::KeepWidth(_rewardIcon, _bestPrize);
    } else if (_bestPrizePanel) {
        _bestPrizePanel->SetActive(false);
    }

    // Undoes what UpdatePanels may have shown from Awake, so the counter makes its entrance after
    // the boxes, when the sequence ends.
    ShowKeyCounter(false);
    auto appearing = Engine::Sequence::Create();
    appearing.SetTarget(gameObject());
    for (int k = 0; k < static_cast<int>(_chests.size()); ++k) {
        const auto chest = _chests[static_cast<size_t>(k)];
        if (!chest) continue;
        // Blocks the button before its box appears; the box's own animation event releases it.
        chest->TurnOffButtonUntilAnimationEvent();
        // Chest k appears k offsets after the start: the first at once, the third after two
        // offsets.
        appearing.InsertCallback(static_cast<float>(k) * _chestsAppearanceOffset, [chest] {
            if (chest && chest->Safe()) chest->Safe()->gameObject()->SetActive(true);
        });
    }
    appearing.AppendCallback([this] { UpdatePanels(); });
}

// keyCounterShown records the wanted state, which can differ from the panel's active state while
// its hiding animation still runs.
void ChestsScreen::ShowKeyCounter(bool shown) {
    if (!_cakesPanel) return;
    keyCounterShown = shown;
    if (!shown) {
        _cakesPanel->gameObject()->SetActive(false);
        return;
    }
    _cakesPanel->gameObject()->SetActive(true);
    _cakesPanel->Show({});
}

// Brings the counter, the ask panel and the exit in line with the keys and the opened chests. It
// can be called repeatedly, since each part acts on a change alone. Missing player data counts as
// having no keys.
void ChestsScreen::UpdatePanels() {
    if (mboxClosing) return;
    auto player = Services::PlayerData();
    const bool outOfKeys = !player || player->Keys() <= 0;

    if (_cakesPanel) {
        if (!outOfKeys && !keyCounterShown) {
            ShowKeyCounter(true);
        } else if (outOfKeys && keyCounterShown) {
            // Cleared before the hide starts, so its callback can tell whether the counter was
            // shown again meanwhile and then leaves the panel active.
            keyCounterShown = false;
            const Engine::Ref<CakesPanel> panel = _cakesPanel;
            _cakesPanel->Hide([this, panel] {
                if (panel && !keyCounterShown) panel->gameObject()->SetActive(false);
            });
        }
    }

    ShowAskPanel(outOfKeys && _openedChests != ChestsData::MaxChests);

    // The last chest is counted at its tap but stays in _openingChests until its money is paid or
    // its prize is taken, so the room waits for it. alreadyClosing keeps later calls from
    // scheduling a second exit.
    if (_openedChests == ChestsData::MaxChests && _openingChests.empty() && !alreadyClosing) {
        alreadyClosing = true;
        ShowAskPanel(false);
        const bool rewardShown = _rewardPanel && _rewardPanel->gameObject()->activeSelf();
        if (!rewardShown) {
            Modules::General::Scheduler::Instance()->CallMethodWithDelay(
                this, [this] { CloseProperly(); }, CloseDelay, false);
        }
    }
}

void ChestsScreen::ShowAskPanel(bool shown) {
    // Leaving early when nothing changes lets the running delay go on; restarting it on each
    // update would keep pushing the no-thanks button back.
    if (!_askPanel || _askPanel->activeSelf() == shown) return;
    _askPanel->SetActive(shown);
    auto scheduler = Modules::General::Scheduler::Instance();
    // Cancels the appearance left from an earlier showing and empties the handle in one step.
    if (noThanksAppearance) scheduler->UnscheduleTask(std::exchange(noThanksAppearance, {}));
    if (!shown) return;
    if (_noThanks) _noThanks->gameObject()->SetActive(false);
    if (_noThanksGroup) {
        // A fade still running would raise the alpha again after it is set to 0.
        Engine::TweenManager::KillByTarget(_noThanksGroup);
        _noThanksGroup->SetAlpha(0.0f);
    }
    noThanksAppearance = scheduler->CallMethodWithDelay(
        this, [this] { NoThanksButtonAppearance(); }, _noThanksDelay, false);
}

// The handle is dropped first because its task has now run and there is nothing left to cancel.
// The fade targets the group itself, so ShowAskPanel can stop it without touching the screen's
// other tweens.
void ChestsScreen::NoThanksButtonAppearance() {
    noThanksAppearance.reset();
    if (_noThanks) _noThanks->gameObject()->SetActive(true);
    if (_noThanksGroup) {
        Engine::UITweens::Fade(_noThanksGroup, 1.0f, _noThanksFadeDuration).SetTarget(_noThanksGroup);
    }
}

void ChestsScreen::ChestButton_OnClick(int chestIndex) {
    if (chestIndex < 0 || chestIndex >= static_cast<int>(_chests.size())) return;
    const auto& chest = _chests[static_cast<size_t>(chestIndex)];
    // A chest takes no taps before its box has appeared, nor once it is open.
    if (!chest || (chest->Button() && !chest->Button()->IsInteractable())) return;
    // The key is taken before the chest opens. Without a counter panel no key can be spent, and
    // the tap goes to the interstitial.
    if (_cakesPanel ? _cakesPanel->TrySpendCake() : false) {
        OpenChest(chestIndex);
        return;
    }
    TryToShowInterstitialForKeys(chestIndex);
}

void ChestsScreen::TryToShowInterstitialForKeys(int chestIndex) {
    if (inInterstitialProgress) return;
    auto ads = Modules::Advertising::AdvertisingManager::Instance();
    if (!ads) return;
    inInterstitialProgress = true;
    // The answer may come after the room is gone, so the callback holds a reference it can test.
    const Engine::Ref<ChestsScreen> self(this);
    ads->TryShowAdByModule(Modules::Advertising::AdModule::Interstitial, InterstitialPlacement,
                           [self, chestIndex](Modules::Advertising::AdActionResultType result) {
                               if (!self) return;
                               // Cleared before the result is looked at, so a failed ad can be
                               // tried again with another tap.
                               self->inInterstitialProgress = false;
                               if (result != Modules::Advertising::AdActionResultType::Success) return;
                               self->OpenChest(chestIndex);
                               // No key changed here, but the opened count did: after the last
                               // chest the ask panel has to go.
                               self->UpdatePanels();
                           });
}

void ChestsScreen::Vibrate() const {
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::LightImpact);
}

// Counts the opening at once, while the reward follows through the chest's delayed callback.
// Callers check keys and taps; this checks just the index and the chest.
void ChestsScreen::OpenChest(int chestIndex) {
    if (chestIndex < 0 || chestIndex >= static_cast<int>(_chests.size())) return;
    const auto chest = _chests[static_cast<size_t>(chestIndex)];
    if (!chest) return;
    ++_openedChests;
    _openingChests.insert(chestIndex);
    Vibrate();
    // The place counts openings, not positions: with index 2 the third chest opened holds the
    // prize, whichever one it is.
    if (_openedChests == _bestPrizeChestCountIndex + 1) {
        // Kept so that GetButton_OnClick can take this chest out of _openingChests.
        _bestPrizeChestIndex = chestIndex;
        chest->Open(_bestPrize, [this] { ClaimBestPrize(); });
        return;
    }
    // An exhausted money list pays nothing rather than stopping the room.
    int amount = 0;
    if (!moneyPrizes.empty()) {
        const int at = Engine::Random::Range(0, static_cast<int>(moneyPrizes.size()));
        amount = moneyPrizes[static_cast<size_t>(at)];
        // A drawn amount leaves the list, so no entry pays twice: from 10, 20, 50, drawing place 1
        // pays 20 and leaves 10, 50.
        moneyPrizes.erase(moneyPrizes.begin() + at);
    }
    chest->Open(amount, [this, chestIndex, amount] { PayMoney(chestIndex, amount); });
}

void ChestsScreen::PayMoney(int chestIndex, int amount) {
    Vibrate();
    if (auto player = Services::PlayerData()) {
        player->SetMoney(player->Money() + amount);
        if (currencyUpdatorVisual) {
            currencyUpdatorVisual->SetAppearRoot(_chests[static_cast<size_t>(chestIndex)]->transform());
            currencyUpdatorVisual->SetActualValue(player->Money(), false);
        }
    }
    // Removed before the update, which would otherwise still see an unfinished chest and not start
    // the exit. This happens even without player data.
    _openingChests.erase(chestIndex);
    UpdatePanels();
}

// Shows the reward and books it at once, before the player presses the get button. The chest stays
// in _openingChests until then, which holds the room open.
void ChestsScreen::ClaimBestPrize() {
    Vibrate();
    if (_rewardIcon) {
        _rewardIcon->SetSprite(_bestPrize);
        SpriteProportions::KeepWidth(_rewardIcon, _bestPrize);
    }
    if (_rewardPanel) {
        // Set to transparent before it is activated, so the panel does not flash at full strength.
        _rewardPanel->SetAlpha(0.0f);
        _rewardPanel->gameObject()->SetActive(true);
        // Blocked until the fade-in ends, so the fade-out cannot start against it.
        if (_get) _get->SetInteractable(false);
        auto appear = Engine::Sequence::Create();
        appear.SetTarget(gameObject());
        appear.Append(Engine::UITweens::Fade(_rewardPanel, 1.0f, RewardFadeDuration));
        appear.AppendCallback([this] {
            if (_get) _get->SetInteractable(true);
            if (_particles) _particles->SetActive(true);
        });
    }
    if (IsCategory(_bestPrizeType)) CollectionGift::Next(_bestPrizeType).Claim();
    if (auto player = Services::PlayerData()) player->SetPrizeIndex(player->PrizeIndex() + 1);
    // CloseProperly reads this to choose between the shop and the menu.
    isReceivedPrize = true;
}

void ChestsScreen::GetButton_OnClick() {
    if (_get) _get->SetInteractable(false);
    if (backEffect) backEffect->SetActive(false);
    if (!IsForceGalleryShowEnabled()) {
        // Without the forced gallery the exit leads to the menu, so the gift's kind is left in the
        // player data.
        if (auto player = Services::PlayerData()) player->SetLastGiftToShow(_bestPrizeType);
    }
    auto leave = Engine::Sequence::Create();
    leave.SetTarget(gameObject());
    if (_rewardPanel) leave.Append(Engine::UITweens::Fade(_rewardPanel, 0.0f, RewardFadeDuration));
    leave.AppendCallback([this] {
        // The panel is hidden and the chest removed before the update, because UpdatePanels
        // schedules the exit with an empty set and no reward panel showing.
        if (_rewardPanel) _rewardPanel->gameObject()->SetActive(false);
        _openingChests.erase(_bestPrizeChestIndex);
        UpdatePanels();
    });
}

void ChestsScreen::WatchAdButtonClick() {
    const Engine::Ref<ChestsScreen> self(this);
    RewardedVideoOffer::Ask(VideoPlacement, adsButtonInternetChecker, _noInternetRoot, [self](bool success) {
        if (!self) return;
        if (success) {
            if (auto player = Services::PlayerData()) player->SetKeys(player->Keys() + VideoKeys);
        }
        // Runs on failure too. After a success the new keys make it hide the ask panel and bring
        // the counter back.
        self->UpdatePanels();
    });
}

void ChestsScreen::NoThanksButton_OnClick() {
    // One way out: a second tap while the fade runs would skip a second item.
    if (noThanksPressed) return;
    noThanksPressed = true;
    if (_noThanks) _noThanks->SetInteractable(false);
    if (IsCategory(_bestPrizeType)) CollectionGift::Next(_bestPrizeType).Skip();
    CloseProperly();
    CancelVideoRequest();
}

// The actual leaving happens inside the fade's action, so the room is still alive until then, and
// the action tests that it still is.
void ChestsScreen::CloseProperly() {
    const Engine::Ref<ChestsScreen> self(this);
    auto manager = GameManager::Instance();
    if (!manager) return;
    manager->FadeWithAction([self] {
        if (!self) return;
        // Set before the room is destroyed, so any UpdatePanels call during that teardown does
        // nothing.
        self->mboxClosing = true;
        // The choice and the tab are copied out now, since the room's fields are gone after
        // HideScreen.
        const bool toShop = IsForceGalleryShowEnabled() && self->isReceivedPrize;
        const auto tab = PrizeTab(self->_bestPrizeType);
        auto screens = Services::Screen();
        if (screens) screens->HideScreen(ScreenType::ChestsRoom);  // destroys the room
        if (!toShop) {
            if (auto game = GameManager::Instance()) game->SetGameState(GameStateType::Menu);
            return;
        }
        if (!screens) return;
        if (auto shop = screens->ShowScreen(ScreenType::Collections).As<CollectionsScreen>()) shop->Initialize(tab);
    });
}
