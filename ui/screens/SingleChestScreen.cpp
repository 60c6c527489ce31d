// The single chest's gift, its openers and its reveal.
#include "ui/screens/SingleChestScreen.h"

#include "ads/advertising/AdvertisingManager.h"
#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "framework/scheduling/Scheduler.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/CollectionGift.h"

// Runs a chest from offer to prize. Awake connects the buttons and shrinks the shine to nothing so
// that Reveal can grow it; Init then picks the gift for the player's level and shows either the
// free or the video opener. Both openers lead to OpenChest, which schedules Reveal after
// OpenDelay. The prize type and sprite set in Init are what the bubble, the icon and the claim
// rely on later. Declining, collecting and an unsuccessful video all end in HideThroughTheStack.
void SingleChestScreen::Awake() {
    if (_openForAd) _openForAd->onClick().AddListener([this] { VideoButton_OnClick(); });
    if (_noThanks) _noThanks->onClick().AddListener([this] { HideThroughTheStack(); });
    if (_freeOpenButton) _freeOpenButton->onClick().AddListener([this] { OpenChest(); });
    if (_get) _get->onClick().AddListener([this] { ReceivePrizeAndClose(); });
    if (_shine) _shine->SetLocalScale(Engine::Vector3::zero);
}

void SingleChestScreen::OnDestroy() {
    // The reveal sequence is targeted at this object and the no-thanks fade at its group, so each
    // has to be killed by its own target.
    Engine::TweenManager::KillByTarget(gameObject());
    if (_noThanksGroup) Engine::TweenManager::KillByTarget(_noThanksGroup);
    // The delayed calls capture this, so they must not outlive the screen.
    if (auto scheduler = Modules::General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

void SingleChestScreen::Init(bool isFree) {
    auto collections = Data::Collections();
    auto player = Services::PlayerData();
    CollectionsData::GiftType gift = CollectionsData::GiftType::None;
    // Without a gift the type stays None and no new sprite is set; Reveal then still plays but
    // claims nothing.
    if (collections && player && collections->CanGiveGift(player->CurrentLevelIndex(), gift) &&
        gift != CollectionsData::GiftType::None) {
        _prizeType = gift;
        _prize = CollectionGift::Next(gift).icon;
    }
    // Must follow the choice of the prize, because the bubble shows the same sprite.
    ShowBubbleIconFirstTime();
    if (_icon) _icon->SetSprite(_prize);
    if (_noThanks) {
        if (isFree) {
            _noThanks->gameObject()->SetActive(false);
        } else if (_askPanel && _askPanel->activeSelf()) {
            // Hidden at first on a video chest: with the defaults the button returns after 1.0 s
            // and its 0.3 s fade ends at 1.3 s.
            _noThanks->gameObject()->SetActive(false);
            if (_noThanksGroup) _noThanksGroup->SetAlpha(0.0f);
            Modules::General::Scheduler::Instance()->CallMethodWithDelay(
                this, [this] { NoThanksButtonAppearance(); }, _noThanksDelay, false);
        }
    }
    if (_openForAd) _openForAd->gameObject()->SetActive(!isFree);
    if (_freeOpenButton) _freeOpenButton->gameObject()->SetActive(isFree);
}

void SingleChestScreen::NoThanksButtonAppearance() {
    if (_noThanks) _noThanks->gameObject()->SetActive(true);
    if (_noThanksGroup) Engine::UITweens::Fade(_noThanksGroup, 1.0f, _noThanksFadeDuration).SetTarget(_noThanksGroup);
}

void SingleChestScreen::ShowBubbleIconFirstTime() {
    if (Engine::PlayerPrefs::HasKey(BubbleShownKey)) {
        if (bubblePlate) bubblePlate->SetActive(false);
        return;
    }
    Engine::PlayerPrefs::SetInt(BubbleShownKey, 1);
    if (bubbleIcon) bubbleIcon->SetSprite(_prize);
    if (bubblePlate) bubblePlate->SetActive(true);
}

void SingleChestScreen::VideoButton_OnClick() {
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        PopupManager::Instance()->ShowMessagePopup({}, {}, noInternetRoot);
        return;
    }
    auto ads = Modules::Advertising::AdvertisingManager::Instance();
    if (!ads) return;
    // The result may arrive after the screen is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    const Engine::Ref<SingleChestScreen> self(this);
    ads->TryShowAdByModule(Modules::Advertising::AdModule::RewardedVideo, VideoPlacement,
                           [self](Modules::Advertising::AdActionResultType result) {
                               if (!self) return;
                               if (result == Modules::Advertising::AdActionResultType::Success) {
                                   self->OpenChest();
                               } else {
                                   self->HideThroughTheStack();
                               }
                           });
}

void SingleChestScreen::OpenChest() {
    // The flag is not cleared again, so a screen opens once; a second call during the delay would
    // otherwise schedule a second Reveal and a second claim.
    if (opening) return;
    opening = true;
    if (_noThanks) _noThanks->SetInteractable(false);
    if (_askPanel) _askPanel->SetActive(false);
    if (bubblePlate) bubblePlate->SetActive(false);
    if (_safe) _safe->Open();
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { Reveal(); }, OpenDelay, false);
}

