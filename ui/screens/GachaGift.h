// One gift box of the reveal: tapped, it tells the screen; opened, it plays "box_open" and reports halfway.
#pragma once

#include <functional>

#include "core/events/Delegate.h"
#include "engine/animation/spine/SkeletonGraphic.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"

class GachaGift : public Engine::SceneComponent {
public:
    static constexpr const char* BoxOpenAnimationName = "box_open";
    static constexpr float BoxOpenSeconds = 1.2f;  // the stand-in skeleton's "box_open"

    GachaGift() = default;
    // Copies keep the template references; the callbacks stay with the original.
    GachaGift(const GachaGift& original)
        : SceneComponent(original), giftButton(original.giftButton), skeletonGraphic(original.skeletonGraphic) {}

    // Set on the template.
    Engine::Ref<Engine::UI::Button> giftButton;
    Engine::Ref<Engine::Spine::SkeletonGraphic> skeletonGraphic;

    void SetCallbacks(std::function<void(GachaGift&)> onGiftSelected, std::function<void()> onOpenedGift);
    void GiftButton_OnClick();
    // "box_open" once on track 0 and the sound "gift_open"; half of the animation later, in real time, the
    // opened callback.
    void OpenGift();

    // A wrapped box whose skeleton idles and knows "box_open".
    static Engine::Ref<GachaGift> Build(const Engine::Ref<Engine::GameObject>& parent, float side);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void(GachaGift&)> onGiftSelectedCallback;
    std::function<void()> onOpenedGiftCallback;
    Core::SubscriptionToken clickToken;
};
