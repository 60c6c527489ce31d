// The result screen's states: the arriving stars, the two panels, the gallery window and the close road.
#include "ui/screens/ResultScreen.h"

#include <string>

#include "ads/advertising/RequestVideoShowController.h"
#include "engine/physics/LayerMask.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "framework/scheduling/Scheduler.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/presentation/ScreenShotService.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/Cup.h"
#include "ui/screens/ChestsScreen.h"
#include "ui/screens/GachaScreen.h"

namespace {

// Drives the result screen from the arriving stars to the screen that follows. Initialize sets up
// both panels and shows the star one; a finished flight, a no-thanks tap or the gallery window's
// close button can then move the state to money, and the end of the money flight closes the
// screen. currencyType holds the current state, and firstGalleryPicture decides whether the
// gallery window comes in between. Delayed calls are tied to the game object or the screen so that
// OnDestroy can drop them.
void PlaySound(std::string_view key) {
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(key));
}

// Gives the gacha screen's starting state for CloseScreen; an open type other than Ads or Free
// gives None.
GachaScreen::State RevealStateOf(CollectionsData::GiftOpenType openType) {
    switch (openType) {
        case CollectionsData::GiftOpenType::Ads:
            return GachaScreen::State::AdsClaim;
        case CollectionsData::GiftOpenType::Free:
            return GachaScreen::State::Claim;
        default:
            return GachaScreen::State::None;
    }
}

// Runs the game manager's fade with the action while the screen is covered.
void Covered(std::function<void()> action) { GameManager::Instance()->FadeWithAction(std::move(action)); }

}  // namespace

// The template references are listed by hand, so a new public field needs its own line here or
// copies start with it empty. The private state is left out and takes its defaults: a copy is not
// closing, has counted no stars and holds none of the original's listeners.
ResultScreen::ResultScreen(const ResultScreen& original)
    : BaseScreen(original),
      bonusHeaderRoot(original.bonusHeaderRoot),
      headerResultText(original.headerResultText),
      headerGaleryText(original.headerGaleryText),
      starsSequences(original.starsSequences),
      pictureCoffeeImage(original.pictureCoffeeImage),
      playerCoffeeImage(original.playerCoffeeImage),
      resultCoffeePictureRoot(original.resultCoffeePictureRoot),
      pictureCoffeeBack(original.pictureCoffeeBack),
      playerCoffeeBack(original.playerCoffeeBack),
      buttonNoThanks(original.buttonNoThanks),
      bonusImages(original.bonusImages),
      ordinaryImages(original.ordinaryImages),
      matchContainer(original.matchContainer),
      resultContainer(original.resultContainer),
      rewardMoneyRoot(original.rewardMoneyRoot),
      vfxRoot(original.vfxRoot),
      currencyIncreaseControllers(original.currencyIncreaseControllers),
      resultUnlockGalleryPicturesAppear(original.resultUnlockGalleryPicturesAppear),
      galleryWindowRoot(original.galleryWindowRoot),
      galleryVfxRoot(original.galleryVfxRoot),
      galleryPicturesGroup(original.galleryPicturesGroup),
      firstGalleryPictureImage(original.firstGalleryPictureImage),
      closeGalleryNewButton(original.closeGalleryNewButton) {}

void ResultScreen::Awake() {
    animator = gameObject()->GetComponent<Engine::Animator>();
    if (buttonNoThanks) buttonNoThanks->SetVisible(false);
    SetCoffeeImages();
}

void ResultScreen::OnEnable() {
    // Kept in a member so that OnDisable can remove the very delegate that was added here.
    noThanksListener = Core::Delegate<void()>([this] { NoThanksButton_OnClick(); });
    if (buttonNoThanks) buttonNoThanks->AddListener(noThanksListener);
    if (closeGalleryNewButton) {
        closeGalleryToken = closeGalleryNewButton->onClick().AddListener([this] { CloseGalleryNewButton_OnCLick(); });
    }
}

void ResultScreen::OnDisable() {
    if (buttonNoThanks) buttonNoThanks->RemoveListener(noThanksListener);
    if (closeGalleryNewButton) closeGalleryNewButton->onClick().RemoveListener(closeGalleryToken);
    if (auto videos = Modules::Advertising::RequestVideoShowController::InstanceIfExist()) videos->CancelRequest();
}

