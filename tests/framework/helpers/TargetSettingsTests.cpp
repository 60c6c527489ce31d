// The target settings without an asset, the text constants and the enum list of the field attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/helpers/Constants.h"
#include "framework/helpers/FieldAttributes.h"
#include "framework/helpers/TargetSettings.h"

using Modules::General::TargetSettings;

namespace {

TEST(TargetSettings, WithoutAnAssetTheGettersGiveEmptyDefaults) {
    // The settings are held in static state, so the reset before the checks removes what an
    // earlier test may have loaded, and the one at the end keeps this test from affecting later
    // ones.
    TargetSettings::ResetForTests();
    EXPECT_EQ(TargetSettings::ApplicationStoreIdentifier(), "");
    EXPECT_EQ(TargetSettings::ApplicationIdentifier(), "");
    EXPECT_EQ(TargetSettings::VersionName(), "");
    EXPECT_FALSE(TargetSettings::InternalSettings().shouldUseInternalSettingsForLocalBuild);
    TargetSettings::ResetForTests();
}

TEST(Constants, TagsKeepTheirExactTexts) {
    using namespace Modules::General::Constants;
    // EXPECT_STREQ compares characters; comparing the constants directly could compare pointers.
    EXPECT_STREQ(TextColorTags::PERKS_DESK_GRAY, "^C5778A6FF");
    EXPECT_STREQ(TextColorTags::LIGHT_GREEN, "^C439A04AA");
    EXPECT_STREQ(LocalizationTags::START_COLOR, "%tag_start_color%");
}

TEST(EnumAttribute, GivenListAndNoneClass) {
    Modules::General::EnumAttribute given(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(given.ListForEnum(), (std::vector<std::string>{"a", "b"}));
    // The cast makes the null a Type pointer, so the constructor taking an enum type is chosen.
    // Without a type the list is empty and nothing is dereferenced.
    Modules::General::EnumAttribute none(static_cast<const Core::Type*>(nullptr));
    EXPECT_TRUE(none.ListForEnum().empty());
}

}  // namespace
