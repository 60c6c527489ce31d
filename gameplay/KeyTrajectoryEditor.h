// The design scene's maker of key flight paths: a new path object of its type, on the surface.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "game/levels/KeyTrajectoryType.h"

class KeyTrajectoryEditor : public Engine::SceneComponent {
public:
    // ---- Set in the editor.
    Engine::Ref<Engine::Transform> surfaceRoot;
    KeyTrajectoryType keyTrajectoryType = KeyTrajectoryType::None;

    // "<type>_key_trajectory" at the surface root's world position, with a KeyTrajectory of the type and a path
    // component of the design scene's settings holding one waypoint at (0, 0, 0).
    Engine::Ref<Engine::GameObject> CreateKeyTrajectory();
};
