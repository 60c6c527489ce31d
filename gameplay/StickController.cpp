// The stick's paths, its twist and its appear and disappear animations.
#include "gameplay/StickController.h"

#include <memory>
#include <string>

#include "engine/loop/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/HapticType.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "game/presentation/CommonUtils.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/PitchersData.h"
#include "gameplay/StickTwister.h"

namespace {

using Engine::Ease;
using Engine::TransformTweens;
using Engine::Vector3;

// Drives the stick with one tween sequence made from the level's paths. Initialize must come
// first: it places the stick, builds the sequence paused and starts the appear animation.
// RunTrajectory resumes the sequence, whose update twists the drink under the tip, while waypoint
// delays and path ends can pause it again. Its completion calls Disappear, whose own end moves the
// level to its next stage. The flag doTwist gates the twisting: a path callback sets it, and each
// path end and Disappear clear it. Callbacks hold a Ref and test it before touching the stick.
const Vector3 kFullTurn(360.0f, 0.0f, 0.0f);

}  // namespace

// Looked up anew on each call, never cached, and null when there is no coffee service, so each
// caller checks it.
StickTwister* StickController::Twister() const {
    auto coffee = Services::Coffee();
    return coffee ? &coffee->StickTwister() : nullptr;
}

// The order matters: BuildMoveSequence measures an offset from the stick's position, so the height
// must be set before it and the appear jump must start after it.
void StickController::Initialize(float spawnPositionY) {
    auto self = transform();
    const Vector3 position = self->position();
    self->SetPosition(Vector3(position.x, spawnPositionY, position.z));
    if (auto level = Services::Level()) autoPitcher = level->GetAutoPitcherForCurrentLevel();
    BuildMoveSequence();
    Appear();
}

void StickController::BuildMoveSequence() {
    // Without paths moveSequence stays empty; the stick still appears, but no path end or
    // completion will follow.
    if (!autoPitcher || autoPitcher->PathCount() == 0) return;
    resultMask = Engine::LayerMask::GetMask("Result");
    if (auto sound = Services::Sound()) wraper = sound->PlaySound(std::string(SoundsKeys::StickMoveLoop));
    // The loop is started once and held paused; a path callback below resumes it and OnPathEnd
    // pauses it again.
    if (wraper) wraper->Pause(true);

    auto self = transform();
    // The vector from the stick to its parent, or to the world origin without one: a parent at
    // height 0 and a stick at height 2 give -2 in y.
    const Vector3 offset = (self->parent() ? self->parent()->position() : Vector3::zero) - self->position();
    Engine::Ref<StickController> stick(this);
    moveSequence = autoPitcher->Move(
        self,
        [stick](bool canTwist) {
            if (stick) stick->doTwist = canTwist;
        },
        [stick](const std::vector<AutoPitcherData::TrajectoryPoint>& points, int reached) {
            if (stick) stick->OnWaypoint(points, reached);
        },
        offset,
        [stick](const AutoPitcherData::DrawSettings& settings) {
            StickTwister* twister = stick ? stick->Twister() : nullptr;
            if (!twister) return;
            twister->SetCurrentTwistPower(settings.twistPower);
            twister->SetCurrentTwistRadius(settings.twistRadius);
            twister->SetCurrentTwistSpeed(settings.twistSpeed);
        },
        [stick](int) {
            if (stick && stick->wraper) stick->wraper->Play(true);
        },
        [stick](int path) {
            if (stick) stick->OnPathEnd(path);
        },
        rotateRoot);
    moveSequence.OnUpdate([stick] {
        if (!stick) return;
        // One sixtieth of a second of path per frame at any frame rate down to six frames a second.
        stick->moveSequence.SetTimeScale(CommonUtils::CommonTimeScale());
        stick->TwistStep();
    });
    moveSequence.OnComplete([stick] {
        if (stick) stick->Disappear();
    });
    // Nothing moves until RunTrajectory, while the twister already points at path 0.
    moveSequence.Pause();
    if (StickTwister* twister = Twister()) twister->SetCurrentStickTrajectory(0);
}

// Runs from the sequence built on autoPitcher, so that reference is set here. With three paths,
// the ends of 0 and 1 select 1 and 2; the end of 2 selects nothing and lets the sequence run on to
// its completion.
void StickController::OnPathEnd(int path) {
    StickTwister* twister = Twister();
    if (twister) twister->StopTwist();
    doTwist = false;
    if (path < autoPitcher->PathCount() - 1) {
        if (twister) twister->SetCurrentStickTrajectory(path + 1);
        // Without pitchers data the control counts as Tap, so the paths run on without waiting.
        const StickControlType control = Data::Pitchers() ? Data::Pitchers()->StickControl() : StickControlType::Tap;
        // With Tap the next path follows at once; the other controls wait for the player.
        if (control != StickControlType::Tap) {
            moveSequence.Pause();
            if (twister) twister->InvokeStickEndMoving();
        }
    }
    if (wraper) wraper->Pause(true);
}

void StickController::OnWaypoint(const std::vector<AutoPitcherData::TrajectoryPoint>& points, int reached) {
    // The value reached is one more than the index of the point whose delay applies: 1 reads
    // points[0], and 0 has no such point.
    if (reached <= 0 || reached > static_cast<int>(points.size())) return;
    const float delay = points[static_cast<size_t>(reached - 1)].delay;
    if (delay == 0.0f) return;
    moveSequence.Pause();
    Engine::Ref<StickController> stick(this);
    // Kept in a member so that Dispose can kill a wait that is still running.
    delaySequence = Engine::Sequence::Create();
    delaySequence.AppendInterval(delay);
    delaySequence.OnComplete([stick] {
        if (!stick) return;
        stick->delaySequence = {};
        stick->moveSequence.Play();
    });
}

