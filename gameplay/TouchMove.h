// The automatic pitcher: the level picture's scripted path plays while the player holds (pours) and pauses when
// they let go or at a waypoint's pause; its last part ends the pour, and 1.01 s later the level moves on.
#pragma once

#include <optional>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/IPitcherMove.h"

class TouchMove : public IPitcherMove {
public:
    // After the last part: the pour ends after this, and the level moves on this much later still.
    static constexpr float EndPourDelay = 0.01f;
    static constexpr float NextStageDelay = 1.0f;

    TouchMove(Engine::Ref<PitcherController> pitcherController, Engine::Ref<Engine::Transform> moveRoot);
    ~TouchMove() override;

    // A new automatic pitcher can neither tilt nor pour until its first Dispose.
    bool CanPouring() const override { return canPouring; }
    bool CanSlopePouring() const override { return canSlopePouring; }
    void SetCanPouring(bool value) { canPouring = value; }
    void SetCanSlopePouring(bool value) { canSlopePouring = value; }
    void CustomUpdate() override {}
    // Ends the hold on the path once the pitcher has stopped animating.
    void ForceMovementUpdate() override;
    void StartMovement() override;
    // The path (or its waypoint pause) plays while the pitcher pours and pauses while it does not; nothing once
    // the path has ended.
    void OnPoring(PitcherController& pitcherController) override;
    // The path from its start again; not for the colour change that the path's own part asked for, nor for the
    // swap that brought a path over, nor in a mode whose path went to the other pitcher.
    void ResetMovement() override;
    void MoveSmoothlyToPosition(Engine::Vector3) override {}
    // Kills the path and its pause without completing them; may tilt, may not pour.
    void Dispose() override;
    // A pitcher swap: the other pitcher's running path (and its waypoint pause) goes on here from the same part
    // and time, playing while this pitcher pours; from is disposed and builds no path until it takes one back
    // or starts again. Nothing without a running path there.
    void TakeOverPath(TouchMove& from);

    // The pause when one runs, else the path.
    Engine::Sequence GetActiveSequence() const { return delaySequence.IsActive() ? delaySequence : moveSequence; }
    Engine::Sequence MoveSequence() const { return moveSequence; }
    Engine::Sequence DelaySequence() const { return delaySequence; }
    bool IsEndPouring() const { return isEndPouring; }
    CoffeeToolType LastToolType() const { return lastToolType; }

private:
    // The level picture's path data (which fails for a picture without any), built into the paused path.
    void RunMove();
    void BuildPath(const Engine::Ref<AutoPitcherData>& data);
    void StartPause(float seconds);
    bool PitcherAnimates() const;
    void ApplyDrawSettings(const AutoPitcherData::DrawSettings& settings);
    void OnWaypoint(const std::vector<AutoPitcherData::TrajectoryPoint>& points, int reached);
    void EndPour();
    void SequenceStep();

    Engine::Ref<PitcherController> pitcherController;
    Engine::Ref<Engine::Transform> moveRoot;
    Engine::Ref<AutoPitcherData> pathData;
    Engine::Vector3 trajectoryOffset;
    Engine::Sequence moveSequence;
    Engine::Sequence delaySequence;
    bool isEndPouring = false;
    CoffeeToolType lastToolType = CoffeeToolType::None;
    bool canSlopePouring = false;
    bool canPouring = false;
    // The colour change a part's own liquid starts, and the swap that hands a path over, reset nothing: from the
    // first such reset (or the take-over) resets are ignored until a frame finds the pitcher no longer animating.
    bool applyingOwnSettings = false;
    bool holdPathWhileAnimating = false;
    // The path went to the other pitcher of a double pitcher.
    bool handedOver = false;
    // The path ran to its end and moved the level on: the pitcher's closing animations must not start it again.
    bool pathFinished = false;
    // While the path is built its first part's settings wait, so a swap they cause finds the path to hand over.
    bool buildingPath = false;
    std::optional<AutoPitcherData::DrawSettings> firstSettings;
    int resultMask = 0;
};
