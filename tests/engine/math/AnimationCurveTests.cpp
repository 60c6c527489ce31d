/*
 * Checks keyframed curves from both sides: the value read at a time, and the upkeep of the key
 * list behind it. Evaluation is held to hand-worked numbers for plain, stepped and weighted
 * segments, and for times outside the keys, where the wrap modes decide. The editing tests rely on
 * keys staying sorted by time, since the indexes returned by adding and moving are positions in
 * that order. EaseCurve is the shared yardstick the weighted curves are compared with.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/errors/Exception.h"
#include "engine/math/AnimationCurve.h"

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WeightedMode;
using Engine::WrapMode;

namespace {

// Flat ends, rising from 0 to 1 over one second.
AnimationCurve EaseCurve() { return AnimationCurve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)}); }

}  // namespace

// The four key arguments are time, value, arriving tangent and leaving tangent. The uneven
// tangents must not disturb the value at a key itself.
TEST(AnimationCurve, EvaluatesToTheKeyValuesAtTheKeys) {
    AnimationCurve curve({Keyframe(0, 1, 0, 3), Keyframe(0.5f, -2, 1, 1), Keyframe(2, 4, -1, 0)});
    EXPECT_EQ(curve.Evaluate(0), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), -2.0f);
    EXPECT_EQ(curve.Evaluate(2), 4.0f);
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    struct Case {
        AnimationCurve curve;
        float time, expected;
    };
    // Linear(0, 0, 2, 4) climbs 2 per second, so 0.5 gives 1 and 1.5 gives 3. The ease is
    // symmetric about its middle, hence 0.84375 = 1 - 0.15625.
    const Case cases[] = {
        {EaseCurve(), 0.5f, 0.5f},
        {EaseCurve(), 0.25f, 0.15625f},  // 3t^2 - 2t^3
        {EaseCurve(), 0.75f, 0.84375f},
        {AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
        // A leaving slope of 2 on an otherwise flat segment: 2 * (t^3 - 2t^2 + t) at t = 0.5.
        {AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 0, 0, 0)}), 0.5f, 0.25f},
        // The segment's own duration scales the tangents: two seconds long, slope 1 all the way.
        {AnimationCurve({Keyframe(1, 0, 1, 1), Keyframe(3, 2, 1, 1)}), 2.5f, 1.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f) << c.time;
}

TEST(AnimationCurve, ClampsOutsideTheKeysByDefault) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_EQ(curve.Evaluate(-100), 10.0f);
    // Just before the first key, so extending the slope of 5 backwards would give 9.995 instead of
    // 10.
    EXPECT_EQ(curve.Evaluate(0.999f), 10.0f);
    EXPECT_EQ(curve.Evaluate(3.5f), 20.0f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 20.0f);
}

TEST(AnimationCurve, LoopAndPingPongWrapTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
    // The two sides get different modes so that a mix-up shows. Time 2.5 loops to 0.5 and gives 1,
    // where ping-pong would reach 1.5 and give 3.
    curve.postWrapMode = WrapMode::Loop;
    curve.preWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(2.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(5.0f), 2.0f, 1e-6f);
    // Ping-pong mirrors -0.5 to 0.5, giving 1; a loop would land on 1.5 and give 3. Time -3 folds
    // back to 1.
    EXPECT_NEAR(curve.Evaluate(-0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(-3.0f), 2.0f, 1e-6f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    AnimationCurve single({Keyframe(2, 7)});
    EXPECT_EQ(single.Evaluate(-5), 7.0f);
    EXPECT_EQ(single.Evaluate(9), 7.0f);
    // Start and end share time 1, so one key is left instead of two at the same time.
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 5).length(), 1);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent at either end of a segment is enough: the first segment has it on the
    // leaving side, the second on the arriving side. Each holds its left key's value until the
    // next key's time is reached.
    AnimationCurve curve({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0), Keyframe(2, 9, inf, 0)});
    EXPECT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.999f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, WeightedSegmentKeepsItsEndpoints) {
    Keyframe start(0, 0, 0, 0), end(1, 1, 0, 0);
    // A weight is the handle's length as a share of the segment, so 1 stretches each handle across
    // the whole second. It counts only once weightedMode switches that side on.
    start.outWeight = 1;
    start.weightedMode = WeightedMode::Out;
    end.inWeight = 1;
    end.weightedMode = WeightedMode::In;
    AnimationCurve curve({start, end});
    EXPECT_EQ(curve.Evaluate(0), 0.0f);
    EXPECT_EQ(curve.Evaluate(1), 1.0f);
    // Both handles are equally long, so the curve stays symmetric and its middle does not move.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // Full weights hold the flat ends longer than the plain ease: x(u) = 3(1-u)^2 u + u^3, y(u) = 3(1-u)u^2 + u^3.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.0297246f, 1e-5f);
    // The mirror of the value at 0.25: 1 - 0.0297246. Time 0.25 is reached near u = 0.103, not at
    // u = 0.25, which is why the curve has to be solved for u first.
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.9702754f, 1e-5f);
    EXPECT_LT(curve.Evaluate(0.25f), EaseCurve().Evaluate(0.25f));
}

TEST(AnimationCurve, WeightsOfOneThirdMatchTheUnweightedShape) {
    Keyframe start(0, 0, 0, 2), end(2, 1, -1, 0);
    AnimationCurve plain({start, end});
    // Only the mode changes, because keys start with weights of 1/3. Handles of that length make
    // time run evenly with u, which turns the weighted curve back into the plain one.
    start.weightedMode = WeightedMode::Both;
    end.weightedMode = WeightedMode::Both;
    AnimationCurve weighted({start, end});
    for (float t : {0.1f, 0.3f, 0.5f, 1.0f, 1.7f, 1.95f}) {
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;
    }
}

TEST(AnimationCurve, WeightsOnTheWrongSideAreIgnored) {
    // Only the leaving key's Out weight and the arriving key's In weight shape a segment.
    Keyframe start(0, 0, 0, 0), end(1, 1, 0, 0);
    // The first key's In side and the last key's Out side face away from the only segment, so the
    // plain ease must come out.
    start.inWeight = 1;
    start.weightedMode = WeightedMode::In;
    end.outWeight = 1;
    end.weightedMode = WeightedMode::Out;
    AnimationCurve curve({start, end});
    EXPECT_NEAR(curve.Evaluate(0.25f), EaseCurve().Evaluate(0.25f), 1e-6f);
}

// The result is the index where the key landed, or -1 when its time is taken. Key 2 goes in
// between 1 and 3 and so gets index 1.
TEST(AnimationCurve, AddKeyKeepsKeysSortedAndRefusesTakenTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 99)), -1);
    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(curve[i].time, static_cast<float>(i));
    // The refused key had value 99; the key already there must keep its 20.
    EXPECT_EQ(curve[2].value, 20.0f);
}

TEST(AnimationCurve, AddKeyByValueFollowsItsNeighbours) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(4, 8)});
    // Given only time and value, the curve picks the tangents. The slopes to the neighbours are 1
    // / 2 = 0.5 and 7 / 2 = 3.5, and the expected 2 is their mean.
    int middle = curve.AddKey(2, 1);
    ASSERT_EQ(middle, 1);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);
    // The last key has a neighbour on one side only, so its slope is (10 - 8) / (5 - 4) = 2. With
    // no neighbour at all the tangent is 0.
    int last = curve.AddKey(5, 10);
    EXPECT_FLOAT_EQ(curve[last].inTangent, 2.0f);
    AnimationCurve lone;
    lone.AddKey(1, 5);
    EXPECT_EQ(lone[0].inTangent, 0.0f);
}

TEST(AnimationCurve, MoveKeyResortsAndKeepsTheOldTimeOnACollision) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
    // Moving the first key to time 5 puts it behind 1 and 2, so its index becomes 2 and the others
    // shift down.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 2);
    EXPECT_EQ(curve[2].value, 50.0f);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 77)), 0);  // time 2 is taken: keeps time 1
    EXPECT_EQ(curve[0].time, 1.0f);
    // Only the time is refused on a collision; the new value is still taken.
    EXPECT_EQ(curve[0].value, 77.0f);
}

TEST(AnimationCurve, BadIndexIsAnArgumentOutOfRange) {
    AnimationCurve curve({Keyframe(0, 0)});
    // Caught by hand because the parameter name is checked too. Index 1 is one past the end of a
    // single key.
    try {
        curve.RemoveKey(1);
        FAIL();
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "index");
    }
    EXPECT_THROW(curve.MoveKey(-1, Keyframe()), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(curve[3], Core::ArgumentOutOfRangeException);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 0);
}

// Unlike AddKey, the constructor accepts two keys at one time and keeps them in the order given,
// 20 before 21.
TEST(AnimationCurve, ConstructorSortsKeysStably) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(2, 21), Keyframe(1, 10)});
    ASSERT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[2].value, 20.0f);
    EXPECT_EQ(curve[3].value, 21.0f);
}

TEST(AnimationCurve, PresetCurves) {
    AnimationCurve constant = AnimationCurve::Constant(0, 2, 3);
    EXPECT_EQ(constant.Evaluate(1), 3.0f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    EXPECT_NEAR(ease.Evaluate(1), 5.0f, 1e-5f);
    // A quarter of the way through the ease: 10 * 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.5f), 1.5625f, 1e-5f);
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_EQ(linear[0].outTangent, 2.0f);
    EXPECT_EQ(linear[1].inTangent, 2.0f);
}

TEST(AnimationCurve, KeyDefaults) {
    Keyframe key(1, 2);
    EXPECT_EQ(key.inTangent, 0.0f);
    EXPECT_EQ(key.outTangent, 0.0f);
    EXPECT_FLOAT_EQ(key.inWeight, 1.0f / 3.0f);
    EXPECT_EQ(key.weightedMode, WeightedMode::None);
    // Pins the number behind the enumerator as well as its name.
    EXPECT_EQ(static_cast<int>(WeightedMode::Both), 3);
}
