// The emitter as gameplay sees it: bursts counted, stopping with and without clearing, lifetimes, speed,
// emission over time, collision planes and children.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleSystem.h"

using namespace Engine;

namespace {

// A system built inside a construction scope, so its settings are in place before it awakes. Unless configure
// says otherwise it does not play on awake, emits nothing over time and shoots along +z from its origin.
Ref<ParticleSystem> MakeSystem(const std::function<void(ParticleSystem&)>& configure = {}, Ref<Transform> parent = {}) {
    // Declared ahead of the construction scope, so the handle outlives it. Locals are destroyed in
    // reverse order, and the scope closes as the function returns, with the system already
    // configured.
    Ref<ParticleSystem> system;
    World::ConstructionScope building;
    auto object = GameObject::Create("Fx");
    if (parent) object->transform()->SetParent(parent, false);
    system = object->AddComponent<ParticleSystem>();
    // These three defaults are set before configure runs, so a test overrides just the ones it
    // needs. Setting them afterwards would undo a test's own emission or shape settings.
    system->main().playOnAwake = false;
    system->emission().enabled = false;
    system->shape().enabled = false;
    // An empty std::function throws when called, and both MakeSystem() and MakeSystem({}, parent)
    // pass one, so it is tested first.
    if (configure) configure(*system);
    return system;
}

// Gives a snapshot held by value. It does not follow later frames, so tests call it again after a
// step when they need the new positions.
std::vector<Particle> ParticlesOf(const ParticleSystem& system) {
    std::vector<Particle> out;
    system.GetParticles(out);
    return out;
}

}  // namespace

// The one test here that skips MakeSystem, because that helper switches playOnAwake off. No frame
// is stepped either: the system must be playing as soon as the component has been added.
TEST(ParticleSystem, PlaysOnAwakeByDefault) {
    TestWorld world;
    auto system = GameObject::Create("Steam")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());
}

TEST(ParticleSystem, ABurstIsCountedAndDiesAfterItsLifetime) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) { s.main().startLifetime = 1.0f; });
    EXPECT_TRUE(system->isStopped());
    // A burst on a stopped system makes it count as playing while its particles live, but does not
    // start emission. That is why isPlaying is true and isEmitting false just below.
    system->Emit(25);
    EXPECT_EQ(system->particleCount(), 25);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    // Three frames of 0.3 s reach 0.9 s, short of the 1 s lifetime. The next 0.2 s takes the age
    // to 1.1 s. Neither check sits on the exact moment of death, where rounding could decide the
    // result.
    FrameLoop::StepFrames(3, 0.3f);
    EXPECT_EQ(system->particleCount(), 25);
    FrameLoop::Step(0.2f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
}

TEST(ParticleSystem, EmissionStopsAtMaxParticles) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) { s.main().maxParticles = 20; });
    // Only 20 of the 30 fit under maxParticles. The other 10 are dropped rather than queued or
    // replacing live ones.
    system->Emit(30);
    EXPECT_EQ(system->particleCount(), 20);
    // A count of zero or below must do nothing: no exception and no particle taken away.
    system->Emit(0);
    system->Emit(-3);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST(ParticleSystem, RandomLifetimesEndEachParticleInItsOwnTime) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) { s.main().startLifetime = MinMaxCurve(0.5f, 1.5f); });
    system->Emit(200);
    // The expected survivors are counted from the lifetimes actually drawn, so the test holds for
    // whatever random values the system picks.
    int shortLived = 0;
    for (const Particle& p : ParticlesOf(*system)) {
        EXPECT_GE(p.startLifetime, 0.5f);
        EXPECT_LE(p.startLifetime, 1.5f);
        // The comparison includes 1.0 because a particle dies when its age reaches its lifetime,
        // not one frame later.
        if (p.startLifetime <= 1.0f) ++shortLived;
    }
    // 0.25 is exact in binary, so four frames add up to exactly 1.0 s. Three more reach 1.75 s,
    // beyond the longest possible lifetime of 1.5 s.
    FrameLoop::StepFrames(4, 0.25f);
    EXPECT_EQ(system->particleCount(), 200 - shortLived);
    FrameLoop::StepFrames(3, 0.25f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystem, StopEmittingKeepsLiveParticlesUntilTheyDie) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.main().startLifetime = 1.0f;
        s.emission().enabled = true;
        s.emission().rateOverTime = 10.0f;
    });
    system->Play();
    FrameLoop::StepFrames(2, 0.25f);
    // 10 per second over 0.5 s gives 5 particles: 2 from the first frame and 3 from the second,
    // which also uses the half particle left over from the first.
    EXPECT_EQ(system->particleCount(), 5);
    // The first argument carries the stop to child systems as well. With StopEmitting the system
    // goes on playing until its last particle dies, so isEmitting and isPlaying differ from here
    // on.
    system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());
    FrameLoop::Step(0.25f);
    EXPECT_EQ(system->particleCount(), 5);  // nothing new, nothing dead yet
    // This brings the clock to 1.75 s. The youngest particles were born at 0.5 s with a lifetime
    // of 1 s, so all five are gone and the system has stopped by itself.
    FrameLoop::StepFrames(4, 0.25f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleSystem, StopEmittingAndClearRemovesEverythingAtOnce) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.emission().enabled = true;
        s.emission().rateOverTime = 10.0f;
    });
    system->Play();
    FrameLoop::Step(0.3f);
    // Makes sure there is something to clear: 10 per second for 0.3 s is 3 particles. Without them
    // the zero count below would prove nothing.
    ASSERT_EQ(system->particleCount(), 3);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    // A second step shows that emission has ended too. Were only the particles cleared, this 0.3 s
    // would bring about 3 new ones.
    FrameLoop::Step(0.3f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystem, EmissionOverTimeCarriesFractionsBetweenFrames) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.emission().enabled = true;
        s.emission().rateOverTime = 10.0f;
    });
    system->Play();
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        FrameLoop::Step(0.25f);
        counts.push_back(system->particleCount());
    }
    // Each frame is worth 2.5 particles, so the running totals are 2.5, 5, 7.5 and 10, and the
    // whole part of each is what has been emitted. Dropping the fraction every frame would give 2,
    // 4, 6, 8 instead.
    EXPECT_EQ(counts, (std::vector<int>{2, 5, 7, 10}));
}

