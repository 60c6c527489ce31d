// The key's path flight, idle motion, collection and hiding.
#include "game/levels/Key.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"

namespace {

// Without keys data the settings' own defaults apply, so the idle motion can still be set up,
// whereas Move refuses to start.
KeysData::InGameKeySettings Settings() {
    auto keys = Data::Keys();
    return keys ? keys->GameKeySettings() : KeysData::InGameKeySettings{};
}

}  // namespace

void Key::Move(KeyTrajectoryType trajectory) {
    auto keys = Data::Keys();
    if (!keys) throw Core::Exception("[KeysData]: " + Core::EnumName(trajectory) + " not found in data!");
    // Looked up before the old flight is killed, so a failed lookup leaves the key's present
    // motion alone.
    auto path = keys->GetKeyTrajectoryDataByType(trajectory);
    moveTween.Kill();
    moveTween = path->Move(transform(), keys->GameKeySettings().groundOffsetY);
    // Has to follow the path's start: that puts the key at the ground offset, and the bobbing
    // takes its rest height from where the key is now.
    SetFloatingAnimation();
}

void Key::SetFloatingAnimation() {
    floatingSequence.Complete();
    floatingSequence.Kill();
    rotationTween.Complete();
    rotationTween.Kill();
    const auto settings = Settings();
    const float rest = transform()->localPosition().y;
    if (settings.isFloatingEnabled) {
        // One loop is a fall and a rise of equal length. With a rest height of 1, an offset of 0.3
        // and a duration of 2, the key sinks to 0.7 in one second and is back at 1 after the next,
        // so the restart does not jump.
        const float half = settings.floatingDuration * 0.5f;
        floatingSequence = Engine::Sequence::Create();
        floatingSequence
            .Append(Engine::TransformTweens::LocalMoveY(transform(), rest - settings.floatingOffsetY, half)
                        .SetEase(Engine::Ease::Linear))
            .Append(Engine::TransformTweens::LocalMoveY(transform(), rest, half).SetEase(Engine::Ease::Linear))
            .SetLoops(-1)
            .SetLink(transform());
    }
    if (settings.isRotationEnabled) {
        // A relative full turn ends facing the way it began, so the loop has no seam. The
        // beyond-360 mode is needed because a shortest-way rotation would see 360 degrees as no
        // turn at all.
        rotationTween =
            Engine::TransformTweens::LocalRotate(transform(), Engine::Vector3(0.0f, 360.0f, 0.0f),
                                                 settings.rotationDuration, Engine::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1);
    } else {
        transform()->SetLocalEulerAngles(settings.keyEulerAngles);
    }
}

Engine::Tween Key::Taken(Engine::Vector3 flightPosition) {
    // Switched off first, on inactive children too, so the stream cannot hit the key again while
    // it flies away.
    for (auto& collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) collider->SetEnabled(false);
    // The path and the bobbing both write the position and would fight the flight to the counter.
    moveTween.Kill();
    floatingSequence.Kill();
    transform()->SetParent({}, true);
    Engine::TransformTweens::LocalRotate(transform(), TakenEulerAngles, TakenDuration);
    Engine::TransformTweens::Scale(transform(), TakenScale, TakenDuration);
    if (auto vfx = Services::Vfx()) {
        vfx->CreateVfx(VfxType::ConfettiKey, transform(), 6.0f, true);
        vfx->CreateVfx(VfxType::ShinesKey, transform(), -1.0f, false);
    }
    if (auto sound = Services::Sound()) {
        sound->PlaySound("key_collect");
        sound->PlaySound("confetti_drop");
    }
    // The callback holds the object and not this component, and checks it first, since the key may
    // be gone before the flight ends.
    auto self = gameObject();
    return Engine::TransformTweens::Move(transform(), flightPosition, TakenDuration).OnComplete([self] {
        if (self) Engine::Object::Destroy(self);
    });
}

void Key::HideAnimation() {
    // A repeated call while the key is shrinking would restart the animation, so it is ignored.
    if (hideTween.IsActive()) return;
    auto self = gameObject();
    hideTween = Engine::TransformTweens::Scale(transform(), 0.0f, HideDuration).OnComplete([self] {
        if (self) Engine::Object::Destroy(self);
    });
}

void Key::StopTweens() {
    moveTween.Kill();
    rotationTween.Kill();
    hideTween.Kill();
    floatingSequence.Complete();
    floatingSequence.Kill();
    // Catches the tweens that no field holds, such as the turn, shrink and flight begun by Taken.
    Engine::TweenManager::KillByTarget(transform());
}
