// The settings groups of a particle system, as plain values the system reads on every step.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/particles/Gradient.h"

namespace Engine {

class Transform;

// A number: one constant, uniform between two, or a curve over time (times a multiplier). Where it is read
// decides the time: the emission cycle (0..1 of duration) for start values, the particle's age (0..1 of its
// lifetime) for the over-lifetime modules.
struct MinMaxCurve {
    enum class Mode { Constant = 0, Curve = 1, TwoConstants = 3 };

    Mode mode = Mode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    AnimationCurve curve;
    float curveMultiplier = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant)  // NOLINT(google-explicit-constructor): a plain number is a constant
        : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve shape)
        : mode(Mode::Curve), curve(std::move(shape)), curveMultiplier(multiplier) {}

    float constant() const noexcept { return constantMax; }
    // random01 in 0..1 picks between the two constants; a constant ignores it; a curve reads time 0.
    float Evaluate(float random01) const { return Evaluate(0.0f, random01); }
    float Evaluate(float time, float random01) const {
        switch (mode) {
            case Mode::Constant:
                return constantMax;
            case Mode::Curve:
                return curveMultiplier * curve.Evaluate(time);
            case Mode::TwoConstants:
                break;
        }
        return constantMin + (constantMax - constantMin) * random01;
    }
};

// A colour: one colour, a blend at random between two, or a gradient over time (the time as for MinMaxCurve).
struct MinMaxGradient {
    enum class Mode { Color = 0, Gradient = 1, TwoColors = 2 };

    Mode mode = Mode::Color;
    Engine::Color colorMin = Engine::Color::white;
    Engine::Color colorMax = Engine::Color::white;
    Engine::Gradient gradient;

    MinMaxGradient() = default;
    MinMaxGradient(Engine::Color color)  // NOLINT(google-explicit-constructor)
        : colorMin(color), colorMax(color) {}
    MinMaxGradient(Engine::Color min, Engine::Color max) : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(Engine::Gradient shape)  // NOLINT(google-explicit-constructor)
        : mode(Mode::Gradient), gradient(std::move(shape)) {}

    Engine::Color color() const noexcept { return colorMax; }
    Engine::Color Evaluate(float random01) const { return Evaluate(0.0f, random01); }
    Engine::Color Evaluate(float time, float random01) const {
        switch (mode) {
            case Mode::Color:
                return colorMax;
            case Mode::Gradient:
                return gradient.Evaluate(time);
            case Mode::TwoColors:
                break;
        }
        return Engine::Color::LerpUnclamped(colorMin, colorMax, random01);
    }
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

struct MainModule {
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;       // false: emission ends after one cycle and the system stops once its particles die
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxGradient startColor = Engine::Color::white;
    float simulationSpeed = 1.0f;  // multiplies the frame time for everything the system does
    bool useUnscaledTime = false;
    bool playOnAwake = true;       // Play(false) when the component awakes
    int maxParticles = 1000;       // emission beyond it is dropped
    float gravityModifier = 0.0f;  // times Physics::gravity()
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
};

struct EmissionModule {
    bool enabled = true;               // off: no emission over time; Emit() still works
    MinMaxCurve rateOverTime = 10.0f;  // particles per second of simulated time (two constants: their mean)
};

enum class ParticleSystemShapeType { Sphere = 0, Cone = 4 };

// Where particles are born and which way they go, in the system's local frame. Off: at the origin, along +z.
struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;  // cone: degrees between +z and the widest direction
    float radius = 1.0f;  // cone: the base disc in the xy plane; sphere: the ball
};

// Each particle's colour is its start colour times color at its age (0 at birth, 1 at the end of its life).
struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color = Engine::Color::white;
};

// Each particle's size is its start size times size at its age (as above).
struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = 1.0f;
};

// Infinite planes given by transforms (through the transform's position, facing its up). A particle that moves
// from the facing side to behind a plane in one step collides: it is put back on the plane, the velocity across
// the plane is reflected and scaled by bounce (0 stops it there, 1 is a perfect bounce), the whole velocity loses
// the fraction dampen, and the particle loses lifetimeLoss of its start lifetime (1 kills it on contact).
struct CollisionModule {
    bool enabled = false;
    float bounce = 1.0f;
    float dampen = 0.0f;
    float lifetimeLoss = 0.0f;

    int planeCount() const noexcept { return static_cast<int>(planes.size()); }
    // index 0..planeCount-1 replaces, planeCount adds; any other throws ArgumentOutOfRangeException("index").
    void SetPlane(int index, Ref<Transform> plane);
    // None for an index outside the planes.
    Ref<Transform> GetPlane(int index) const;
    // An index outside the planes throws ArgumentOutOfRangeException("index").
    void RemovePlane(int index);

private:
    std::vector<Ref<Transform>> planes;
};

}  // namespace Engine
