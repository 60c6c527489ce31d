/*
 * Tests a 16-byte identifier in its text forms, its two byte layouts, parsing, random creation,
 * ordering and hashing. Most checks start from one fixed sample and go out to text or bytes and
 * back, so formatter and parser are held to each other as well as to literal strings. NewGuid
 * normally produces random version 4 values, but a factory can replace it for the whole program,
 * and a fixture undoes that afterwards.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <unordered_set>

#include "core/errors/Exception.h"
#include "core/random/Guid.h"

using namespace Core;

namespace {

// Its sixteen bytes all differ, so a swapped or misplaced byte shows up in any comparison.
const Guid kSample(0x00112233, 0x4455, 0x6677, {0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});

class GuidFactoryReset : public ::testing::Test {
protected:
    // The factory is shared by later tests, and TearDown runs even when an assertion ends the test
    // early, so a fixed value cannot leak into them.
    void TearDown() override { Guid::SetFactory(nullptr); }
};

}  // namespace

TEST(Guid, TextForms) {
    EXPECT_EQ(kSample.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(kSample.ToString("D"), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(kSample.ToString("N"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(kSample.ToString("B"), "{00112233-4455-6677-8899-aabbccddeeff}");
    EXPECT_EQ(kSample.ToString("P"), "(00112233-4455-6677-8899-aabbccddeeff)");
    EXPECT_EQ(kSample.ToString("X"), "{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}");
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    try {
        kSample.ToString("Q");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(),
                  "Format String can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
    }
}

TEST(Guid, ByteArrayUsesTheRuntimeLayout) {
    // The first three fields are stored with the low byte first, so 0x00112233 becomes 33 22 11 00
    // and 0x4455 becomes 55 44. The last eight bytes keep their order. Reading bytes with the
    // wrong one of the two layouts yields a different identifier.
    const Guid::Bytes expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                  0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(kSample.ToByteArray(), expected);
    EXPECT_EQ(Guid::FromBytes(expected), kSample);
    const Guid::Bytes textOrder = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                   0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(kSample.TextOrderBytes(), textOrder);
    EXPECT_EQ(Guid::FromTextOrderBytes(textOrder), kSample);
}

TEST(Guid, ParsesEveryAcceptedForm) {
    // Besides the formats ToString writes, capital digits and surrounding white space are
    // accepted.
    const char* texts[] = {
        "00112233-4455-6677-8899-aabbccddeeff",   "00112233-4455-6677-8899-AABBCCDDEEFF",
        "00112233445566778899aabbccddeeff",       "{00112233-4455-6677-8899-aabbccddeeff}",
        "(00112233-4455-6677-8899-aabbccddeeff)", "  00112233-4455-6677-8899-aabbccddeeff\n",
    };
    for (const char* text : texts) {
        Guid parsed;
        EXPECT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, kSample) << text;
        EXPECT_EQ(Guid::Parse(text), kSample) << text;
    }
}

TEST(Guid, RejectsMalformedText) {
    // The misplaced hyphen row still has 32 digits and 36 characters, so checking counts is not
    // enough; the positions matter.
    const char* texts[] = {
        "00112233-4455-6677-8899-aabbccddeef",     // one digit short
        "00112233-4455-6677-8899-aabbccddeeff0",   // one too many
        "0011223-34455-6677-8899-aabbccddeeff",    // hyphen misplaced
        "{00112233-4455-6677-8899-aabbccddeeff)",  // mismatched brackets
        "{00112233445566778899aabbccddeeff}",      // braces need hyphens
        "g0112233-4455-6677-8899-aabbccddeeff",    // not hexadecimal
        "00112233 4455 6677 8899 aabbccddeeff",
    };
    for (const char* text : texts) {
        // Starting from the sample rather than an empty value reveals whether a failed parse
        // writes to its output.
        Guid parsed = kSample;
        EXPECT_FALSE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, kSample) << "untouched on failure: " << text;
        try {
            Guid::Parse(text);
            ADD_FAILURE() << text;
        } catch (const FormatException& e) {
            EXPECT_EQ(e.Message(),
                      "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
        }
    }
    try {
        // Blank text has a message of its own, different from the one for malformed text.
        Guid::Parse("  ");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(), "Unrecognized Guid format.");
    }
}

TEST(Guid, NewGuidIsRandomVersionFour) {
    std::set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        Guid guid = Guid::NewGuid();
        EXPECT_EQ(guid.Version(), 4);
        // The variant is the top two bits, binary 10, so the whole hex digit ranges from 8 to b.
        EXPECT_GE(guid.Variant(), 8);
        EXPECT_LE(guid.Variant(), 0xb);
        std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        // The version digit opens the third group: 8 digits, a hyphen, 4 digits and a hyphen put
        // it at index 14.
        EXPECT_EQ(text[14], '4');
        for (char c : text) EXPECT_TRUE(c == '-' || std::isdigit(c) || (c >= 'a' && c <= 'f')) << text;
        EXPECT_EQ(Guid::Parse(text), guid);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_EQ(seen.count(Guid::Empty()), 0u);
}

TEST_F(GuidFactoryReset, FactoryReplacesNewGuidUntilReset) {
    Guid::SetFactory([] { return kSample; });
    EXPECT_EQ(Guid::NewGuid(), kSample);
    // A null factory restores random creation, as the version check below confirms.
    Guid::SetFactory(nullptr);
    EXPECT_NE(Guid::NewGuid(), kSample);
    EXPECT_EQ(Guid::NewGuid().Version(), 4);
}

TEST(Guid, OrderAndHashFollowTheValue) {
    Guid low = Guid::Parse("00000000-0000-0000-0000-000000000001");
    // The leading field has its top bit set, so fields must compare as unsigned; as a signed
    // number it would sort below the empty value.
    Guid high = Guid::Parse("ff000000-0000-0000-0000-000000000000");
    Guid middle = Guid::Parse("00000000-0001-0000-0000-000000000000");
    EXPECT_LT(Guid::Empty(), low);
    EXPECT_LT(low, middle);
    EXPECT_LT(middle, high);
    EXPECT_EQ(Guid::Parse(kSample.ToString("N")), kSample);
    // The fourth element is low again, rebuilt from its text. It must hash and compare equal,
    // leaving three entries.
    std::unordered_set<Guid> set{low, high, middle, Guid::Parse(low.ToString())};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(std::hash<Guid>()(kSample), std::hash<Guid>()(Guid::Parse(kSample.ToString())));
}
