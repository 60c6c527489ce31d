// The alphabet tables: every character maps back to its value, everything else (padding included) is invalid.
#include <gtest/gtest.h>

#include "framework/storage/Base64CharSet.h"

namespace Base64CharSet = Modules::Quarrin::Io::Base64::Base64CharSet;

TEST(Base64CharSet, DecodeLookupInvertsEncodeLookup) {
    ASSERT_EQ(Base64CharSet::EncodeLookup.size(), static_cast<std::size_t>(Base64CharSet::MaxSize));
    int valid = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const uint8_t value = Base64CharSet::DecodeLookup[byte];
        if (value < Base64CharSet::MaxSize) {
            ++valid;
            // Since each valid byte must come back from its own value, two bytes cannot share one.
            EXPECT_EQ(static_cast<uint8_t>(Base64CharSet::EncodeLookup[value]), byte);
        } else {
            EXPECT_EQ(value, 66) << byte;
        }
    }
    EXPECT_EQ(valid, 64);
    // Fixed points for the order: letters from 0 and 26, digits from 52. The loop alone would also
    // accept two tables that were shuffled in the same way.
    EXPECT_EQ(Base64CharSet::DecodeLookup['A'], 0);
    EXPECT_EQ(Base64CharSet::DecodeLookup['a'], 26);
    EXPECT_EQ(Base64CharSet::DecodeLookup['0'], 52);
    EXPECT_EQ(Base64CharSet::DecodeLookup['+'], 62);
    EXPECT_EQ(Base64CharSet::DecodeLookup['/'], 63);
    EXPECT_EQ(Base64CharSet::DecodeLookup[Base64CharSet::PadCharacter], 66);
    EXPECT_EQ(Base64CharSet::PadCharacter, '=');
}
