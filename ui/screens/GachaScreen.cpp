// The reveal's states, its two openers and its three ways on.
#include "ui/screens/GachaScreen.h"

#include "ads/advertising/RequestVideoShowController.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/scheduling/Scheduler.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "ui/screens/RewardedVideoOffer.h"

namespace {

// Runs the gift reveal from the closed gift to its claim or refusal. Initialize stores the gift
// and the caller's two actions and enters the Gifts state; then either a tapped box or the chest
// button opens it, and both paths end in SetState with stateAfterClaim. The claim buttons call the
// claimed action and hide the screen, while no-thanks calls the other action and may return the
// game to the menu. Delayed work is tied to this screen and stopped in OnDestroy.
void PlaySound(std::string_view key) {
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(key));
}

}  // namespace

// The list is kept by hand: a template field added to the class must be added here too, or copies
// start with its default instead of the template's value.
GachaScreen::GachaScreen(const GachaScreen& original)
    : BaseScreen(original),
      gifts(original.gifts),
      headerGiftText(original.headerGiftText),
      adsButtonInternetChecker(original.adsButtonInternetChecker),
      giftsState(original.giftsState),
      claimGiftState(original.claimGiftState),
      buttonNoThanks(original.buttonNoThanks),
      adsClaimButton(original.adsClaimButton),
      claimButton(original.claimButton),
      giftsButton(original.giftsButton),
      giftImage(original.giftImage),
      vfxConfetti(original.vfxConfetti),
      _particleSystems(original._particleSystems),
      shineSystem(original.shineSystem),
      _rewardPanel(original._rewardPanel),
      _icon(original._icon),
      _iconIdleAnimation(original._iconIdleAnimation),
      _safe(original._safe),
      _shineScaleDelay(original._shineScaleDelay),
      _iconJumpCurve(original._iconJumpCurve),
      openInfoRoot(original.openInfoRoot),
      noInternetRoot(original.noInternetRoot),
      _iconFirstJumpOffset(original._iconFirstJumpOffset),
      _iconSecondJumpOffset(original._iconSecondJumpOffset),
      _iconFirstJumpDuration(original._iconFirstJumpDuration),
      _iconSecondJumpDuration(original._iconSecondJumpDuration),
      _iconJumpDelay(original._iconJumpDelay),
      _iconScaleDuration(original._iconScaleDuration) {}

// The shine stays off until RevealChestPrize plays it at the end of its sequence.
void GachaScreen::Start() {
    if (shineSystem) shineSystem->Stop();
}

void GachaScreen::OnEnable() {
    if (adsClaimButton) adsClaimToken = adsClaimButton->onClick().AddListener([this] { AdsClaimButton_OnClick(); });
    if (claimButton) claimToken = claimButton->onClick().AddListener([this] { ClaimButton_OnClick(); });
    if (giftsButton) giftsToken = giftsButton->onClick().AddListener([this] { GiftsButton_OnClick(); });
    // Kept as a member because the no-thanks button removes a listener by the delegate itself, not
    // by a token.
    noThanksListener = Core::Delegate<void()>([this] { NoThanksButton_OnClick(); });
    if (buttonNoThanks) buttonNoThanks->AddListener(noThanksListener);
    // Setting replaces the earlier callbacks, so enabling the screen again does not stack them and
    // OnDisable has nothing to undo.
    for (const auto& gift : gifts) {
        if (gift)
            gift->SetCallbacks([this](GachaGift& box) { GiftSelectedCallback(box); }, [this] { OpenedGiftCallback(); });
    }
}

void GachaScreen::OnDisable() {
    if (adsClaimButton) adsClaimButton->onClick().RemoveListener(adsClaimToken);
    if (claimButton) claimButton->onClick().RemoveListener(claimToken);
    if (giftsButton) giftsButton->onClick().RemoveListener(giftsToken);
    if (buttonNoThanks) buttonNoThanks->RemoveListener(noThanksListener);
}