// Three kinds of callback could still fire after the screen is gone, and each is released in its
// own way: star subscriptions by token, tweens by the game object they target, scheduled calls by
// this. Stars that have arrived already left the list.
void ResultScreen::OnDestroy() {
    for (auto& [star, token] : starListeners) {
        if (star) star->OnSequenceComplete.Unsubscribe(token);
    }
    starListeners.clear();
    Engine::TweenManager::KillByTarget(gameObject());
    if (auto scheduler = Modules::General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

Engine::Color ResultScreen::ThemeBackground() const {
    auto themes = Data::Themes();
    auto level = Services::Level();
    if (themes && level) {
        if (auto theme = themes->GetThemeInfoByType(level->CurrentThemeType())) return theme->backgroundColor;
    }
    return Engine::Color::white;
}

// The two pictures are independent: the preview cup is set even when there is no player cup to
// photograph.
void ResultScreen::SetCoffeeImages() {
    auto coffee = Services::Coffee();
    if (!coffee) return;
    if (pictureCoffeeImage) pictureCoffeeImage->SetSprite(coffee->CachedCurrentPreviewCup());
    auto cup = coffee->CurrentCup();
    if (!playerCoffeeImage || !cup) return;
    auto shot = ScreenShotService::TakeScreenShot(
        cup->PreviewCameraRoot(), Engine::LayerMask::GetMask({"Result", "ResultScreenShot"}), ThemeBackground());
    if (!shot) return;
    const auto side = static_cast<float>(ScreenShotService::TextureSide);
    playerCoffeeImage->SetSprite(
        Engine::Sprite::Create(shot, Engine::Rect(0.0f, 0.0f, side, side), Engine::Vector2(0.5f, 0.5f)));
}

void ResultScreen::Initialize(float progressPercent, bool isBonus) {
    isBonusLevel = isBonus;
    for (const auto& panel : currencyIncreaseControllers) {
        if (panel) {
            panel->Initialize([this](bool isBookStars) { Stars_OnFlightEnd(isBookStars); }, progressPercent, isBonus);
        }
    }
    SetState(CurrencyType::Star);
    const Engine::Color background = ThemeBackground();
    if (pictureCoffeeBack) pictureCoffeeBack->SetColor(background);
    if (playerCoffeeBack) playerCoffeeBack->SetColor(background);
    if (animator) animator->SetEnabled(false);
    if (resultContainer) resultContainer->SetActive(true);
    if (matchContainer) matchContainer->SetActive(false);
    // SetState refreshes the values only for the money state, so the star panel's value is written
    // here.
    if (auto panel = GetCurrencyIncreaserByState()) panel->UpdateActualReward();
    if (buttonNoThanks) buttonNoThanks->SetVisible(true);
    if (resultCoffeePictureRoot) resultCoffeePictureRoot->SetActive(false);
    PlaySound(SoundsKeys::PopupResult);
    ShowCountStars();
    if (bonusHeaderRoot) bonusHeaderRoot->SetActive(isBonusLevel);
    if (headerResultText) headerResultText->SetText(GetLabelResultScreen());
    // Both choices are members of the same type, so the loop runs over the chosen list itself and
    // not a copy.
    for (const auto& target : isBonusLevel ? bonusImages : ordinaryImages) {
        if (target.image) target.image->SetSprite(target.sprite);
    }
}

// A bonus level gets its own label whatever the stars. Otherwise 1, 2 and 3 stars have their own
// words, and 0 stars or missing player data gives the default.
std::string ResultScreen::GetLabelResultScreen() const {
    if (isBonusLevel) return "LEVEL COMPLETE!";
    auto player = Services::PlayerData();
    switch (player ? player->LastGetStars() : 0) {
        case 1:
            return "GOOD!";
        case 2:
            return "GREAT!";
        case 3:
            return "PERFECT!";
        default:
            return "NICE!";
    }
}

// Splits the star items by index: with 2 stars earned, items 0 and 1 get a listener and item 2 is
// switched off. Without player data the count is 0 and they all go off.
void ResultScreen::ShowCountStars() {
    auto player = Services::PlayerData();
    const int stars = player ? player->LastGetStars() : 0;
    for (size_t i = 0; i < starsSequences.size(); ++i) {
        const auto& star = starsSequences[i];
        if (!star) continue;
        if (static_cast<int>(i) < stars) {
            auto token =
                star->OnSequenceComplete.Subscribe([this](DynamicElement& item) { Star_OnSequenceComplete(item); });
            starListeners.emplace_back(star, token);
        } else {
            star->TargetObject()->SetActive(false);
        }
    }
}

void ResultScreen::Star_OnSequenceComplete(DynamicElement& item) {
    Engine::Ref<DynamicElement> star(&item);
    for (auto listener = starListeners.begin(); listener != starListeners.end(); ++listener) {
        if (listener->first != star) continue;
        item.OnSequenceComplete.Unsubscribe(listener->second);
        // Erasing invalidates the loop's iterator, so the break has to follow at once.
        starListeners.erase(listener);
        break;
    }
    // Counted before it is used, so the first star raises 1 and plays the sound whose key ends in
    // 1.
    ++arrivedStarsCounter;
    OnVisualStarReceived.Raise(arrivedStarsCounter);
    PlaySound(std::string(SoundsKeys::StarPrefix) + std::to_string(arrivedStarsCounter));
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::MediumImpact);
    Engine::Ref<Engine::GameObject> confetti;
    if (auto effect = Engine::Resources::Load<Engine::GameObject>(Paths::Vfx::StarsConfetti)) {
        // Parented to the star after its image, which therefore stays child 0 for the callback
        // below.
        confetti = Engine::Instantiate(effect, star->transform());
    }
    // The callback holds the star and the confetti as references and tests both, since either may
    // be gone after the delay. Removing the canvas ends the separate sorting that the template
    // gives the star image.
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this, Modules::General::Abstraction::IScheduler::Callback([star, confetti] {
            if (star && star->transform()->childCount() > 0) {
                auto first = star->transform()->GetChild(0)->gameObject();
                if (auto canvas = first->GetComponent<Engine::Canvas>()) Engine::Object::Destroy(canvas);
            }
            if (confetti) Engine::Object::Destroy(confetti);
        }),
        StarCanvasSeconds, false);
}

