// Bubbles on the drink: the spawn rate and a long frame, the places, sizes and lifetimes, and a bubble's growth.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "gameplay/SurfaceBubbles.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;

// Runs a bubble spawner through the frame loop and reads the result back from its child objects.
// SetUp registers a bubble template, then gives the spawner ranges for radius, size and lifetime
// and an intensity of 2.5 bubbles a second. The tests step frames and compare the number and state
// of the children with those settings.
class Bubbles : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed repeats the same random draws in each run, so the check for two different
        // places cannot fail by chance.
        Engine::Random::InitState(104);
        Engine::Resources::RegisterTemplate("Templates/SurfaceBubble", [] {
            auto object = Engine::GameObject::Create("Bubble");
            object->AddComponent<SurfaceBubble>();
            return object;
        });
        bubbleTemplate =
            Engine::Resources::Load<Engine::GameObject>("Templates/SurfaceBubble")->GetComponent<SurfaceBubble>();
        bubbles = Engine::GameObject::Create("Surface")->AddComponent<SurfaceBubbles>();
        bubbles->originalBubble = bubbleTemplate;
        bubbles->minRadius = 0.1f;
        bubbles->maxRadius = 0.4f;
        bubbles->minSize = 0.5f;
        bubbles->maxSize = 0.8f;
        // The shortest lifetime is far above the 4.1 s of the longest test, so no bubble expires
        // while the tests count.
        bubbles->minLifetime = 10.0f;
        bubbles->maxLifetime = 20.0f;
        bubbles->intensity = 2.5f;
    }
    std::vector<Ref<SurfaceBubble>> Spawned() const {
        std::vector<Ref<SurfaceBubble>> found;
        for (const auto& child : bubbles->transform()->GetChildren()) {
            // Children without the component are skipped, so the count covers bubbles alone.
            if (auto bubble = child->gameObject()->GetComponent<SurfaceBubble>()) found.push_back(bubble);
        }
        return found;
    }

    GameplayTests::ContentWorld content;
    Ref<SurfaceBubble> bubbleTemplate;
    Ref<SurfaceBubbles> bubbles;
};

TEST_F(Bubbles, IntensityTwoAndAHalfGivesFiveBubblesEveryTwoSeconds) {
    // The quarter unit left over keeps the sum clear of a whole number, where float rounding could
    // change the count.
    Engine::FrameLoop::StepFrames(21, 0.1f);  // 5.25 units: a bubble for each whole unit passed
    EXPECT_EQ(Spawned().size(), 5u);
    Engine::FrameLoop::StepFrames(20, 0.1f);
    EXPECT_EQ(Spawned().size(), 10u);
}

TEST_F(Bubbles, AVeryLongFrameMakesSeveralBubblesAtOnce) {
    // The limit is raised above 1.7 s so that the long frame reaches the spawner uncut.
    Engine::Time::SetMaximumDeltaTime(2.0f);
    Engine::FrameLoop::Step(1.7f);  // 4.25 units
    EXPECT_EQ(Spawned().size(), 4u);
    // Four of the 4.25 units became bubbles; the remaining 0.25 is carried to the next frame
    // instead of being lost.
    EXPECT_NEAR(bubbles->SpentTime(), 0.25f, 1e-5f);
}

TEST_F(Bubbles, TheTemplateIsHiddenAndCopiesLieInTheRingAtHalfHeight) {
    Engine::FrameLoop::StepFrames(41, 0.1f);
    EXPECT_FALSE(bubbleTemplate->gameObject()->activeSelf());
    const auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 10u);
    for (const auto& bubble : spawned) {
        const auto position = bubble->transform()->localPosition();
        EXPECT_FLOAT_EQ(position.y, 0.5f);
        // The ring lies in the parent's x-z plane, so height stays out of the distance.
        const float radius = std::sqrt(position.x * position.x + position.z * position.z);
        EXPECT_GE(radius, 0.1f - 1e-5f);
        EXPECT_LE(radius, 0.4f + 1e-5f);
        EXPECT_GE(bubble->Size(), 0.5f);
        EXPECT_LE(bubble->Size(), 0.8f);
        EXPECT_GE(bubble->LifeTime(), 10.0f);
        EXPECT_LE(bubble->LifeTime(), 20.0f);
        EXPECT_TRUE(bubble->gameObject()->activeSelf());
        // A quaternion and its negative are the same rotation, hence the absolute value: near 1
        // means unrotated.
        EXPECT_GT(
            std::fabs(Engine::Quaternion::Dot(bubble->transform()->localRotation(), Engine::Quaternion::identity)),
            0.9999f);
    }
    // Random places, not one spot.
    EXPECT_NE(spawned[0]->transform()->localPosition(), spawned[1]->transform()->localPosition());
}

TEST(SurfaceBubble, GrowsAlongAQuarterSineToItsSizeAndGoesTheFrameAfter) {
    GameplayTests::ContentWorld content;
    auto object = Engine::GameObject::Create("Bubble");
    auto bubble = object->AddComponent<SurfaceBubble>();
    // Switched off first, so that the active check below proves Init switches it on.
    object->SetActive(false);
    bubble->Init(0.5f, 2.0f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.0f);

    // Half of the 0.5 s life is a sine of 45 degrees: 2.0 * 0.707 = 1.414.
    Engine::FrameLoop::Step(0.25f);
    EXPECT_NEAR(object->transform()->localScale().x, 2.0f * std::sin(3.14159265f / 4.0f), 1e-5f);
    Engine::FrameLoop::Step(0.25f);
    EXPECT_TRUE(object);
    EXPECT_FLOAT_EQ(object->transform()->localScale().z, 2.0f);  // full size at the end of its life
    Engine::FrameLoop::Step(0.25f);
    EXPECT_FALSE(object);
}

TEST(SurfaceBubble, WithoutALifetimeItIsFullGrownAtOnceAndGoneNextFrame) {
    GameplayTests::ContentWorld content;
    auto object = Engine::GameObject::Create("Bubble");
    auto bubble = object->AddComponent<SurfaceBubble>();
    // With a lifetime of zero there is no growth to step through, so Init itself must set the full
    // scale before a frame runs.
    bubble->Init(0.0f, 1.5f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().y, 1.5f);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(object);
}

}  // namespace
