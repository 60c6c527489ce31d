// The stick of the twist phase: it appears, follows the level picture's scripted paths one by one as the player
// releases them, twists the drink with its tip while on a path, and spins away after the last one.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/audio/AudioSourceWrapper.h"
#include "gameplay/AutoPitcherData.h"

class Billboard;
class StickTwister;

class StickController : public Engine::SceneComponent {
public:
    static constexpr float AppearDuration = 0.6f;
    static constexpr float DisappearDuration = 0.95f;
    // Pauses around the appear and disappear moves.
    static constexpr float AppearDelay = 0.4f;
    static constexpr float DisappearDelay = 0.15f;
    static constexpr float DisappearTail = 0.35f;

    StickController() = default;
    StickController(const StickController&) = delete;

    // ---- Set on the template.
    Engine::Ref<Engine::Transform> rotateRoot;   // tilts, spins and shrinks
    Engine::Ref<Engine::Transform> pen;          // the tip
    Engine::Ref<Engine::Transform> fingerPoint;  // the preview finger
    Engine::Ref<Engine::MeshRenderer> fingerSprite;
    Engine::Ref<Billboard> fingerBillboard;

    // The coffee service's twister, the stick at the surface's world height, the level picture's paths (failing
    // as the pitchers data fails for a picture without any), the paused path sequence, then the appear animation.
    void Initialize(float spawnPositionY);
    // Plays the path sequence (nothing without one) and announces the start through the twister.
    void RunTrajectory();
    // The finger preview of the current path, looping at half speed; nothing in the game calls these.
    void StartPreview();
    void StopPreview();
    // Kills the path, pause and preview sequences without completing them, then completes every tween of the
    // stick's object (the appear or disappear animation runs its end at once). Also when the stick is destroyed.
    void Dispose();

    Engine::Sequence MoveSequence() const { return moveSequence; }
    Engine::Sequence DelaySequence() const { return delaySequence; }
    Engine::Sequence PreviewSequence() const { return previewSequence; }
    int PreviewTrajectory() const { return previewTrajectory; }
    bool DoTwist() const { return doTwist; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void BuildMoveSequence();
    void OnPathEnd(int path);
    void OnWaypoint(const std::vector<AutoPitcherData::TrajectoryPoint>& points, int reached);
    void TwistStep();
    void Appear();
    void Disappear();
    void RefreshPreview();
    StickTwister* Twister() const;

    Engine::Sequence moveSequence;
    Engine::Sequence delaySequence;
    Engine::Sequence previewSequence;
    int previewTrajectory = -1;
    bool doTwist = false;
    Engine::Ref<AutoPitcherData> autoPitcher;
    Engine::Ref<AudioSourceWrapper> wraper;  // the looping stick sound
    int resultMask = 0;                      // the drink's layer, which the tip's ray looks for
};
