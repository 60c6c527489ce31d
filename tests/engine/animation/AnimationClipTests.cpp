// A clip's tracks written into a hierarchy, its length, and its events kept in time order.
#include <gtest/gtest.h>

#include <string>

#include "core/errors/Exception.h"
#include "engine/animation/AnimationClip.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

using namespace Engine;

// Covers how a clip stores and applies its tracks: sampling resolves each path from the given
// object and writes the curve's value there, or hands it to a custom setter. Tracks are keyed by
// their binding, so setting one again replaces it, and the clip's length follows the tracks until
// it is set by hand. Events are sorted as they are added.
TEST(AnimationClip, SamplingWritesEachTrackIntoTheObjectOrItsChild) {
    TestWorld world;
    auto cup = GameObject::Create("Cup");
    auto lid = GameObject::Create("Lid");
    lid->transform()->SetParent(cup->transform(), false);
    // Non-zero y and z make it visible if the x track overwrites the whole vector.
    lid->transform()->SetLocalPosition(Vector3(5.0f, 6.0f, 7.0f));

    auto clip = Object::Create<AnimationClip>();
    // Time 1 is half-way through both two-second lines: the scale goes from 1 to 3 and gives 2,
    // the lid's x goes from 0 to 4 and gives 2.
    clip->SetCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 3.0f));
    clip->SetCurve("Lid", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f));
    // No child matches this path, and sampling passes over the track without an error.
    clip->SetCurve("Missing/Child", AnimatedProperty::LocalPositionZ, AnimationCurve::Constant(0.0f, 2.0f, 9.0f));
    clip->SampleAnimation(*cup, 1.0f);

    EXPECT_EQ(cup->transform()->localScale(), Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(lid->transform()->localPosition(), Vector3(2.0f, 6.0f, 7.0f));  // other coordinates untouched
}

TEST(AnimationClip, ACustomTrackCallsItsSetterWithTheObject) {
    TestWorld world;
    auto cup = GameObject::Create("Cup");
    float seen = -1.0f;
    std::string seenName;
    auto clip = Object::Create<AnimationClip>();
    // The setter captures the two locals by reference; they are declared before the clip and so
    // outlive it.
    clip->SetCurve(
        "", "fill",
        [&](GameObject& object, float value) {
            seenName = object.name();
            seen = value;
        },
        AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    clip->SampleAnimation(*cup, 0.25f);
    EXPECT_EQ(seenName, "Cup");
    EXPECT_FLOAT_EQ(seen, 2.5f);
    // A custom track needs a setter, so an empty one is refused, and so is Custom through the
    // overload that takes none.
    EXPECT_THROW(clip->SetCurve("", "other", {}, AnimationCurve()), Core::ArgumentNullException);
    EXPECT_THROW(clip->SetCurve("", AnimatedProperty::Custom, AnimationCurve()), Core::ArgumentException);
}

TEST(AnimationClip, SettingTheSameBindingReplacesItsTrack) {
    TestWorld world;
    auto clip = Object::Create<AnimationClip>();
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 3.0f, 1.0f));
    // Same property but another path, hence a second track. The length is the later end of the
    // two, 3 and 2, with nothing left of the replaced one.
    clip->SetCurve("Child", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    EXPECT_EQ(clip->tracks().size(), 2u);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f);
}

TEST(AnimationClip, LengthIsTheLatestKeyUnlessSet) {
    TestWorld world;
    auto clip = Object::Create<AnimationClip>();
    EXPECT_EQ(clip->length(), 0.0f);
    clip->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0.0f, 1.0f, 0.75f, 2.0f));
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    // A length set by hand wins over the last key at 0.75.
    clip->SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_THROW(clip->SetLength(-1.0f), Core::ArgumentOutOfRangeException);
}

TEST(AnimationClip, EventsAreKeptInTimeOrder) {
    TestWorld world;
    auto clip = Object::Create<AnimationClip>();
    clip->AddEvent({0.5f, "B"});
    clip->AddEvent({0.1f, "A"});
    // B and C share a time, so they must stay in the order they were added.
    clip->AddEvent({0.5f, "C"});
    // ASSERT ends the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(clip->events().size(), 3u);
    EXPECT_EQ(clip->events()[0].functionName, "A");
    EXPECT_EQ(clip->events()[1].functionName, "B");
    EXPECT_EQ(clip->events()[2].functionName, "C");
}
