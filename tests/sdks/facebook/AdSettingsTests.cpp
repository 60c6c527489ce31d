// The Facebook data-processing options stand-in records each call with its country and state.
#include <gtest/gtest.h>

#include "sdks/facebook/AdSettings.h"

using AudienceNetwork::AdSettings;

TEST(AdSettings, RecordsTheOptionsInOrderWithOrWithoutCountryAndState) {
    AdSettings::ResetForTests();
    AdSettings::SetDataProcessingOptions({"LDU"}, 1, 1000);
    AdSettings::SetDataProcessingOptions({});

    EXPECT_EQ(AdSettings::Calls(), (std::vector<AudienceNetwork::DataProcessingOptionsCall>{
                                       {{"LDU"}, 1, 1000}, {{}, std::nullopt, std::nullopt}}));
    AdSettings::ResetForTests();
}
