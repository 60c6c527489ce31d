// Hiding a floating message.
#include "game/presentation/FloatingMessage.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/helpers/Obsolete/ObjectPoolHelper.h"

void FloatingMessage::Hide() {
    if (!onHideCallback) return;
    Engine::TweenManager::KillByTarget(gameObject());
    Engine::TweenManager::KillByTarget(transform());
    if (!gameObject()->activeInHierarchy()) {
        // Tweens do not run on an inactive object: finish at once so the callback still comes.
        Finish();
        return;
    }
    hideSequence = Engine::Sequence::Create();
    hideSequence.SetTarget(gameObject())
        .Append(Engine::TransformTweens::Scale(transform(), 0.0f, hideDuration).SetEase(easeHide))
        .OnComplete([this] { Finish(); });
}

void FloatingMessage::Finish() {
    // Taken first: giving the object back disables it, and that must not hide it a second time.
    auto callback = std::move(onHideCallback);
    onHideCallback = nullptr;
    if (vfxRoot) vfxRoot->SetActive(false);
    Modules::General::Obsolete::ObjectPoolHelper::ReturnToPool(gameObject());
    if (callback) callback();
}
