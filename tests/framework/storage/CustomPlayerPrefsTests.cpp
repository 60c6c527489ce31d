// Encodings, defaults and fallbacks of the typed preferences, over the in-memory engine store.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/storage/StorageUtility.h"

using Engine::PlayerPrefs;
using Modules::General::CustomPlayerPrefs;

namespace {

// The preference store is reached through static calls and so is shared by the tests. Clearing it
// on both sides keeps a test from seeing keys set earlier and from leaving its own behind.
class CustomPlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
};

TEST_F(CustomPlayerPrefsTest, BoolIsStoredAsOneOrZeroAndReadsTrueOnlyForOne) {
    CustomPlayerPrefs::SetBool("k", true);
    // The default of -1 separates a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 1);
    CustomPlayerPrefs::SetBool("k", false);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 0);
    // An integer 2 under the key reads as false because only 1 counts as true. The default of true
    // does not help, since the key exists and defaults are for missing keys.
    CustomPlayerPrefs::SetInt("k", 2);
    EXPECT_FALSE(CustomPlayerPrefs::GetBool("k"));
    EXPECT_FALSE(CustomPlayerPrefs::GetBool("k", true));
}

TEST_F(CustomPlayerPrefsTest, MissingBoolReadsItsDefault) {
    EXPECT_TRUE(CustomPlayerPrefs::GetBool("missing", true));
    EXPECT_FALSE(CustomPlayerPrefs::GetBool("missing"));
    // Reading with a default must not write that default into the store.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("missing"));
}

TEST_F(CustomPlayerPrefsTest, DoubleIsStoredAsG17TextAndReadsBackExactly) {
    CustomPlayerPrefs::SetDouble("d", 0.1);
    // Seventeen significant digits are enough to restore any double exactly, which is why the next
    // check can use plain equality. The double nearest to 0.1 is slightly above it, hence the
    // final 1.
    EXPECT_EQ(PlayerPrefs::GetString("d"), "0.10000000000000001");
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("d"), 0.1);
}

TEST_F(CustomPlayerPrefsTest, DoubleFallsBackToItsDefault) {
    // Text that is not a number and empty text both give the caller's default, just as a missing
    // key does. Dates differ: bad date text throws.
    CustomPlayerPrefs::SetString("abc", "abc");
    CustomPlayerPrefs::SetString("empty", "");
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("abc", 2.5), 2.5);
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("empty", 3.5), 3.5);
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("missing"), 0.0);
}

TEST_F(CustomPlayerPrefsTest, DateTimeIsStoredAsPackedDecimalText) {
    CustomPlayerPrefs::SetDateTime("utc", Core::DateTime(2000, 1, 1, 0, 0, 0, Core::DateTimeKind::Utc));
    // The number packs the kind above the ticks. 2000-01-01 is 630822816000000000 ticks, and the
    // UTC flag adds 2 to the power 62, 4611686018427387904, which gives 5242508834427387904. The
    // default date has zero ticks and an unspecified kind, so it is stored as "0".
    EXPECT_EQ(PlayerPrefs::GetString("utc"), "5242508834427387904");
    CustomPlayerPrefs::SetDateTime("min", Core::DateTime());
    EXPECT_EQ(PlayerPrefs::GetString("min"), "0");

    const Core::DateTime back = CustomPlayerPrefs::GetDateTime("utc");
    EXPECT_EQ(back, Core::DateTime(2000, 1, 1, 0, 0, 0, Core::DateTimeKind::Utc));
    // The kind is checked separately, so the test does not depend on whether date equality takes
    // it into account.
    EXPECT_EQ(back.Kind(), Core::DateTimeKind::Utc);
}

TEST_F(CustomPlayerPrefsTest, DateTimeDefaultsAndBadText) {
    const Core::DateTime fallback(2020, 5, 6);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("missing"), CustomPlayerPrefs::DEFAULT_DATE_TIME);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("missing", fallback), fallback);
    CustomPlayerPrefs::SetString("bad", "yesterday");
    // A default covers only a missing key. Text that is present but not a number is an error.
    EXPECT_THROW(CustomPlayerPrefs::GetDateTime("bad"), Core::FormatException);
    // Unspecified kind with ticks past 9999-12-31.
    CustomPlayerPrefs::SetString("far", "4611686018427387903");
    // The value is 2 to the power 62 minus 1: the kind bits are zero and all 62 tick bits are set.
    // It parses as a number, so the failure is the range check's argument error and not a format
    // error.
    EXPECT_THROW(CustomPlayerPrefs::GetDateTime("far"), Core::ArgumentException);
}

TEST_F(CustomPlayerPrefsTest, NullObjectStoresEmptyTextSoTheFallbackIsReturned) {
    CustomPlayerPrefs::SetObjectValue("o", std::shared_ptr<std::vector<int>>());
    EXPECT_TRUE(CustomPlayerPrefs::HasKey("o"));
    // Reading with "x" as the default proves that empty text was really stored; a missing key
    // would have given "x".
    EXPECT_EQ(PlayerPrefs::GetString("o", "x"), "");
    // Empty text counts as no object, so the caller's {7} comes back even though the key exists.
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<std::vector<int>>("o", {7}), std::vector<int>{7});
}

TEST_F(CustomPlayerPrefsTest, ObjectRoundTripsAsPackageJson) {
    CustomPlayerPrefs::SetObjectValue("o", std::vector<int>{1, 2, 3});
    EXPECT_EQ(PlayerPrefs::GetString("o"), "[1,2,3]");
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<std::vector<int>>("o"), (std::vector<int>{1, 2, 3}));
}

TEST_F(CustomPlayerPrefsTest, TextThePackageRejectsGoesToTheCompactReaderNotToTheDefault) {
    // Trailing commas are an error for the package; the compact reader's answer is what the caller gets.
    CustomPlayerPrefs::SetString("o", "[1,2,]");
    // The expected value comes from the compact reader itself, so the test fixes who answers
    // without fixing what the answer is. The {7} is there to show up if the default were returned
    // instead.
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<std::vector<int>>("o", {7}),
              Vaskel::JsonConvert::DeserializeObject<std::vector<int>>("[1,2,]"));
}

TEST_F(CustomPlayerPrefsTest, UnsavedValuesAreSeenAtOnce) {
    // No save call is made in this test; writes and deletes must be visible to the next read
    // without one.
    CustomPlayerPrefs::SetInt("k", 5);
    EXPECT_TRUE(CustomPlayerPrefs::HasKey("k"));
    EXPECT_EQ(CustomPlayerPrefs::GetInt("k"), 5);
    CustomPlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("k"));
    EXPECT_EQ(CustomPlayerPrefs::GetInt("k", 9), 9);
}

TEST_F(CustomPlayerPrefsTest, StorageUtilityForwardsToTheStore) {
    auto& storage = Modules::General::StorageUtility::Instance();
    // A key that was never saved loads as empty text.
    EXPECT_EQ(storage.Load("device"), "");
    storage.Save("device", "abc");
    // Reading through the other class shows that both use the same store and the key unchanged,
    // with no prefix added.
    EXPECT_EQ(CustomPlayerPrefs::GetString("device"), "abc");
    storage.Remove("device");
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("device"));
}

}  // namespace
