// The colour-scheme example scene's moving objects, on which colour targets can be watched.
#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/objects/SceneComponent.h"

namespace ColorSchemes {

// Turns its object each frame by speed x the frame's delta time (degrees a second about its own axes).
class Rotator final : public Engine::SceneComponent {
public:
    Engine::Vector3 speed;

protected:
    void Update() override;
};

// From its start, endlessly: jumps to a random point within radius of the origin in the plane z = 0, then waits
// delay seconds.
class TrailMover final : public Engine::SceneComponent {
public:
    float radius = 1.2f;
    float delay = 0.8f;
    // A point in the unit disc; the engine's random source unless set (tests).
    std::function<Engine::Vector3()> insideUnitCircle;

protected:
    void Start() override;
};

}  // namespace ColorSchemes