TEST(ParticleSystem, TurningEmissionOffAfterPlayEmitsNothingNewButKeepsTheLiveOnes) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.emission().enabled = true;
        s.emission().rateOverTime = 10.0f;
    });
    system->Emit(3);
    // The burst alone leaves the system playing but not emitting. Play is what starts the emission
    // state that the last check reads.
    system->Play();
    system->emission().enabled = false;
    // At 10 per second these 0.75 s would have added 7 particles had the module stayed on.
    FrameLoop::StepFrames(3, 0.25f);
    EXPECT_EQ(system->particleCount(), 3);
    // isEmitting reports the play state, not the module's enabled switch, so code that needs to
    // know whether particles can appear has to look at both.
    EXPECT_TRUE(system->isEmitting());
}

TEST(ParticleSystem, SimulationSpeedScalesMovementAndAgeing) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.main().startLifetime = 1.0f;
        s.main().startSpeed = 1.0f;
        s.main().simulationSpeed = 2.0f;
    });
    system->Emit(1);
    // At simulationSpeed 2 a 0.25 s frame counts as 0.5 s. At speed 1 the particle moves 0.5 along
    // z and uses half of its 1 s lifetime. The second frame uses up the rest.
    FrameLoop::Step(0.25f);
    auto particles = ParticlesOf(*system);
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_NEAR(particles[0].position.z, 0.5f, 1e-5f);
    EXPECT_NEAR(particles[0].remainingLifetime, 0.5f, 1e-5f);
    FrameLoop::Step(0.25f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystem, PauseFreezesAndPlayResumes) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.main().startLifetime = 1.0f;
        s.main().startSpeed = 2.0f;
    });
    system->Emit(1);
    FrameLoop::Step(0.25f);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    // A running system would lose the particle here: 0.25 s before the pause plus 1 s of frames
    // exceeds its 1 s lifetime. Surviving shows that ageing is frozen along with movement.
    FrameLoop::StepFrames(4, 0.25f);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_NEAR(ParticlesOf(*system)[0].position.z, 0.5f, 1e-5f);
    system->Play();
    // One more frame at speed 2 adds 0.5 to the z of 0.5 kept through the pause. The time spent
    // paused is not caught up.
    FrameLoop::Step(0.25f);
    EXPECT_NEAR(ParticlesOf(*system)[0].position.z, 1.0f, 1e-5f);
}

