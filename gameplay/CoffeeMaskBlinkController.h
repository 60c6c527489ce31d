// Makes the current liquid's mask pulse: after the player has not drawn for a while in the drawing state, and at
// once when the liquid changes.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Sequence.h"

class CoffeeService;
class CoffeeSurfaceController;

class CoffeeMaskBlinkController : public Engine::SceneComponent {
public:
    // Set on the template.
    Engine::Ref<CoffeeSurfaceController> coffeeSurfaceController;
    Engine::AnimationCurve blinkCurve;   // the blink's easing over 0..1
    float animationTime = 0.0f;          // seconds of one blink
    float animationsRepeatDelay = 4.0f;  // seconds without drawing before a blink
    float targetValueMultiplier = 1.2f;  // the blink's end is the mask intensity at its start times this

    // Ends a running blink at its end value and starts the wait again.
    void ResetTimer();
    void PauseTimer() { isPaused = true; }
    void ResumeTimer() { isPaused = false; }

    float CurrentWaitingTime() const { return currentWaitingTime; }
    bool IsPaused() const { return isPaused; }
    bool IsBlinking() const { return maskBlinkSequence.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Counts the wait only in CoffeeDraw and while not paused.
    void Update() override;
    void OnDestroy() override;

private:
    void StartBlink();
    void KillBlink();
    void HandleLiquidTypeChanged();
    void HandleDrawingStarted();
    void HandleDrawingEnded();

    float currentWaitingTime = 0.0f;
    Engine::Sequence maskBlinkSequence;
    bool isPaused = false;
    // Between the controller's drawing start and end; a blink that ends during a stroke leaves the timer paused.
    bool isDrawing = false;

    std::weak_ptr<CoffeeService> subscribedCoffee;
    Engine::Ref<CoffeeSurfaceController> subscribedController;
    Core::SubscriptionToken liquidSubscription;
    Core::SubscriptionToken drawingStartedSubscription;
    Core::SubscriptionToken drawingEndedSubscription;
};
