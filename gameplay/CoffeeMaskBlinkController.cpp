// The mask blink's timer, its tween and the events that restart it.
#include "gameplay/CoffeeMaskBlinkController.h"

#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateType.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"

namespace {

bool IsDrawingState() {
    auto manager = GameManager::InstanceIfExist();
    return manager && manager->CurrentGameStateType() == GameStateType::CoffeeDraw;
}

}  // namespace

// Remembers the very objects subscribed to, so OnDisable unsubscribes from those even if the
// service or the public controller field has changed since. The service is held weakly and is not
// kept alive by this component.
void CoffeeMaskBlinkController::OnEnable() {
    if (auto coffee = Services::Coffee()) {
        subscribedCoffee = coffee;
        liquidSubscription =
            coffee->OnLiquidTypeChanged.Subscribe([this](CoffeeService &) { HandleLiquidTypeChanged(); });
    }
    if (coffeeSurfaceController) {
        subscribedController = coffeeSurfaceController;
        drawingStartedSubscription =
            coffeeSurfaceController->OnDrawingStarted.Subscribe([this] { HandleDrawingStarted(); });
        drawingEndedSubscription = coffeeSurfaceController->OnDrawingEnded.Subscribe([this] { HandleDrawingEnded(); });
    }
}

void CoffeeMaskBlinkController::OnDisable() {
    if (auto coffee = subscribedCoffee.lock()) coffee->OnLiquidTypeChanged.Unsubscribe(liquidSubscription);
    if (subscribedController) {
        subscribedController->OnDrawingStarted.Unsubscribe(drawingStartedSubscription);
        subscribedController->OnDrawingEnded.Unsubscribe(drawingEndedSubscription);
    }
    subscribedCoffee.reset();
    subscribedController = {};
    liquidSubscription = drawingStartedSubscription = drawingEndedSubscription = {};
}

void CoffeeMaskBlinkController::Update() {
    if (isPaused || !IsDrawingState()) return;
    currentWaitingTime += Engine::Time::deltaTime();
    if (currentWaitingTime < animationsRepeatDelay) return;
    // Must come before isPaused is set: the completion it may run writes isPaused = isDrawing and
    // would undo the pause.
    KillBlink();
    currentWaitingTime = 0.0f;
    // No waiting time is counted during the blink. With a delay of 4 seconds and a blink of 1,
    // blinks start about 5 seconds apart.
    isPaused = true;
    StartBlink();
}

void CoffeeMaskBlinkController::StartBlink() {
    Engine::Ref<CoffeeSurfaceController> controller = coffeeSurfaceController;
    if (!controller) {
        // Nothing to blink: keep counting rather than wait for a blink that never
        // ends.
        isPaused = isDrawing;
        return;
    }
    // Read once, so both ends stay fixed while the setter changes the live intensity. From 0.5
    // with a multiplier of 1.2 the target is 0.6, and blinkCurve shapes the way between them.
    const float from = controller->MaskIntensity();
    auto blink = Engine::Tween::To<float>([from] { return from; },
                                          [controller](float value) {
                                              if (controller) controller->SetMaskIntensity(value);
                                          },
                                          from * targetValueMultiplier, animationTime)
                     .SetEase(blinkCurve);
    maskBlinkSequence = Engine::Sequence::Create();
    // A liquid change during a stroke also starts a blink, so its end copies isDrawing instead of
    // simply lifting the pause.
    maskBlinkSequence.Append(blink).SetLink(gameObject()).OnComplete([this] { isPaused = isDrawing; });
}

void CoffeeMaskBlinkController::KillBlink() {
    // Completing snaps the intensity to the blink's end value and runs its
    // completion.
    if (maskBlinkSequence.IsActive()) maskBlinkSequence.Kill(true);
    maskBlinkSequence = {};
}

// If a blink was running outside a stroke, its completion also lifts the pause; with no blink
// running, isPaused keeps its value.
void CoffeeMaskBlinkController::ResetTimer() {
    KillBlink();
    currentWaitingTime = 0.0f;
}

// Blinks at once without waiting for the delay, in the same order of steps as Update. Changes
// outside the drawing state are ignored.
void CoffeeMaskBlinkController::HandleLiquidTypeChanged() {
    if (!IsDrawingState()) return;
    KillBlink();
    currentWaitingTime = 0.0f;
    isPaused = true;
    StartBlink();
}

void CoffeeMaskBlinkController::HandleDrawingStarted() {
    // Set before KillBlink, whose completion reads it. The pause is still set explicitly below for
    // the case where no blink was running.
    isDrawing = true;
    KillBlink();
    currentWaitingTime = 0.0f;
    isPaused = true;
}

void CoffeeMaskBlinkController::HandleDrawingEnded() {
    isDrawing = false;
    // The wait was zeroed when the stroke began and is not counted while paused, so the full delay
    // normally runs from here.
    isPaused = false;
}

void CoffeeMaskBlinkController::OnDestroy() {
    // Its completion would reach this component after it is gone.
    maskBlinkSequence.Kill(false);
    maskBlinkSequence = {};
}
