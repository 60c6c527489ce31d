// One pitcher model's pouring geometry: its tilt at full pour, its resting tilt, the spout and where the stream
// is born.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

class MilkCup : public Engine::SceneComponent {
public:
    // Degrees about the rotation point's local x axis at full tilt.
    float PourAngle = 275.0f;
    // Degrees; the resting angle is PourAngle - AngleDelta.
    float AngleDelta = -40.0f;
    // The spout: the aim, the glide to the mask and the finger mode's restriction measure from it.
    Engine::Ref<Engine::Transform> PouringPoint;
    // Where stream particles are born.
    Engine::Ref<Engine::Transform> PouringVisualRoot;

    float RestAngle() const { return PourAngle - AngleDelta; }
};
