// The jar's moves, all along the moving object's local height.
#include "gameplay/FinalJar.h"

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/Services.h"

namespace {

void Sound(std::string_view key) {
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(key));
}

}  // namespace

// Replaces currentMoveTween, so callers kill the old move before the call and attach their
// completion after it.
void FinalJar::MoveTo(float height, float duration, bool pressEase) {
    auto move = Engine::TransformTweens::LocalMoveY(movingObject, height, duration);
    // The curve may pass 1. With the template's peak of 1.06 at 0.7, a press from -2.5 to -3.3 in
    // 0.6 s reaches about -3.35 at 0.42 s, then settles at -3.3.
    if (pressEase) move.SetEase(pressCurve);
    currentMoveTween = move;
}

void FinalJar::Init(std::function<void()> finishCallback) {
    if (!movingObject) return;
    Sound(SoundsKeys::DecorateTubeRespawn);
    const Engine::Vector3 at = movingObject->localPosition();
    movingObject->SetLocalPosition(Engine::Vector3(at.x, HiddenHeight, at.z));
    MoveTo(DefaultHeight, 0.4f, false);
    currentMoveTween.OnComplete(std::move(finishCallback));
}

// When inactive or without a moving object it returns silently, and onFinish is not called.
void FinalJar::Press(std::function<void()> onFinish) {
    if (!isActive || !movingObject) return;
    Sound(SoundsKeys::DecorateTubeActivation);
    currentMoveTween.Kill();
    MoveTo(DecoratingtHeight, movementDuration, true);
    // Copies of the callback share this one holder. The action is moved out before it is called,
    // so it runs at most once.
    auto once = std::make_shared<std::function<void()>>(std::move(onFinish));
    currentMoveTween.OnComplete([once] {
        auto action = std::move(*once);
        *once = nullptr;
        if (action) action();
    });
}

void FinalJar::Release() {
    if (!isActive || !movingObject) return;
    currentMoveTween.Kill();
    MoveTo(DefaultHeight, movementDuration, true);
}

void FinalJar::GetOut() {
    // Set before the check below, so the jar turns inactive even without a moving object.
    isActive = false;
    if (!movingObject) return;
    currentMoveTween.Kill();
    MoveTo(HiddenHeight, 0.3f, false);
    Engine::Ref<Engine::Transform> moving = movingObject;
    currentMoveTween.OnComplete([moving] {
        if (moving) moving->gameObject()->SetActive(false);
    });
}
