/*
 * Pins down how animation curves and their keys pass through JSON. A curve is written as an object
 * with a type marker and a keys array, and reading rebuilds the keys in order, failing if an entry
 * is absent or has the wrong shape. A key outside a curve behaves differently: it is written
 * without a marker and isn't restored into its field, though a key that does carry a marker is
 * read as one.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JSONAnimationCurveConverter.h"
#include "framework/helpers/Vaskel/JsonConvert.h"

namespace JsonCurveTestsLib {

class Pour {
public:
    Engine::AnimationCurve flow;
    Engine::Keyframe peak{2.0f, 3.0f};
};
BREWDOCK_CLASS(Pour, "Cafe", "Pour") { type.Constructor<>().Field("flow", &Pour::flow).Field("peak", &Pour::peak); }

}  // namespace JsonCurveTestsLib

using Engine::AnimationCurve;
using Engine::Keyframe;
using JsonCurveTestsLib::Pour;
using Vaskel::JsonConvert;

TEST(JSONAnimationCurveConverter, WritesTheTypeMarkerAndTheKeys) {
    // The weights aren't passed, so the default of one third appears; 0.333333343 is that float
    // printed with nine digits.
    const AnimationCurve curve({Keyframe(0.0f, 1.0f, 0.5f, -0.5f)});
    EXPECT_EQ(JsonConvert::SerializeObject(curve),
              R"({"__type":"AnimationCurve","keys":[{"inTangent":0.5,"outTangent":-0.5,"inWeight":0.333333343,)"
              R"("outWeight":0.333333343,"weightedMode":0,"time":0,"value":1}]})");
    EXPECT_EQ(JsonConvert::SerializeObject(AnimationCurve()), R"({"__type":"AnimationCurve","keys":[]})");
}

TEST(JSONAnimationCurveConverter, ReadsBackTheSameKeysInOrder) {
    // The two simpler keys leave the weights at their defaults, so this one is what shows that
    // weights and mode survive the trip. The mode is assigned separately because the constructor
    // call doesn't take it.
    Keyframe weighted(0.75f, 2.5f, 1.25f, -3.5f, 0.25f, 0.5f);
    weighted.weightedMode = Engine::WeightedMode::Both;
    const AnimationCurve curve({Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.5f, 2.0f, 2.0f), weighted});
    const auto read = JsonConvert::DeserializeObject<AnimationCurve>(JsonConvert::SerializeObject(curve));
    ASSERT_EQ(read.length(), 3);
    EXPECT_EQ(read.keys(), curve.keys());
}

TEST(JSONAnimationCurveConverter, NumbersInEngineeringNotationComeBackAsZero) {
    // The key's numbers are read without a type, and 1E-05 has no decimal point.
    const AnimationCurve curve({Keyframe(0.0f, 1e-5f), Keyframe(1.0f, 0.5f)});
    const auto read = JsonConvert::DeserializeObject<AnimationCurve>(JsonConvert::SerializeObject(curve));
    ASSERT_EQ(read.length(), 2);
    // The loss is confined to the one number: the key itself remains, and the second key keeps its
    // 0.5.
    EXPECT_EQ(read[0].value, 0.0f);
    EXPECT_EQ(read[1].value, 0.5f);
}

TEST(JSONAnimationCurveConverter, AKeyOnItsOwnIsWrittenPlainAndNotRestored) {
    Pour pour;
    pour.flow = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    const std::string text = JsonConvert::SerializeObject(pour);
    EXPECT_NE(text.find(R"("peak":{"inTangent":0,)"), std::string::npos) << text;
    std::string changed = text;
    // The search text is 18 characters long. It matches the peak and not the flow, whose keys lie
    // at times 0 and 1. Changing the numbers is necessary, since otherwise a restored key and an
    // untouched default would look the same.
    changed.replace(changed.find(R"("time":2,"value":3)"), 18, R"("time":7,"value":8)");
    const auto read = JsonConvert::DeserializeObject<std::shared_ptr<Pour>>(changed);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->flow.keys(), pour.flow.keys());
    EXPECT_EQ(read->peak, Keyframe(2.0f, 3.0f));  // untouched: the key keeps its default
}

TEST(JSONAnimationCurveConverter, TheKeysEntryMustBeAnArrayOfCompleteKeys) {
    // The three inputs fail at successive stages: no keys entry, a keys entry that isn't an array,
    // and an array element lacking most of its numbers.
    EXPECT_THROW(JsonConvert::DeserializeObject<AnimationCurve>(R"({"__type":"AnimationCurve"})"),
                 Core::KeyNotFoundException);
    EXPECT_THROW(JsonConvert::DeserializeObject<AnimationCurve>(R"({"__type":"AnimationCurve","keys":5})"),
                 Core::InvalidCastException);
    EXPECT_THROW(JsonConvert::DeserializeObject<AnimationCurve>(R"({"__type":"AnimationCurve","keys":[{"time":1}]})"),
                 Core::KeyNotFoundException);
}

TEST(JSONAnimationCurveConverter, AMarkedKeyReadsAsAKey) {
    // With Object requested, the marker alone selects the type. The numbers are converted loosely:
    // the text "0.25" becomes 0.25, true becomes 1, and mode 2 becomes Out.
    const auto read = JsonConvert::DeserializeObject<Core::Object>(
        R"({"__type":"Keyframe","inTangent":1,"outTangent":2,"inWeight":0.5,"outWeight":"0.25",)"
        R"("weightedMode":2,"time":3,"value":true})");
    ASSERT_EQ(read.GetType(), Core::TypeOf<Keyframe>());
    Keyframe expected(3.0f, 1.0f, 1.0f, 2.0f, 0.5f, 0.25f);
    expected.weightedMode = Engine::WeightedMode::Out;
    EXPECT_EQ(read.Unbox<Keyframe>(), expected);
    // A mode number too large for the conversion throws instead of being wrapped into some other
    // mode.
    EXPECT_THROW(JsonConvert::DeserializeObject<Core::Object>(
                     R"({"__type":"Keyframe","inTangent":1,"outTangent":2,"inWeight":0.5,"outWeight":1,)"
                     R"("weightedMode":70000,"time":3,"value":1})"),
                 Core::OverflowException);
}