TEST(ParticleSystem, GravityPullsByItsModifier) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.main().startSpeed = 0.0f;
        s.main().gravityModifier = 2.0f;
    });
    system->Emit(1);
    FrameLoop::Step(0.25f);
    const Particle p = ParticlesOf(*system)[0];
    EXPECT_NEAR(p.velocity.y, -9.81f * 2.0f * 0.25f, 1e-4f);
    // Velocity is updated first and the new velocity then moves the particle. Over 0.25 s it
    // becomes -4.905, and y becomes -4.905 * 0.25 = -1.226. Moving before accelerating would leave
    // y at 0 after this first frame.
    EXPECT_NEAR(p.position.y, -9.81f * 2.0f * 0.25f * 0.25f, 1e-4f);
}

TEST(ParticleSystem, ANonLoopingCycleEndsEmissionAndTheSystemStopsWhenItsParticlesDie) {
    TestWorld world;
    auto system = MakeSystem([](ParticleSystem& s) {
        s.main().duration = 0.5f;
        s.main().loop = false;
        s.main().startLifetime = 0.3f;
        s.emission().enabled = true;
        s.emission().rateOverTime = 10.0f;
    });
    system->Play();
    // The two frames use up the whole 0.5 s duration, so emission ends with the second. All 5
    // particles are still alive, the oldest having aged 0.25 s of their 0.3 s.
    FrameLoop::StepFrames(2, 0.25f);
    EXPECT_EQ(system->particleCount(), 5);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    // The 2 from the first frame reach 0.5 s and die, while the 3 from the second reach 0.25 s. A
    // particle's age thus counts from the end of the frame that emitted it. With births spread
    // inside the frame, some of the 3 would be past 0.3 s already.
    FrameLoop::Step(0.25f);
    EXPECT_EQ(system->particleCount(), 3);  // those born in the second frame live on
    FrameLoop::Step(0.25f);
    EXPECT_TRUE(system->isStopped());
}

TEST(ParticleSystem, ACollisionPlaneBouncesParticlesBack) {
    TestWorld world;
    auto floor = GameObject::Create("Surface");
    floor->transform()->SetPosition(Vector3(0.0f, -1.0f, 0.0f));
    auto system = MakeSystem([&](ParticleSystem& s) {
        s.main().startSpeed = 10.0f;
        // World space makes the position.y and velocity.y read below true heights, although the
        // system itself is turned so that its z axis points down.
        s.main().simulationSpace = ParticleSystemSimulationSpace::World;
        s.collision().enabled = true;
        s.collision().SetPlane(0, floor->transform());
        s.transform()->SetForward(Vector3::down);
    });
    system->Emit(1);
    // Speed 10 for 0.15 s would end at y -1.5, which is 0.5 below the plane at -1. The overshoot
    // is mirrored to the upper side, giving -0.5, and the vertical speed changes sign without
    // loss.
    FrameLoop::Step(0.15f);
    const Particle p = ParticlesOf(*system)[0];
    EXPECT_NEAR(p.position.y, -0.5f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, 10.0f, 1e-4f);
}

TEST(ParticleSystem, ACollisionPlaneWithFullLifetimeLossKillsParticles) {
    TestWorld world;
    auto floor = GameObject::Create("Surface");
    floor->transform()->SetPosition(Vector3(0.0f, -1.0f, 0.0f));
    auto system = MakeSystem([&](ParticleSystem& s) {
        s.main().startSpeed = 10.0f;
        s.collision().enabled = true;
        // A loss of 1 takes the whole lifetime at the first hit, so the particle is removed
        // instead of bouncing.
        s.collision().lifetimeLoss = 1.0f;
        s.collision().SetPlane(0, floor->transform());
        s.transform()->SetForward(Vector3::down);
    });
    system->Emit(2);
    FrameLoop::Step(0.05f);  // 0.5 down: still above the plane
    EXPECT_EQ(system->particleCount(), 2);
    // The total fall would now be 1.5, past the plane at -1, so both particles hit it in this
    // frame.
    FrameLoop::Step(0.1f);
    EXPECT_EQ(system->particleCount(), 0);
}

