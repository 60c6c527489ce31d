// One liquid's button in the game screen's row: its colour, its selected mark, and a blinking hint that suggests
// it as the liquid to pour next.
#pragma once

#include <functional>

#include "core/events/Event.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/LiquidType.h"

class LiquidButton : public Engine::SceneComponent {
public:
    static constexpr float BlinkDuration = 1.0f;  // seconds each way
    static constexpr float BlinkWhiteShare = 0.1f;
    static constexpr float BlinkRootScale = 1.15f;
    static constexpr float BlinkImageScale = 1.05f;

    LiquidButton() = default;
    // A copy keeps the template's references and state; the listener is the copy's own.
    LiquidButton(const LiquidButton& original);

    // Set in the template.
    Engine::Ref<Engine::UI::Image> liquidColorImage;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::GameObject> selectedImage;
    Engine::Ref<Engine::Transform> animationRoot;
    Engine::Ref<Engine::GameObject> shineRoot;

    LiquidType Type() const { return liquidType; }
    Engine::Color CachedColor() const { return cachedColor; }
    bool IsBlinking() const { return isBlinking; }
    // The button may still be chosen for the blinking hint.
    bool CanBlinked() const { return canBlinked; }
    void SetCanBlinked(bool value) { canBlinked = value; }

    void Initialize(LiquidType liquid, Engine::Color color, std::function<void(LiquidType)> action);
    // The selected mark shows exactly when liquid is this button's.
    void RefreshSelectedState(LiquidType liquid);
    // Kills the blink on animationRoot (colour and scales back) and, when on, starts an endless back-and-forth:
    // the colour 10 % towards white, the root to 1.15 and the image to 1.05, over 1 s each way, bouncing out.
    void SetBlink(bool on);
    // The tap: the action with the liquid, then no more blinking.
    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LiquidType liquidType = LiquidType::None;
    std::function<void(LiquidType)> onClick;
    Engine::Color cachedColor = Engine::Color::white;
    bool isBlinking = false;
    bool canBlinked = true;
    Core::SubscriptionToken clickToken;
};