void GachaScreen::OnDestroy() {
    // The reveal sequence and the delayed chest call both capture this, so neither may outlive the
    // screen. OnDisable leaves them running.
    Engine::TweenManager::KillByTarget(gameObject());
    if (auto scheduler = Modules::General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

void GachaScreen::Initialize(std::string name, State afterClaim, Engine::Ref<Engine::Sprite> giftPicture,
                             std::function<void()> onClaimed, std::function<void()> onNoThanks) {
    if (giftImage) giftImage->SetSprite(giftPicture);
    if (_icon) _icon->SetSprite(giftPicture);
    nameGift = std::move(name);
    stateAfterClaim = afterClaim;
    onClaimedCallback = std::move(onClaimed);
    onNoThanksCallback = std::move(onNoThanks);
    // Must come after nameGift is assigned, since the Gifts state builds the header from it.
    SetState(State::Gifts);
    PlaySound(SoundsKeys::ChestRespawn);
}

// Buttons and panels are set from newState alone, so a state can follow any other or be entered
// twice. The confetti is the exception: it is only switched on.
void GachaScreen::SetState(State newState) {
    state = newState;
    if (adsClaimButton) adsClaimButton->gameObject()->SetActive(newState == State::AdsClaim);
    if (buttonNoThanks) buttonNoThanks->SetVisible(newState == State::AdsClaim || newState == State::None);
    if (claimButton) claimButton->gameObject()->SetActive(newState == State::Claim);
    if (giftsState) giftsState->SetActive(newState == State::Gifts);
    if (claimGiftState) claimGiftState->SetActive(newState != State::Gifts);
    if (newState == State::Gifts) {
        if (headerGiftText) headerGiftText->SetText("NEW " + nameGift + "!");
    } else if (vfxConfetti) {
        vfxConfetti->SetActive(true);
    }
}

void GachaScreen::GiftSelectedCallback(GachaGift& gift) {
    // The box moves out beside claimGiftState, so that hiding giftsState at the state change does
    // not take the opening box with it.
    if (claimGiftState) gift.transform()->SetParent(claimGiftState->transform()->parent(), true);
    gift.OpenGift();
}

void GachaScreen::GiftsButton_OnClick() {
    // A second tap during the delay would schedule a second reveal.
    if (giftsButton) giftsButton->SetInteractable(false);
    if (openInfoRoot) openInfoRoot->SetActive(false);
    if (_safe) _safe->Open();
    PlaySound(SoundsKeys::ChestOpen);
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { RevealChestPrize(); }, ChestOpenDelay, false);
}

void GachaScreen::RevealChestPrize() {
    PlaySound(SoundsKeys::ConfettiDrop);
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::MediumImpact);
    for (const auto& system : _particleSystems) {
        if (!system) continue;
        // Cleared first so that the burst starts without particles left from earlier play.
        system->Clear();
        system->Play();
    }
    if (_rewardPanel) _rewardPanel->SetActive(true);
    auto reveal = Engine::Sequence::Create();
    reveal.SetTarget(gameObject());
    if (_icon) {
        auto icon = _icon->transform();
        icon->SetLocalScale(Engine::Vector3::zero);
        // Read before any tween moves the icon: both jumps rise from this height and return to it.
        const float rest = icon->localPosition().y;
        reveal.Insert(0.0f, Engine::TransformTweens::Scale(icon, 1.0f, _iconScaleDuration));
        // A jump spends half its duration rising and half falling. With the default values the
        // first starts at 0.1 s, peaks 100 units up at 0.3 s and lands at 0.5 s; the second peaks
        // 50 units up at 0.7 s and lands at 0.9 s.
        const auto jump = [&](float at, float offset, float duration) {
            reveal.Insert(
                at, Engine::TransformTweens::LocalMoveY(icon, rest + offset, duration / 2.0f).SetEase(_iconJumpCurve));
            reveal.Insert(at + duration / 2.0f,
                          Engine::TransformTweens::LocalMoveY(icon, rest, duration / 2.0f).SetEase(_iconJumpCurve));
        };
        jump(_iconJumpDelay, _iconFirstJumpOffset, _iconFirstJumpDuration);
        jump(_iconJumpDelay + _iconFirstJumpDuration, _iconSecondJumpOffset, _iconSecondJumpDuration);
    }
    // Appended after the jumps so that the idle animation does not compete with them for the icon.
    // The reference is captured by value and tested when the step runs.
    reveal.AppendCallback([idle = _iconIdleAnimation] {
        if (idle) idle->Play();
    });
    reveal.AppendInterval(_shineScaleDelay);
    reveal.AppendCallback([shine = shineSystem] {
        if (shine) shine->Play();
    });
    // The way on appears only now, after the shine has started; the gift boxes reach the same
    // state through OpenedGiftCallback.
    reveal.AppendCallback([this] { SetState(stateAfterClaim); });
}

void GachaScreen::ClaimButton_OnClick() {
    // Runs before the hide, because the callback is a member and hiding destroys the screen.
    if (onClaimedCallback) onClaimedCallback();
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Gacha);
}

void GachaScreen::AdsClaimButton_OnClick() {
    // The video's answer may come after the screen is gone. A reference can be tested for that
    // inside the callbacks, where a bare this could not.
    const Engine::Ref<GachaScreen> self(this);
    RewardedVideoOffer::Ask(
        VideoPlacement, adsButtonInternetChecker, noInternetRoot,
        [self](bool success) {
            if (!self) return;
            // Shown again before the result is looked at, so that after a failed video the player
            // can still refuse the gift or try again.
            if (self->buttonNoThanks) self->buttonNoThanks->SetVisible(true);
            if (!success) return;
            if (self->onClaimedCallback) self->onClaimedCallback();
            if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Gacha);
        },
        [self] {
            if (self && self->buttonNoThanks) self->buttonNoThanks->SetVisible(false);
        });
}

void GachaScreen::NoThanksButton_OnClick() {
    // Cancelled before the refusal is reported, so that a pending video request does not stay open
    // behind it.
    if (auto videos = Modules::Advertising::RequestVideoShowController::InstanceIfExist()) videos->CancelRequest();
    if (onNoThanksCallback) onNoThanksCallback();
    auto manager = GameManager::Instance();
    // After a result the refusal leaves the whole view: all screens close and the menu state
    // follows. In other game states only this screen is hidden.
    if (manager && manager->CurrentGameStateType() == GameStateType::Result) {
        if (auto screens = Services::Screen()) screens->CloseAll();
        // Closing the screens can destroy this one, so from here on only the local manager is
        // used, no member.
        manager->SetGameState(GameStateType::Menu);
        return;
    }
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Gacha);
}
