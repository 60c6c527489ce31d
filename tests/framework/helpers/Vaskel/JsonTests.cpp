/*
 * Checks that the two converter tables of Json, one keyed by type and one by name, agree with each
 * other, and that SerializeTest leaves no log entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Debug.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/Json.h"

using Vaskel::Json;

TEST(Json, HasExactlyTheThreeConverters) {
    const auto& byType = Json::JsonConverters();
    ASSERT_EQ(byType.Count(), 3u);
    // Comparing vectors fixes the order too, so registering the same three types in another order
    // fails here.
    EXPECT_EQ(byType.Keys(),
              (std::vector<const Core::Type*>{Core::TypeOf<Core::DateTime>(), Core::TypeOf<Engine::AnimationCurve>(),
                                              Core::TypeOf<Engine::Keyframe>()}));
    const auto& byName = Json::JsonConvertersString();
    EXPECT_EQ(byName.Keys(), (std::vector<std::string>{"DateTime", "AnimationCurve", "Keyframe"}));
    for (const auto& [type, converter] : byType) {
        EXPECT_TRUE(converter->IsCanBeDeserialized(type));
        // Looking a type up by its name must lead to the same converter as the type itself.
        EXPECT_EQ(byName.At(type->Name()), converter);
        EXPECT_TRUE(converter->IsCanBeDeserialized(type->Name()));
    }
}

TEST(Json, SerializeTestIsSilentInTheShippedBuild) {
    Engine::LogCapture log;
    Json::SerializeTest(std::vector<int>{1, 2});
    Json::SerializeTest(Core::Object());  // reads back as none, which only the debug build asserts
    EXPECT_TRUE(log.Entries().empty());
}