// Landing leaves a particle on the plane only to rounding, at times a hair behind it; the next step under gravity
// must still catch it rather than let it fall through.
TEST(ParticleSystem, AParticleRestingOnAPlaneUnderGravityStaysOnIt) {
    struct Case {
        Vector3 planePosition;
        Vector3 planeEuler;
    };
    // A level plane at a round height, a level one whose coordinates have no exact float value,
    // and a tilted one away from the origin. The last two are where rounding is likeliest to put a
    // landed particle slightly behind the plane.
    const Case cases[] = {
        {Vector3(0.0f, -1.0f, 0.0f), Vector3::zero},
        {Vector3(0.3f, -2.713f, 1.1f), Vector3::zero},
        {Vector3(-4.17f, -0.391f, 7.9f), Vector3(7.0f, 0.0f, -3.0f)},
    };
    for (const Case& c : cases) {
        // Built inside the loop, so each case starts with a fresh world and no plane or system is
        // left from the case before.
        TestWorld world;
        auto floor = GameObject::Create("Surface");
        floor->transform()->SetPosition(c.planePosition);
        floor->transform()->SetEulerAngles(c.planeEuler);
        auto system = MakeSystem([&](ParticleSystem& s) {
            s.main().startSpeed = 4.0f;
            s.main().gravityModifier = 1.0f;
            // Has to outlast the 10 s simulated below, because the particle is read with [0]
            // afterwards.
            s.main().startLifetime = 100.0f;
            s.main().simulationSpace = ParticleSystemSimulationSpace::World;
            s.collision().enabled = true;
            // No bounce and full damping leave no speed after a landing, so the particle neither
            // hops nor slides down the tilted plane, and gravity pulls it from rest again on the
            // next step.
            s.collision().bounce = 0.0f;
            s.collision().dampen = 1.0f;
            s.collision().SetPlane(0, floor->transform());
            s.transform()->SetPosition(c.planePosition + Vector3(0.37f, 1.9f, 0.21f));
            s.transform()->SetForward(Vector3::down);
        });
        system->Emit(1);
        // From 1.9 above at speed 4 plus gravity, the level planes are reached after about 0.34 s,
        // some 20 frames. The rest of the 600 frames test the resting state.
        for (int frame = 0; frame < 600; ++frame) FrameLoop::Step(1.0f / 60.0f);
        const Particle p = ParticlesOf(*system)[0];
        // Signed distance from the plane along its normal, negative when the particle is behind
        // it. Unlike a comparison of heights this also works for the tilted case.
        const float depth = Vector3::Dot(floor->transform()->up(), p.position - c.planePosition);
        EXPECT_NEAR(depth, 0.0f, 1e-3f) << "plane at y " << c.planePosition.y;
    }
}

TEST(ParticleSystem, CollisionPlaneIndexesAreChecked) {
    TestWorld world;
    auto system = MakeSystem();
    auto plane = GameObject::Create("Plane")->transform();
    // The list is still empty, so slot 1 is refused because slot 0 has not been filled. Setting
    // slot 0, the next free one, adds the plane.
    EXPECT_THROW(system->collision().SetPlane(1, plane), Core::ArgumentOutOfRangeException);
    system->collision().SetPlane(0, plane);
    EXPECT_TRUE(system->collision().GetPlane(0) == plane);
    // Reading a slot that holds no plane gives an empty reference, whereas setting one too far
    // along throws.
    EXPECT_FALSE(system->collision().GetPlane(3));
    system->collision().RemovePlane(0);
    EXPECT_EQ(system->collision().planeCount(), 0);
}

TEST(ParticleSystem, WithChildrenReachesTheSystemsBelow) {
    TestWorld world;
    auto root = MakeSystem();
    auto child = MakeSystem({}, root->transform());
    // Play, Pause and Clear reach child systems when called without arguments.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    child->Emit(4);
    root->Pause();
    EXPECT_TRUE(child->isPaused());
    root->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    // Passing false stops the root alone. The child is still paused, which also shows that the
    // Clear above removed its particles without changing its play state.
    root->Stop(false);
    EXPECT_TRUE(child->isPaused());
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    TestWorld world;
    auto configure = [](ParticleSystem& s) {
        // The shape is switched on so that directions are random as well. With it off, particles
        // leave straight along +z and the seed would not affect their direction.
        s.shape().enabled = true;
        s.main().startSpeed = MinMaxCurve(1.0f, 3.0f);
        s.main().startColor = MinMaxGradient(Color::red, Color::blue);
        s.SetRandomSeed(7);
    };
    auto first = MakeSystem(configure);
    auto second = MakeSystem(configure);
    // The systems emit one after the other and must still match, so each needs its own random
    // sequence. With a shared one, the second burst would continue where the first ended.
    first->Emit(5);
    second->Emit(5);
    FrameLoop::Step(0.1f);
    auto a = ParticlesOf(*first);
    auto b = ParticlesOf(*second);
    ASSERT_EQ(a.size(), 5u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without tolerance: the same seed through the same arithmetic must give
        // identical values.
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].startColor, b[i].startColor);
        // The default cone keeps every direction within 25 degrees of +z.
        EXPECT_LE(Vector3::Angle(a[i].velocity, Vector3::forward), 25.0f + 1e-3f);
    }
}