void SingleChestScreen::Reveal() {
    for (const auto& effect : _openEffects) {
        if (!effect) continue;
        // Switching off first makes an effect that is already active start again.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    if (_rewardPanel) _rewardPanel->SetActive(true);
    // The claim happens here, not on the collect button, which merely closes the screen. The gift
    // is looked up again by its type, as Init did for the icon.
    if (_prizeType != CollectionsData::GiftType::None) CollectionGift::Next(_prizeType).Claim();

    auto reveal = Engine::Sequence::Create();
    reveal.SetTarget(gameObject());
    if (_icon) {
        const auto icon = _icon->transform();
        icon->SetLocalScale(Engine::Vector3::zero);
        const float rest = icon->localPosition().y;
        reveal.Insert(0.0f, Engine::TransformTweens::Scale(icon, 1.0f, _iconScaleDuration));
        // Up in the first half of the jump, back in the second.
        for (const auto [at, offset, duration] :
             {std::tuple{_iconJumpDelay, _iconFirstJumpOffset, _iconFirstJumpDuration},
              std::tuple{_iconJumpDelay + _iconFirstJumpDuration, _iconSecondJumpOffset, _iconSecondJumpDuration}}) {
            // With the defaults the first jump starts at 0.1 s, peaks 100 above rest at 0.3 s and
            // lands at 0.5 s; the second starts there, peaks at 50 at 0.7 s and lands at 0.9 s.
            const float half = duration / 2.0f;
            reveal.Insert(at, Engine::TransformTweens::LocalMoveY(icon, rest + offset, half).SetEase(_iconJumpCurve));
            reveal.Insert(at + half, Engine::TransformTweens::LocalMoveY(icon, rest, half).SetEase(_iconJumpCurve));
        }
    }
    // Appended once the jumps are in, so the idle motion does not compete with them for the icon's
    // position; with the defaults it starts at 0.9 s.
    reveal.AppendCallback([idle = _iconIdleAnimation] {
        if (idle) idle->Play();
    });
    if (_shine) {
        reveal.Insert(_shineScaleDelay,
                      Engine::TransformTweens::Scale(_shine, 1.0f, _shineScaleDuration).SetEase(_shineScaleCurve));
        // The shine's own animation waits until the growth ends, 0.3 + 0.4 = 0.7 s by default, as
        // both change its scale.
        reveal.InsertCallback(_shineScaleDelay + _shineScaleDuration, [shine = _shineAnimation] {
            if (shine) shine->Play();
        });
    }
}

void SingleChestScreen::ReceivePrizeAndClose() { HideThroughTheStack(); }

void SingleChestScreen::HideThroughTheStack() {
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::SingleChest);
}
