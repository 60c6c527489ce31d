// The gift reveal: the player opens a gift box or the chest, the item shows, and the player claims it for free,
// claims it for a rewarded video, or refuses it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "core/events/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/kit/AdsButtonInternetChecker.h"
#include "ui/kit/ButtonNoThanks.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/GachaGift.h"
#include "ui/screens/Safe.h"

class GachaScreen : public BaseScreen {
public:
    enum class State {
        None = 0,
        Gifts = 1,
        AdsClaim = 2,
        Claim = 3,
    };

    static constexpr const char* VideoPlacement = "result_gift";
    static constexpr float ChestOpenDelay = 1.0f;  // seconds from the chest's tap to the reward

    GachaScreen() = default;
    // Copies keep the template references and tuning; the gift and callbacks stay with the original.
    GachaScreen(const GachaScreen& original);

    // Set on the template.
    std::vector<Engine::Ref<GachaGift>> gifts;
    Engine::Ref<Engine::UI::Text> headerGiftText;
    Engine::Ref<AdsButtonInternetChecker> adsButtonInternetChecker;
    Engine::Ref<Engine::GameObject> giftsState;
    Engine::Ref<Engine::GameObject> claimGiftState;
    Engine::Ref<ButtonNoThanks> buttonNoThanks;
    Engine::Ref<Engine::UI::Button> adsClaimButton;
    Engine::Ref<Engine::UI::Button> claimButton;
    Engine::Ref<Engine::UI::Button> giftsButton;
    Engine::Ref<Engine::UI::Image> giftImage;
    Engine::Ref<Engine::GameObject> vfxConfetti;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    Engine::Ref<Engine::ParticleSystem> shineSystem;
    Engine::Ref<Engine::GameObject> _rewardPanel;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::TweenAnimation> _iconIdleAnimation;
    Engine::Ref<Safe> _safe;
    float _shineScaleDelay = 0.1f;
    Engine::AnimationCurve _iconJumpCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Ref<Engine::GameObject> openInfoRoot;
    Engine::Ref<Engine::Transform> noInternetRoot;
    float _iconFirstJumpOffset = 100.0f;
    float _iconSecondJumpOffset = 50.0f;
    float _iconFirstJumpDuration = 0.4f;
    float _iconSecondJumpDuration = 0.4f;
    float _iconJumpDelay = 0.1f;
    float _iconScaleDuration = 0.1f;

    // The gift's display name, the state the screen takes once the gift is open, its picture and the two
    // actions; shows the closed gift.
    void Initialize(std::string nameGift, State stateAfterClaim, Engine::Ref<Engine::Sprite> giftPicture,
                    std::function<void()> onClaimed, std::function<void()> onNoThanks);
    // The buttons and panels of the state; the no-thanks button shows for AdsClaim, and for None so that a gift
    // with no way to claim it can still be left.
    void SetState(State state);

    void GiftsButton_OnClick();
    void AdsClaimButton_OnClick();
    void ClaimButton_OnClick();
    void NoThanksButton_OnClick();
    void GiftSelectedCallback(GachaGift& gift);
    void OpenedGiftCallback() { SetState(stateAfterClaim); }

    State CurrentState() const { return state; }
    State StateAfterClaim() const { return stateAfterClaim; }
    const std::string& NameGift() const { return nameGift; }

    // The template at the screen path of Gacha.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RevealChestPrize();

    std::string nameGift;
    State state = State::None;
    State stateAfterClaim = State::None;
    std::function<void()> onClaimedCallback;
    std::function<void()> onNoThanksCallback;
    Core::SubscriptionToken adsClaimToken, claimToken, giftsToken;
    Core::Delegate<void()> noThanksListener;
};

BREWDOCK_ENUM_MEMBERS(GachaScreen::State, None, Gifts, AdsClaim, Claim)
