// The automatic pitcher's path, its pauses and its end.
#include "gameplay/TouchMove.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherController.h"
#include "gameplay/StickTwister.h"

using Engine::Vector3;

namespace {

// One sixtieth of a second of path per frame, slowed down to half speed at most on slow frames.
float PathTimeScale() {
    const float frame = Engine::Time::deltaTime();
    // A frame of zero length keeps normal speed and avoids the division.
    if (!(frame > 0.0f)) return 1.0f;
    // A frame of 1/60 s gives 1 and one of 1/30 s gives 0.5. A 0.1 s frame would give 0.17 and is
    // held at 0.5; shorter frames are held at 1.
    return std::clamp(0.016666668f / frame, 0.5f, 1.0f);
}

}  // namespace

TouchMove::TouchMove(Engine::Ref<PitcherController> pitcherController, Engine::Ref<Engine::Transform> moveRoot)
    : pitcherController(std::move(pitcherController)), moveRoot(std::move(moveRoot)) {}

TouchMove::~TouchMove() {
    // The sequences' steps reach this mode; none may run once it is gone.
    moveSequence.Kill();
    delaySequence.Kill();
}

// Leaves handedOver, pathFinished and the hold flag alone: they decide whether ResetMovement may
// rebuild, and must outlast the sequences.
void TouchMove::Dispose() {
    moveSequence.Kill();
    moveSequence = {};
    delaySequence.Kill();
    delaySequence = {};
    canPouring = false;
    canSlopePouring = true;
    isEndPouring = false;
    lastToolType = CoffeeToolType::None;
}

void TouchMove::StartMovement() {
    handedOver = false;
    pathFinished = false;
    RunMove();
}

void TouchMove::ResetMovement() {
    // Rebuilding a finished path would pour its first liquid again, and swap a pair of pitchers back, as the
    // pitcher hides at the level's end.
    if (handedOver || pathFinished) return;
    // A reset that arrives while this path applies its own liquid would restart the path from
    // within its own step. It is turned into a hold, which lasts until ForceMovementUpdate finds
    // the pitcher no longer animating.
    if (applyingOwnSettings || holdPathWhileAnimating) {
        holdPathWhileAnimating = true;
        return;
    }
    Dispose();
    RunMove();
}

void TouchMove::ForceMovementUpdate() {
    if (holdPathWhileAnimating && !PitcherAnimates()) holdPathWhileAnimating = false;
}

bool TouchMove::PitcherAnimates() const {
    auto animation = pitcherController ? pitcherController->PitcherAnimationController() : nullptr;
    return animation && animation->IsAnimate();
}

void TouchMove::RunMove() {
    auto level = Services::Level();
    if (!level || !moveRoot) return;
    Engine::Ref<AutoPitcherData> data = level->GetAutoPitcherForCurrentLevel();
    if (!data || data->PathCount() == 0) return;
    auto parent = moveRoot->parent();
    // The vector from moveRoot to its parent, or to the world origin without one: a parent at
    // height 0 and a root at height 2 give -2 in y.
    trajectoryOffset = (parent ? parent->position() : Vector3::zero) - moveRoot->position();
    BuildPath(data);
    // Emptied before being applied, so settings kept during the build are used once.
    if (auto first = std::exchange(firstSettings, std::nullopt)) ApplyDrawSettings(*first);
}

void TouchMove::BuildPath(const Engine::Ref<AutoPitcherData>& data) {
    pathData = data;
    pathFinished = false;
    resultMask = Engine::LayerMask::GetMask("Result");
    // Move may report draw settings while it is still building; the flag makes ApplyDrawSettings
    // keep them for later. It is cleared on an exception too, or later settings would never be
    // applied.
    buildingPath = true;
    try {
        moveSequence = data->Move(
            moveRoot, [this](bool canPour) { canPouring = canPour; },
            [this](const std::vector<AutoPitcherData::TrajectoryPoint>& points, int reached) {
                OnWaypoint(points, reached);
            },
            trajectoryOffset, [this](const AutoPitcherData::DrawSettings& settings) { ApplyDrawSettings(settings); },
            {}, {}, moveRoot);
    } catch (...) {
        buildingPath = false;
        throw;
    }
    buildingPath = false;
    // The tail of the path: a wait, the end of the pour, another wait, and then completion, which
    // asks for the next stage.
    moveSequence.AppendInterval(EndPourDelay);
    moveSequence.AppendCallback([this] { EndPour(); });
    moveSequence.AppendInterval(NextStageDelay);
    moveSequence.OnUpdate([this] { SequenceStep(); });
    // Nothing of this mode is reached here: the next stage may dispose or destroy the pitcher.
    moveSequence.OnComplete([this] {
        pathFinished = true;
        if (auto current = Services::Level()) current->NextLevelStage();
    });
    // The path starts paused, and OnPoring plays it once the pitcher pours.
    moveSequence.Pause();
}