Engine::Ref<ResultCurrencyIncreaseController> ResultScreen::PanelOf(CurrencyType currency) const {
    for (const auto& panel : currencyIncreaseControllers) {
        if (panel && panel->Currency() == currency) return panel;
    }
    return {};
}

Engine::Ref<ResultCurrencyIncreaseController> ResultScreen::GetCurrencyIncreaserByState() const {
    return PanelOf(currencyType);
}

// Shows the panel of the given currency and hides the others. Entering the money state also
// refreshes the values of both panels, restarts the effects and, the first time only, asks for the
// rating.
void ResultScreen::SetState(CurrencyType state) {
    for (const auto& panel : currencyIncreaseControllers) {
        if (panel) panel->SetVisible(panel->Currency() == state);
    }
    if (state == CurrencyType::Money) {
        if (!isRateUsAsked) {
            isRateUsAsked = true;
            if (auto rateUs = Services::RateUs()) rateUs->TryShowRateUs();
        }
        for (const auto& panel : currencyIncreaseControllers) {
            if (panel) panel->UpdateActualReward();
        }
        if (vfxRoot) {
            vfxRoot->SetActive(false);
            vfxRoot->SetActive(true);
        }
    }
    // Written last, so code called above still sees the previous state through State().
    currencyType = state;
}

// The lambda holds a raw pointer to the screen, so the call is targeted at the game object:
// OnDestroy kills it by that target if the screen goes within the half second.
void ResultScreen::ShowMoneyAfterDelay() {
    Engine::Tween::DelayedCall(
        LeaveDelay,
        [this] {
            SetState(CurrencyType::Money);
            if (buttonNoThanks) buttonNoThanks->SetVisible(true);
        },
        true)
        .SetTarget(gameObject());
}

// Both panels report here, and currencyType tells what the flight means. In the money state the
// close follows after the delay. In the star state, stars that reached the book open the gallery
// window if a picture is set; any other flight updates the rewards and goes on to that window or,
// without a picture, to the money panel.
void ResultScreen::Stars_OnFlightEnd(bool isBookStars) {
    auto stars = PanelOf(CurrencyType::Star);
    if (currencyType == CurrencyType::Money) {
        Engine::Tween::DelayedCall(
            LeaveDelay, [this] { CloseScreen(); }, true)
            .SetTarget(gameObject());
        return;
    }
    isLastBookStarsReceived = isBookStars;
    if (isBookStars) {
        if (stars) stars->SetVisible(true);
        if (firstGalleryPicture) ShowNewGalleryUnlockedWindow(firstGalleryPicture);
        return;
    }
    if (stars) stars->UpdateRewards(false);
    if (firstGalleryPicture) {
        if (stars) stars->SetVisible(true);
        ShowNewGalleryUnlockedWindow(firstGalleryPicture);
    } else {
        ShowMoneyAfterDelay();
    }
}

// From the star panel a tap goes straight to the money panel, without the delay that follows a
// flight. On the money panel it hands over to that panel, whose flight end closes the screen
// through Stars_OnFlightEnd.
void ResultScreen::NoThanksButton_OnClick() {
    if (auto videos = Modules::Advertising::RequestVideoShowController::InstanceIfExist()) videos->CancelRequest();
    auto panel = GetCurrencyIncreaserByState();
    if (panel && panel->CurrencyVisual()) panel->CurrencyVisual()->SetAppearRoot(rewardMoneyRoot);
    if (currencyType == CurrencyType::Star) {
        if (buttonNoThanks) {
            buttonNoThanks->SetVisible(false);
            buttonNoThanks->SetVisible(true);
        }
        SetState(CurrencyType::Money);
    } else if (currencyType == CurrencyType::Money && panel) {
        panel->UpdateVisualWithDisablesButtons();
    }
}

