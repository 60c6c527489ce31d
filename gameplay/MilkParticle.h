// One falling point of a liquid stream: it gathers a fixed speed per frame, whatever the frame's length.
#pragma once

#include "engine/math/Vector3.h"

struct MilkParticle {
    static constexpr float Gravity = 0.4f;  // world units per frame, per frame

    explicit MilkParticle(Engine::Vector3 position) : position(position) {}

    Engine::Vector3 Position() const { return position; }
    void SetPosition(Engine::Vector3 value) { position = value; }

    // One frame's fall: the speed first, then the position.
    void Step() {
        speed += acc;
        position += speed;
    }

    Engine::Vector3 speed = Engine::Vector3::zero;
    Engine::Vector3 acc = Engine::Vector3::down * Gravity;

private:
    Engine::Vector3 position;
};