void StickController::TwistStep() {
    if (!doTwist || !pen) return;
    Engine::RaycastHit hit;
    // The ray starts 10 units above the tip and points down, so it can meet the drink's surface
    // even when the tip is already below it.
    const Vector3 origin = pen->position() + Vector3(0.0f, 10.0f, 0.0f);
    if (!Engine::Physics::Raycast(origin, Vector3::down, hit, Engine::Mathf::Infinity, resultMask)) {
        return;
    }
    if (StickTwister* twister = Twister()) twister->TwistCoffee(hit);
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::Selection);
}

void StickController::RunTrajectory() {
    moveSequence.Play();
    if (StickTwister* twister = Twister()) twister->InvokeStickStartMoving();
}

void StickController::Appear() {
    // Must come before the new sequence is created: that one gets the same target and would be
    // finished at once too.
    Engine::TweenManager::KillByTarget(gameObject(), true);
    auto self = transform();
    self->SetLocalScale(Vector3::zero);
    Engine::Sequence appear = Engine::Sequence::Create();
    appear.SetTarget(gameObject());
    appear.AppendInterval(AppearDelay);
    // The jump's target is the stick's present local position, so it lands where it started.
    appear.Append(
        TransformTweens::LocalJump(self, self->localPosition(), 3.5f, 1, AppearDuration).SetEase(Ease::OutBack));
    if (rotateRoot) {
        appear.Join(
            TransformTweens::LocalRotate(rotateRoot, kFullTurn, AppearDuration, Engine::RotateMode::FastBeyond360)
                .SetRelative(true)
                .SetEase(Ease::OutBack));
    }
    appear.Join(TransformTweens::Scale(self, 1.0f, AppearDuration).SetEase(Ease::OutBack));
}

void StickController::Disappear() {
    if (StickTwister* twister = Twister()) twister->StopTwist();
    doTwist = false;
    Engine::Sequence disappear = Engine::Sequence::Create();
    // Tied to the stick so that removing the stick finishes it at once; its end must not need the stick.
    disappear.SetTarget(gameObject());
    disappear.AppendInterval(DisappearDelay);
    if (rotateRoot) {
        disappear.Append(
            TransformTweens::LocalRotate(rotateRoot, kFullTurn, DisappearDuration, Engine::RotateMode::FastBeyond360)
                .SetRelative(true)
                .SetEase(Ease::OutBack));
        disappear.Join(TransformTweens::Scale(rotateRoot, 0.0f, DisappearDuration).SetEase(Ease::InOutSine));
    } else {
        // Takes the place of the spin, so the next stage comes after the same 0.15 + 0.95 + 0.35 =
        // 1.45 seconds with or without a rotate root.
        disappear.AppendInterval(DisappearDuration);
    }
    disappear.AppendInterval(DisappearTail);
    // Owned by the callback, not the stick, so the guard can still be read once the stick is gone.
    auto finished = std::make_shared<bool>(false);
    disappear.OnComplete([finished] {
        // Removing the stick from inside this end (the next stage disposes it) completes this sequence again.
        if (*finished) return;
        *finished = true;
        if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::TextTutorial);
        if (auto level = Services::Level()) level->NextLevelStage();
    });
}

void StickController::RefreshPreview() {
    if (fingerPoint) fingerPoint->gameObject()->SetActive(false);
    StickTwister* twister = Twister();
    const int trajectory = twister ? twister->CurrentStickTrajectory() : -1;
    // A live preview of the same path is kept with its progress; only a change of path or a dead
    // sequence leads to a rebuild.
    if (previewSequence.IsActive() && previewTrajectory == trajectory) return;
    previewSequence.Kill();
    previewSequence = {};
    // Cleared before the early returns below, so a failed build does not leave the old path's
    // number behind.
    previewTrajectory = -1;
    if (!autoPitcher || !fingerPoint) return;
    auto self = transform();
    const Vector3 offset = (self->parent() ? self->parent()->position() : Vector3::zero) - self->position();
    previewSequence = autoPitcher->TrajectoryMove(fingerPoint, trajectory, offset, Ease::InOutCubic);
    if (!previewSequence.IsActive()) {
        Engine::Debug::LogError("Can't create preview sequence for trajectory " + std::to_string(trajectory),
                                Engine::Ref<Engine::Object>(this));
        return;
    }
    fingerPoint->gameObject()->SetActive(true);
    previewTrajectory = trajectory;
    previewSequence.SetTimeScale(0.5f);
    previewSequence.SetLoops(-1);
    previewSequence.Pause();
}

void StickController::StartPreview() {
    RefreshPreview();
    if (previewSequence.IsActive()) previewSequence.Play();
}

void StickController::StopPreview() {
    RefreshPreview();
    if (!previewSequence.IsActive()) return;
    previewSequence.Pause();
    if (fingerPoint) fingerPoint->gameObject()->SetActive(false);
}

// The path sequence is killed first, without completing, so its end cannot start Disappear.
// Completing the object's tweens afterwards can run the end of a Disappear already under way,
// which advances the level. The handles are emptied, so OnDestroy can call this again.
void StickController::Dispose() {
    moveSequence.Kill();
    moveSequence = {};
    delaySequence.Kill();
    delaySequence = {};
    previewSequence.Kill();
    previewSequence = {};
    Engine::TweenManager::KillByTarget(gameObject(), true);
}
