// The engine's random numbers: one seedable xorshift128 stream of its own, main thread only like the engine's.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Random {
public:
    // The whole generator state; save and restore it to replay a stretch of draws.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // Restarts the stream; the same seed always gives the same draws. Until first called the stream is seeded
    // from the operating system at start-up.
    static void InitState(int seed);
    static State state();
    static void SetState(const State& value);

    // Uniform in [0, 1], both ends included (23-bit resolution).
    static float value();
    // Uniform in [minInclusive, maxInclusive]; the arguments may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform integer in [minInclusive, maxExclusive); min when the two are equal; when max < min the result lies
    // in (max, min] (the range mirrored, min included).
    static int Range(int minInclusive, int maxExclusive);

    // Uniform over the disc / ball of radius 1 (boundary included), and over the sphere's surface.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // A rotation uniform over all rotations.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }

    // A colour with hue, saturation, value and alpha each uniform in its range (drawn in that order).
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    // The next raw 32-bit draw of the stream.
    static uint32_t NextUInt();
};

}  // namespace Engine
