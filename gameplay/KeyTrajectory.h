// One key flight path drawn in the design scene: its type and timing as the key trajectory data asset will hold
// them, with the path component on the same object; its waypoints are kept at the object's height (the surface's
// plane). Turning it into the data asset happens outside the program.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPathComponent.h"
#include "game/levels/KeyTrajectoryData.h"
#include "game/levels/KeyTrajectoryType.h"

class KeyTrajectory : public Engine::SceneComponent {
public:
    // ---- Set in the editor.
    KeyTrajectoryType keyTrajectoryType = KeyTrajectoryType::None;
    float duration = 0.0f;
    bool isClosePath = false;
    KeyTrajectoryData::MoveType moveType = KeyTrajectoryData::MoveType::None;
    Engine::Ease ease = Engine::Ease::None;

    void Initialize(KeyTrajectoryType type) { keyTrajectoryType = type; }
    // Inspector hook: the path component's closed flag follows isClosePath.
    void ClosePathChangeValue();
    // The export to the data asset is an editor tool; here it does nothing.
    void CreateKeyTrajectoryData() {}
    // The path component on this object, found on first use; none without one.
    Engine::Ref<Engine::TweenPathComponent> TweenPath();

protected:
    // Every waypoint's height becomes the object's world height.
    void Update() override;

private:
    Engine::Ref<Engine::TweenPathComponent> tweenPath;
};