void TouchMove::TakeOverPath(TouchMove& from) {
    // Dispose below kills this mode's own sequences, not the other's, so the position and play
    // state can still be read from these handles.
    const Engine::Sequence path = from.moveSequence;
    if (&from == this || !path.IsActive() || !from.pathData || !moveRoot) return;
    const Engine::Sequence pause = from.delaySequence;
    Dispose();
    handedOver = false;
    trajectoryOffset = from.trajectoryOffset;
    BuildPath(from.pathData);
    firstSettings.reset();  // the path's own pitcher applied them
    moveSequence.Goto(path.Elapsed());
    // Copied after the jump, so the state ends as the outgoing mode had it, whatever the rebuilt
    // path has set meanwhile.
    canPouring = from.canPouring;
    canSlopePouring = from.canSlopePouring;
    isEndPouring = from.isEndPouring;
    lastToolType = from.lastToolType;
    if (pause.IsActive()) {
        // Only the rest of the pause is waited out: 2 s with 0.5 s gone leaves 1.5 s.
        StartPause(pause.Duration() - pause.Elapsed());
        if (!pause.IsPlaying()) delaySequence.Pause();
    }
    if (path.IsPlaying()) moveSequence.Play();
    from.Dispose();
    // Makes a later ResetMovement on the outgoing mode return at once, so two pitchers do not run
    // the same path.
    from.handedOver = true;
    holdPathWhileAnimating = true;
    // The incoming pitcher is not pouring yet: the path waits until it does.
    if (pitcherController) OnPoring(*pitcherController);
}

void TouchMove::ApplyDrawSettings(const AutoPitcherData::DrawSettings& settings) {
    if (buildingPath) {
        // Applied once the path exists, so a pitcher swap they cause can hand it over.
        firstSettings = settings;
        return;
    }
    // Stored before the liquid changes, so a takeover during that call copies the new tool.
    lastToolType = settings.toolType;
    auto coffee = Services::Coffee();
    if (!coffee) return;
    applyingOwnSettings = true;
    try {
        coffee->SetCurrentLiquidType(settings.liquidType);
    } catch (...) {
        applyingOwnSettings = false;
        throw;
    }
    applyingOwnSettings = false;
    coffee->SetCurrentToolType(settings.toolType);
    coffee->StickTwister().SetCurrentTwistPower(settings.twistPower);
    coffee->StickTwister().SetCurrentTwistRadius(settings.twistRadius);
}

// From here OnPoring returns early, so releasing the pitcher cannot stop the remaining wait. With
// canPouring false, SequenceStep casts no ray although the tool is the stick.
void TouchMove::EndPour() {
    canSlopePouring = false;
    canPouring = false;
    isEndPouring = true;
    lastToolType = CoffeeToolType::Stick;
}

void TouchMove::SequenceStep() {
    // Set again on every update because the scale depends on the current frame's length.
    moveSequence.SetTimeScale(PathTimeScale());
    if (!canPouring || lastToolType != CoffeeToolType::Stick || !moveRoot) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(moveRoot->position() + Vector3(0.0f, 10.0f, 0.0f), Vector3::down, hit,
                                  Engine::Mathf::Infinity, resultMask)) {
        return;
    }
    if (auto coffee = Services::Coffee()) coffee->StickTwister().TwistCoffee(hit);
}

void TouchMove::OnPoring(PitcherController& pitcher) {
    if (isEndPouring) return;
    const Engine::Sequence sequence = GetActiveSequence();
    if (!sequence.IsActive()) return;
    if (pitcher.IsPouring()) {
        sequence.Play();
    } else {
        sequence.Pause();
    }
}

void TouchMove::OnWaypoint(const std::vector<AutoPitcherData::TrajectoryPoint>& points, int reached) {
    if (reached <= 0 || reached > static_cast<int>(points.size())) return;
    // Waypoints are counted from one here: reached = 3 reads the delay at index 2, and 0 is
    // ignored.
    const float delay = points[static_cast<size_t>(reached - 1)].delay;
    if (delay == 0.0f) return;
    StartPause(delay);
}

void TouchMove::StartPause(float seconds) {
    moveSequence.Pause();
    delaySequence = Engine::Sequence::Create();
    delaySequence.AppendInterval(seconds);
    delaySequence.OnComplete([this] {
        // Dropped before OnPoring asks for the active sequence, so the finished delay is no longer
        // held by then.
        delaySequence = {};
        moveSequence.Play();
        // The path stays paused when the player no longer pours.
        if (pitcherController) OnPoring(*pitcherController);
    });
}
