// Engine random stream: xorshift128 (Marsaglia), seeded through a multiplicative spread of the seed.
#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace Engine {
namespace {

// Keeps one xorshift128 state for the whole program and shapes its raw 32-bit draws into floats,
// integers, points, rotations and colours. Each draw goes through NextUInt, which advances the
// shared state, so changing how many draws a method makes, or their order, changes every result
// after it for a given seed. Seeding wraps modulo 2^32 and never yields four zero words: seed 0
// gives 0, 1, 1812433254 and so on.
Random::State SeededState(uint32_t seed) {
    Random::State s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

// Made on first use, so the operating system's seed is fetched even when InitState or SetState
// comes first and overwrites it.
Random::State& Current() {
    static Random::State state = SeededState(std::random_device{}());
    return state;
}

constexpr float kTwoPi = 6.28318548f;

}  // namespace

void Random::InitState(int seed) { Current() = SeededState(static_cast<uint32_t>(seed)); }

Random::State Random::state() { return Current(); }

void Random::SetState(const State& value) {
    // An all-zero state would only ever produce zeros.
    Current() = (value.s0 | value.s1 | value.s2 | value.s3) == 0 ? SeededState(0) : value;
}

uint32_t Random::NextUInt() {
    State& s = Current();
    // The oldest word must be mixed into t before the shift below overwrites it.
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

// The low 23 bits run from 0 to 8388607, so dividing by 8388607 can give exactly 0 and exactly 1.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    // The two-sided form lands exactly on both ends at t = 0 and t = 1.
    float result = minInclusive * (1.0f - t) + maxInclusive * t;
    // Rounding in the blend could step just past an end; Min and Max order the bounds for reversed
    // arguments.
    return Mathf::Clamp(result, Mathf::Min(minInclusive, maxInclusive), Mathf::Max(minInclusive, maxInclusive));
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so the stream does not advance, and keeps the span below from being
    // zero.
    if (minInclusive == maxExclusive) return minInclusive;
    uint32_t draw = NextUInt();
    if (minInclusive < maxExclusive) {
        // Worked in 64 bits because the widest span, 4294967295, does not fit an int.
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
    }
    // Range(5, 2) has span 3, so remainders 0, 1, 2 give 5, 4, 3.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) - static_cast<int64_t>(draw % span));
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * kTwoPi;
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    // Equal slices of height on a sphere have equal area, so a uniform z spreads points evenly.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * kTwoPi;
    float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 direction = onUnitSphere();
    // The cube root spreads points evenly by volume rather than bunching them at the centre.
    return direction * std::cbrt(value());
}

Quaternion Random::rotation() {
    // Shoemake's uniform unit quaternion from three uniform draws.
    float u1 = value(), u2 = value(), u3 = value();
    // The squares of a and b sum to 1, so q is already unit length apart from rounding.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    Quaternion q{a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2), b * std::sin(kTwoPi * u3),
                 b * std::cos(kTwoPi * u3)};
    return q.normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    // Four draws are made even when a range is a single value, as alpha's is by default.
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color color = Color::HSVToRGB(h, s, v, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return color;
}

}  // namespace Engine
