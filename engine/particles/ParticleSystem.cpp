// The emitter's state machine and its fixed-order step: age and move the live particles, then emit the new ones.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {

// Any seed, 0 included, must give a non-zero xorshift state.
uint32_t StateFromSeed(uint32_t seed) {
    // An odd multiplier and an added constant map 32-bit seeds one to one, so exactly one seed
    // lands on 0 and takes the fallback. Xorshift would never leave a zero state.
    uint32_t mixed = seed * 2654435761u + 0x9E3779B9u;
    return mixed != 0 ? mixed : 0x6D2B79F5u;
}

// NaN and infinity become 0 as well as negatives, so one bad setting cannot spread through the
// simulation.
float NonNegative(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// A well-spread 32-bit hash, so neighbouring inputs give unrelated outputs.
uint32_t Mix(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

// 0..1 from a particle's seed; each salt gives an independent draw.
float Random01(uint32_t particleSeed, uint32_t salt) {
    // The top 24 bits fit a float's precision exactly, so the result can reach 0 but stays below
    // 1.
    return static_cast<float>(Mix(particleSeed ^ (salt * 0x9E3779B9u)) >> 8) * (1.0f / 16777216.0f);
}

constexpr uint32_t kSizeSalt = 1;
constexpr uint32_t kColorSalt = 2;

}  // namespace

// The state must be seeded here because its member default, 0, would make NextRandom return 0 for
// good. The result equals SetRandomSeed(0).
ParticleSystem::ParticleSystem() : randomState(StateFromSeed(0)) {}

void ParticleSystem::SetRandomSeed(uint32_t value) noexcept {
    seed = value;
    randomState = StateFromSeed(value);
    // The birth counter feeds each particle's own seed in EmitOne, so it has to restart together
    // with the stream for a run to repeat.
    births = 0;
}

float Particle::NormalizedAge() const noexcept {
    if (!(startLifetime > 0.0f)) return 1.0f;
    // Start 5 with 2 remaining gives 0.6. The clamp covers particles handed to SetParticles with
    // more time remaining than they started with, whose age would be negative.
    return Mathf::Clamp01((startLifetime - remainingLifetime) / startLifetime);
}

float Particle::GetCurrentSize(const ParticleSystem& system) const {
    const SizeOverLifetimeModule& overLifetime = system.sizeOverLifetime();
    if (!overLifetime.enabled) return startSize;
    // The draw is recomputed from the particle's stored seed, so it is the same on each call and a
    // size picked between two constants does not flicker from frame to frame.
    return startSize * overLifetime.size.Evaluate(NormalizedAge(), Random01(randomSeed, kSizeSalt));
}

Color Particle::GetCurrentColor(const ParticleSystem& system) const {
    const ColorOverLifetimeModule& overLifetime = system.colorOverLifetime();
    if (!overLifetime.enabled) return startColor;
    return startColor * overLifetime.color.Evaluate(NormalizedAge(), Random01(randomSeed, kColorSalt));
}

float ParticleSystem::NextRandom() {
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    return static_cast<float>(randomState >> 8) * (1.0f / 16777216.0f);
}

// With children, this system is not applied separately: the search has to return it along with
// those below. Passing true includes inactive objects, and handles that no longer resolve are
// skipped.
template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (const auto& system : GetComponentsInChildren<ParticleSystem>(true)) {
        if (auto* live = system.Get()) apply(*live);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForSelfAndChildren(withChildren, [stopBehavior](ParticleSystem& system) { system.StopSelf(stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.PauseSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& system) {
        // A system paused in mid-emission counts as alive even with no particles, whereas
        // isEmitting() is false for it.
        return (system.emitting && system.state != State::Stopped) || !system.particles.empty();
    };
    if (!withChildren) return alive(*this);
    for (const auto& system : GetComponentsInChildren<ParticleSystem>(true)) {
        if (auto* live = system.Get(); live && alive(*live)) return true;
    }
    return false;
}

void ParticleSystem::PlaySelf() {
    // Resuming leaves the cycle time and the emitting flag alone, so a system paused while winding
    // down goes on winding down.
    if (state == State::Paused) {
        state = State::Playing;
        return;
    }
    if (state == State::Playing && emitting) return;
    state = State::Playing;
    emitting = true;
    cycleTime = 0.0f;
    // The fraction owed from the earlier cycle is dropped, so a restart does not emit its first
    // particle early.
    emissionDebt = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    emitting = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles.clear();
    // StopIfDone acts only on a playing system, and Simulate moves only a playing one. Left
    // paused, the system would keep its particles frozen and not reach the stopped state.
    if (state == State::Paused) state = State::Playing;
    StopIfDone();
}

void ParticleSystem::PauseSelf() {
    if (state == State::Playing) state = State::Paused;
}

void ParticleSystem::ClearSelf() {
    particles.clear();
    StopIfDone();
}

void ParticleSystem::StopIfDone() {
    if (state == State::Playing && !emitting && particles.empty()) {
        state = State::Stopped;
        cycleTime = 0.0f;
    }
}

void ParticleSystem::Emit(int count) {
    // Room is measured once, before the loop adds particles. With a maximum of 1000 and 990 alive,
    // a count of 50 emits 10; if the maximum was lowered below the live count, room is negative
    // and nothing is emitted.
    const int room = mainModule.maxParticles - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
    if (state == State::Stopped && !particles.empty()) {
        state = State::Playing;
        emitting = false;
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles.begin(), particles.end());
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(std::span<const Particle> values) {
    particles.clear();
    for (const Particle& particle : values) {
        // The limit counts particles kept, so entries dropped for having no lifetime left use up
        // no room.
        if (particleCount() >= mainModule.maxParticles) break;
        if (particle.remainingLifetime > 0.0f) particles.push_back(particle);
    }
    if (state == State::Stopped && !particles.empty()) {
        state = State::Playing;
        emitting = false;
    }
    // An empty replacement can leave a playing system with nothing alive and nothing to emit; this
    // ends it.
    StopIfDone();
}

void ParticleSystem::Awake() {
    if (mainModule.playOnAwake) PlaySelf();
}

void ParticleSystem::LateUpdate() {
    const float frame = mainModule.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(frame * NonNegative(mainModule.simulationSpeed));
}

void ParticleSystem::Simulate(float seconds) {
    // A zero frame time or a zero simulation speed ends here, leaving particles, cycle time and
    // random stream untouched.
    if (state != State::Playing || seconds <= 0.0f) return;
    // Existing particles move before new ones are added, so a newborn is neither aged nor moved in
    // the step that emits it.
    MoveParticles(seconds);
    if (emitting) {
        const float duration = NonNegative(mainModule.duration);
        float emitFor = seconds;
        const float reached = cycleTime + seconds;
        if (!mainModule.loop && reached >= duration) {
            // Only the part of the step inside the cycle emits. With duration 5, cycle time 4.9
            // and a step of 0.3, that is 0.1 seconds, and the time then rests at 5.
            emitFor = std::max(0.0f, duration - cycleTime);
            cycleTime = duration;
            emitting = false;
        } else {
            // A looping cycle wraps, 5.2 becoming 0.2 for duration 5, and emits for the whole
            // step. A zero duration cannot be wrapped, so the time just grows.
            cycleTime = (mainModule.loop && duration > 0.0f) ? Mathf::Repeat(reached, duration) : reached;
        }
        if (emissionModule.enabled) {
            const MinMaxCurve& rate = emissionModule.rateOverTime;
            emissionDebt += NonNegative(0.5f * (rate.constantMin + rate.constantMax)) * emitFor;
            const float room = static_cast<float>(std::max(0, mainModule.maxParticles - particleCount()));
            // The limit is applied while the value is still a float, because converting one too
            // large for int is undefined.
            const int due = static_cast<int>(std::min(std::floor(emissionDebt), room));
            // The whole part is removed even when room cut the emission short, so a full system
            // does not save up a burst for later. A debt of 2.5 leaves 0.5.
            emissionDebt -= std::floor(emissionDebt);
            for (int i = 0; i < due; ++i) EmitOne();
        }
    }
    StopIfDone();
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty()) return;
    const bool world = mainModule.simulationSpace == ParticleSystemSimulationSpace::World;
    auto self = transform();
    Vector3 gravity = Physics::gravity() * mainModule.gravityModifier;
    // Local particles keep their velocity in the transform's frame, so gravity is turned into that
    // frame, once per step for all of them.
    if (!world) gravity = self->InverseTransformDirection(gravity);

    planeScratch.clear();
    if (collisionModule.enabled) {
        for (int i = 0; i < collisionModule.planeCount(); ++i) {
            auto plane = collisionModule.GetPlane(i);
            if (!plane) continue;
            Vector3 point = plane->position();
            Vector3 normal = plane->up();
            if (!world) {
                // Rotation only: a plane in a non-uniformly scaled system tilts slightly, which is accepted.
                point = self->InverseTransformPoint(point);
                normal = self->InverseTransformDirection(normal);
            }
            planeScratch.push_back({point, normal});
        }
    }

    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        if (particle.remainingLifetime <= 0.0f) continue;
        const Vector3 before = particle.position;
        particle.velocity += gravity * seconds;
        // The velocity is updated first and the new value moves the particle: from rest, with
        // gravity -10 and a step of 0.1, velocity becomes -1 and the position changes by -0.1.
        particle.position += particle.velocity * seconds;
        Collide(particle, before);
    }
    // Removal waits until the loop is over, since erasing inside it would invalidate the
    // iteration. It also takes particles killed in Collide, and it keeps the survivors in birth
    // order, which GetParticles promises.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
}

void ParticleSystem::Collide(Particle& particle, Vector3 before) const {
    // Planes are handled in index order, each seeing the position and velocity the previous one
    // left, while before stays at the start of the step.
    for (const PlaneInSpace& plane : planeScratch) {
        const float wasAbove = Vector3::Dot(plane.normal, before - plane.point);
        const float depth = Vector3::Dot(plane.normal, particle.position - plane.point);
        // A particle that landed last step sits on the plane only to rounding, sometimes a hair behind it: it
        // still counts as above, or it would fall through the plane it rests on.
        constexpr float landingRounding = 1e-4f;
        if (wasAbove < -landingRounding || depth >= 0.0f) continue;
        const float bounce = std::max(0.0f, collisionModule.bounce);
        const float across = Vector3::Dot(particle.velocity, plane.normal);
        // Removing 1 + bounce times the normal part reverses it: with bounce 0.5, a speed of -4
        // across the plane becomes 2. This needs a normal of unit length.
        particle.velocity -= plane.normal * ((1.0f + bounce) * across);
        // The clamp keeps a dampen above 1 from reversing the velocity and a negative one from
        // adding speed.
        particle.velocity *= Mathf::Clamp01(1.0f - collisionModule.dampen);
        // Depth is negative here, so this lifts the particle: at -0.2 with bounce 0.5 it moves up
        // 0.3 and ends 0.1 above the plane. With bounce 0 it ends on the plane.
        particle.position -= plane.normal * ((1.0f + bounce) * depth);
        particle.remainingLifetime -= particle.startLifetime * collisionModule.lifetimeLoss;
        if (particle.remainingLifetime <= 0.0f) return;
    }
}

void ParticleSystem::EmitOne() {
    if (particleCount() >= mainModule.maxParticles) return;
    Particle particle;
    const float duration = NonNegative(mainModule.duration);
    const float cycle = duration > 0.0f ? Mathf::Clamp01(cycleTime / duration) : 0.0f;
    // A number is drawn for each start value even if its mode ignores it, so switching one setting
    // to a constant does not shift the draws after it. Reordering these statements would change
    // what a given seed produces.
    particle.startLifetime = NonNegative(mainModule.startLifetime.Evaluate(cycle, NextRandom()));
    particle.remainingLifetime = particle.startLifetime;
    const float speed = mainModule.startSpeed.Evaluate(cycle, NextRandom());
    particle.startSize = mainModule.startSize.Evaluate(cycle, NextRandom());
    particle.startColor = mainModule.startColor.Evaluate(cycle, NextRandom());
    // Mix is one to one, so births under the same seed get different particle seeds until the
    // 32-bit counter wraps. Nothing is taken from the main stream.
    particle.randomSeed = Mix(seed + Mix(births++));

    Vector3 position = Vector3::zero;
    Vector3 direction = Vector3::forward;
    if (shapeModule.enabled) {
        const float radius = NonNegative(shapeModule.radius);
        if (shapeModule.shapeType == ParticleSystemShapeType::Sphere) {
            // A uniform height and a uniform angle around the axis spread directions evenly over
            // the sphere, without crowding at the poles.
            const float z = 1.0f - 2.0f * NextRandom();
            const float around = 2.0f * Mathf::PI * NextRandom();
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Vector3(ring * std::cos(around), ring * std::sin(around), z);
            // The cube root fills the ball evenly by volume: a draw of 0.125 gives half the
            // radius, which encloses an eighth of the ball.
            position = direction * (radius * std::cbrt(NextRandom()));
        } else {
            // The square root does the same for the disc's area: a draw of 0.25 gives half the
            // radius, enclosing a quarter of it.
            const float reach = radius * std::sqrt(NextRandom());
            const float around = 2.0f * Mathf::PI * NextRandom();
            position = Vector3(reach * std::cos(around), reach * std::sin(around), 0.0f);
            const float widest = Mathf::Clamp(shapeModule.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
            // Drawing the cosine rather than the angle spreads directions evenly over the cone's
            // cap. For 60 degrees and a draw of 0.5 the cosine is 0.75, a tilt of about 41
            // degrees.
            const float cosTilt = 1.0f - NextRandom() * (1.0f - std::cos(widest));
            const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
            const float turn = 2.0f * Mathf::PI * NextRandom();
            direction = Vector3(sinTilt * std::cos(turn), sinTilt * std::sin(turn), cosTilt);
        }
    }
    // World particles are converted once, at birth, so later movement of the transform leaves them
    // behind; local ones stay in its frame and follow it.
    if (mainModule.simulationSpace == ParticleSystemSimulationSpace::World) {
        auto self = transform();
        position = self->TransformPoint(position);
        direction = self->TransformDirection(direction);
    }
    particle.position = position;
    particle.velocity = direction * speed;
    particles.push_back(particle);
}

// CollisionModule lives with the system that reads it.
void CollisionModule::SetPlane(int index, Ref<Transform> plane) {
    if (index < 0 || index > planeCount()) {
        throw Core::ArgumentOutOfRangeException("index", "A collision plane index must be 0 to the plane count.");
    }
    if (index == planeCount()) {
        planes.push_back(std::move(plane));
    } else {
        planes[static_cast<std::size_t>(index)] = std::move(plane);
    }
}

Ref<Transform> CollisionModule::GetPlane(int index) const {
    // Unlike the two methods that change the list, a bad index gives an empty reference here,
    // which MoveParticles skips just like an empty slot.
    if (index < 0 || index >= planeCount()) return {};
    return planes[static_cast<std::size_t>(index)];
}

void CollisionModule::RemovePlane(int index) {
    if (index < 0 || index >= planeCount()) {
        throw Core::ArgumentOutOfRangeException("index", "No collision plane has that index.");
    }
    // Planes after the removed one move down an index, so indices a caller has kept may then name
    // a different plane.
    planes.erase(planes.begin() + index);
}

}  // namespace Engine
