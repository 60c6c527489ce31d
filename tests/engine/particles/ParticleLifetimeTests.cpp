// What a particle looks like along its life: the over-lifetime modules on its start size and colour, their
// per-particle random modes, start values following the emission cycle, and particles placed by hand.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/math/AnimationCurve.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleSystem.h"

using namespace Engine;

namespace {

// A system that does nothing by itself: particles come only from Emit or SetParticles. The
// settings are made inside the construction scope so that playOnAwake is already off when the
// system awakes.
Ref<ParticleSystem> QuietSystem() {
    Ref<ParticleSystem> system;
    World::ConstructionScope building;
    system = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    system->main().playOnAwake = false;
    system->emission().enabled = false;
    system->shape().enabled = false;
    return system;
}

// Age is stored as what is left of the lifetime, so an age equal to the lifetime leaves 0 and
// makes a dead particle. The start size of 2 and the green of 0.5 differ from 1, which shows
// whether a module multiplies or replaces them.
Particle Aged(float age, float lifetime = 4.0f) {
    Particle particle;
    particle.startLifetime = lifetime;
    particle.remainingLifetime = lifetime - age;
    particle.startSize = 2.0f;
    particle.startColor = Color(1.0f, 0.5f, 1.0f, 1.0f);
    return particle;
}

}  // namespace

TEST(ParticleLifetime, WithTheModulesOffAParticleKeepsItsStartSizeAndColour) {
    TestWorld world;
    auto system = QuietSystem();
    const Particle particle = Aged(3.0f);
    EXPECT_FLOAT_EQ(particle.NormalizedAge(), 0.75f);
    EXPECT_FLOAT_EQ(particle.GetCurrentSize(*system), 2.0f);
    EXPECT_EQ(particle.GetCurrentColor(*system), particle.startColor);
}

TEST(ParticleLifetime, TheModulesScaleTheStartValuesAtTheParticlesAge) {
    TestWorld world;
    auto system = QuietSystem();
    system->sizeOverLifetime().enabled = true;
    // The curve's value is multiplied by 2 and then by the start size: at age 1 of 4 it reads
    // 0.25, giving 0.25 x 2 x 2 = 1.
    system->sizeOverLifetime().size = MinMaxCurve(2.0f, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    system->colorOverLifetime().enabled = true;
    Gradient fade;
    const std::array<GradientAlphaKey, 2> alphas = {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.0f, 1.0f)};
    // Without colour keys the gradient is white, so only alpha changes and green stays at its
    // start value of 0.5.
    fade.SetKeys({}, alphas);
    system->colorOverLifetime().color = fade;

    const Particle young = Aged(1.0f);
    EXPECT_NEAR(young.GetCurrentSize(*system), 2.0f * 2.0f * 0.25f, 1e-5f);
    EXPECT_NEAR(young.GetCurrentColor(*system).a, 0.75f, 1e-6f);
    EXPECT_NEAR(young.GetCurrentColor(*system).g, 0.5f, 1e-6f);
    // With no life left the modules are still read, at the very end of their curves: 1 x 2 x 2 =
    // 4.
    const Particle old = Aged(4.0f);
    EXPECT_NEAR(old.GetCurrentSize(*system), 4.0f, 1e-5f);
    EXPECT_NEAR(old.GetCurrentColor(*system).a, 0.0f, 1e-6f);
}

TEST(ParticleLifetime, RandomModesGiveEachParticleItsOwnSteadyValue) {
    TestWorld world;
    auto system = QuietSystem();
    system->sizeOverLifetime().enabled = true;
    system->sizeOverLifetime().size = MinMaxCurve(0.5f, 1.5f);
    system->Emit(20);
    std::vector<Particle> particles;
    system->GetParticles(particles);
    std::set<float> sizes;
    for (const Particle& particle : particles) {
        const float size = particle.GetCurrentSize(*system);
        EXPECT_GE(size, 0.5f);
        EXPECT_LE(size, 1.5f);
        // Asking twice must give the same size. A value drawn anew at each call would make
        // particles flicker from frame to frame.
        EXPECT_EQ(particle.GetCurrentSize(*system), size);
        sizes.insert(size);
    }
    // Leaves room for a few equal values among the 20, but fails if the particles share one.
    EXPECT_GT(sizes.size(), 15u);
}

TEST(ParticleLifetime, StartValuesOnACurveFollowTheEmissionCycle) {
    TestWorld world;
    auto system = QuietSystem();
    system->main().duration = 2.0f;
    // The curve is read at the system's time within its 2 s cycle, not at the particle's age: 1 at
    // the start, 3 at the end.
    system->main().startSize = MinMaxCurve(1.0f, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    system->Play();
    system->Emit(1);
    FrameLoop::StepFrames(4, 0.25f);  // halfway through the cycle
    system->Emit(1);
    std::vector<Particle> particles;
    // Particles come back in the order they were emitted, so index 0 is the one from the start of
    // the cycle. It has to outlive the second stepped in between.
    ASSERT_EQ(system->GetParticles(particles), 2);
    EXPECT_NEAR(particles[0].startSize, 1.0f, 1e-5f);
    EXPECT_NEAR(particles[1].startSize, 2.0f, 1e-5f);
}

TEST(ParticleLifetime, SetParticlesReplacesTheLiveOnesAndPlaysAStoppedSystem) {
    TestWorld world;
    auto system = QuietSystem();
    system->main().maxParticles = 2;
    system->Emit(1);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ASSERT_TRUE(system->isStopped());
    // Time left is 0.5 s, 0 s, 3 s and 3 s. The dead one must not use up one of the two places, so
    // the first and the third stay.
    const std::vector<Particle> placed = {Aged(1.0f, 1.5f), Aged(5.0f, 5.0f), Aged(0.0f, 3.0f), Aged(0.0f, 3.0f)};
    system->SetParticles(placed);
    EXPECT_EQ(system->particleCount(), 2);  // the dead one dropped, the last one past maxParticles
    EXPECT_TRUE(system->isPlaying());
    // Playing here only means that the particles age; nothing new is emitted.
    EXPECT_FALSE(system->isEmitting());
    FrameLoop::StepFrames(4, 0.25f);  // the first one's last half second is over
    EXPECT_EQ(system->particleCount(), 1);
    // Two more seconds bring the total to 3 s, the whole life of the remaining particle. Once it
    // is gone the system stops by itself.
    FrameLoop::StepFrames(8, 0.25f);
    EXPECT_TRUE(system->isStopped());
    // An empty list is valid and leaves a stopped system with no particles.
    system->SetParticles({});
    EXPECT_EQ(system->particleCount(), 0);
}
