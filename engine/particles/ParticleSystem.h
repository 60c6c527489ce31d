// A CPU particle emitter: emits, moves, collides and ages its particles once per frame (in LateUpdate, after
// every Update) so a renderer can draw them and gameplay can count them. Deterministic: its random draws come
// from its own seeded stream, never from the engine's Random.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneComponent.h"
#include "engine/particles/ParticleSystemModules.h"

namespace Engine {

class ParticleSystem;

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;  // units per second, same space
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    uint32_t randomSeed = 0;  // this particle's own draws for the over-lifetime modules' random modes

    // 0 at birth, 1 at the end of its lifetime (1 for a particle without lifetime).
    float NormalizedAge() const noexcept;
    // The start size, times the system's size over lifetime at this particle's age when that is enabled.
    float GetCurrentSize(const ParticleSystem& system) const;
    // The start colour, times the system's colour over lifetime at this particle's age when that is enabled.
    Color GetCurrentColor(const ParticleSystem& system) const;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem final : public SceneComponent {
public:
    ParticleSystem();

    MainModule& main() noexcept { return mainModule; }
    const MainModule& main() const noexcept { return mainModule; }
    EmissionModule& emission() noexcept { return emissionModule; }
    const EmissionModule& emission() const noexcept { return emissionModule; }
    ShapeModule& shape() noexcept { return shapeModule; }
    const ShapeModule& shape() const noexcept { return shapeModule; }
    CollisionModule& collision() noexcept { return collisionModule; }
    const CollisionModule& collision() const noexcept { return collisionModule; }
    ColorOverLifetimeModule& colorOverLifetime() noexcept { return colorModule; }
    const ColorOverLifetimeModule& colorOverLifetime() const noexcept { return colorModule; }
    SizeOverLifetimeModule& sizeOverLifetime() noexcept { return sizeModule; }
    const SizeOverLifetimeModule& sizeOverLifetime() const noexcept { return sizeModule; }

    // The states: stopped (nothing alive, nothing emitted), playing (emitting, or not emitting while particles
    // are alive, i.e. stopping or past a non-looping cycle) and paused (frozen). withChildren also applies the
    // call to every particle system below this object, inactive ones included.
    //
    // Paused: resumes. Stopped, or playing without emitting: starts a new cycle (time 0) and emits again, the
    // live particles kept. Playing and emitting: nothing.
    void Play(bool withChildren = true);
    // Emission ends. StopEmitting: the live particles go on until their lifetime ends (a paused system
    // resumes so they can); StopEmittingAndClear: they are removed and the system is stopped at once.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // A playing system freezes: no emission, no movement, no ageing. Other states are unchanged.
    void Pause(bool withChildren = true);
    // Removes every live particle; a system that was not emitting is then stopped.
    void Clear(bool withChildren = true);
    // Adds count particles now, in any state and whether emission is on or not (up to maxParticles). A stopped
    // system plays without emitting until they die; a paused one keeps them frozen. count <= 0 does nothing.
    void Emit(int count);
    // Emitting, or with particles alive (on this system or, withChildren, any below it).
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const noexcept { return state == State::Playing; }
    bool isPaused() const noexcept { return state == State::Paused; }
    bool isStopped() const noexcept { return state == State::Stopped; }
    bool isEmitting() const noexcept { return state == State::Playing && emitting; }
    int particleCount() const noexcept { return static_cast<int>(particles.size()); }
    // Seconds into the current cycle, of simulated time.
    float time() const noexcept { return cycleTime; }

    // Copies the live particles into out (replacing its contents, keeping its storage) in birth order, and
    // returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with values (up to maxParticles, in order), dropping those without remaining
    // lifetime. Like Emit, a stopped system that now has particles plays without emitting.
    void SetParticles(std::span<const Particle> values);

    // The seed of the system's own random stream; setting it restarts the stream, so the same seed and the
    // same frames give the same particles.
    uint32_t randomSeed() const noexcept { return seed; }
    void SetRandomSeed(uint32_t value) noexcept;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    void PauseSelf();
    void ClearSelf();
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& apply);

    // Advances by seconds of simulated time.
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void Collide(Particle& particle, Vector3 before) const;
    void EmitOne();
    float NextRandom();
    void StopIfDone();

    struct PlaneInSpace {
        Vector3 point;
        Vector3 normal;
    };

    MainModule mainModule;
    EmissionModule emissionModule;
    ShapeModule shapeModule;
    CollisionModule collisionModule;
    ColorOverLifetimeModule colorModule;
    SizeOverLifetimeModule sizeModule;
    std::vector<Particle> particles;
    std::vector<PlaneInSpace> planeScratch;  // this step's planes in simulation space, storage kept between steps
    State state = State::Stopped;
    bool emitting = false;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;  // fractional particles owed by rateOverTime
    uint32_t seed = 0;
    uint32_t randomState = 0;
    uint32_t births = 0;  // particles emitted since the seed was set, for each particle's own seed
};

}  // namespace Engine