// The picture arrives as a reference to this screen's own member, so the lambda takes a copy. The
// screen is held as a Ref and tested, as it may be gone when the action runs.
void ResultScreen::ShowNewGalleryUnlockedWindow(const Engine::Ref<Engine::Sprite>& picture) {
    const Engine::Ref<ResultScreen> self(this);
    Covered([self, picture] {
        if (!self) return;
        if (self->firstGalleryPictureImage) self->firstGalleryPictureImage->SetSprite(picture);
        if (self->headerResultText) self->headerResultText->gameObject()->SetActive(false);
        if (self->headerGaleryText) self->headerGaleryText->gameObject()->SetActive(true);
        if (self->galleryWindowRoot) self->galleryWindowRoot->SetActive(true);
        if (self->galleryVfxRoot) self->galleryVfxRoot->SetLocalScale(Engine::Vector3::zero);
        if (self->galleryPicturesGroup) self->galleryPicturesGroup->SetAlpha(0.0f);
        auto appear = Engine::Sequence::Create();
        appear.SetTarget(self->gameObject());
        if (self->galleryVfxRoot) {
            appear.Append(Engine::TransformTweens::Scale(self->galleryVfxRoot, 1.0f, GalleryAppearDuration));
        }
        if (self->galleryPicturesGroup) {
            // Join runs the fade beside the scaling, so both end together after half a second.
            appear.Join(Engine::UITweens::Fade(self->galleryPicturesGroup, 1.0f, GalleryAppearDuration));
        }
        if (self->resultUnlockGalleryPicturesAppear) self->resultUnlockGalleryPicturesAppear->AppearGalleryPictures();
    });
}

void ResultScreen::HideGalleryUnlockWindow() {
    const Engine::Ref<ResultScreen> self(this);
    Covered([self] {
        if (!self) return;
        if (self->galleryWindowRoot) self->galleryWindowRoot->SetActive(false);
        if (self->headerGaleryText) self->headerGaleryText->gameObject()->SetActive(false);
        if (self->headerResultText) self->headerResultText->gameObject()->SetActive(true);
        // When the window followed stars landing in the book, the star panel carries on and the
        // state stays on stars; otherwise the money panel is next.
        if (self->isLastBookStarsReceived) {
            if (auto stars = self->PanelOf(CurrencyType::Star)) stars->UpdateRewards(true);
            return;
        }
        self->SetState(CurrencyType::Money);
        if (self->buttonNoThanks) self->buttonNoThanks->SetVisible(true);
    });
}

// Picks the next screen in a fixed order. The chest room needs items left, full keys and a prize
// to give; the gift reveal needs items left and a gift for this level; the menu takes the rest.
// isClosing lets just the first call through, so a second flight end cannot start a second fade.
void ResultScreen::CloseScreen() {
    if (isClosing) return;
    isClosing = true;
    auto player = Services::PlayerData();
    auto screens = Services::Screen();
    if (!player || !screens) return;
    CollectionsData::GiftType gift = CollectionsData::GiftType::None;
    const bool itemsLeft = !player->IsAllGameItemsReceived();
    // The keys are tested before IsCanGivePrizeItem, so with too few of them that call is skipped
    // and gift is still None at the gift check below.
    if (itemsLeft && player->Keys() >= PlayerDataService::MaxKeys && player->IsCanGivePrizeItem(gift)) {
        // The closing lambdas carry the screen service and plain values but not this screen,
        // because the first thing they do is hide it.
        Covered([screens, gift] {
            screens->HideScreen(ScreenType::Result);
            if (auto chests = screens->ShowScreen(ScreenType::ChestsRoom).As<ChestsScreen>()) chests->Initialize(gift);
        });
        return;
    }
    auto collections = Data::Collections();
    const int level = player->CurrentLevelIndex();
    if (itemsLeft && collections && collections->CanGiveGift(level, gift)) {
        const GachaScreen::State state = RevealStateOf(collections->GetGiftOpenType(level));
        Covered([screens, state, gift] {
            screens->HideScreen(ScreenType::Result);
            screens->ShowGachaScreen(state, gift);
        });
        return;
    }
    Covered([screens] {
        screens->HideScreen(ScreenType::Result);
        GameManager::Instance()->SetGameState(GameStateType::Menu);
    });
}
