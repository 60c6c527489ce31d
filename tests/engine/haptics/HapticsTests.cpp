// The haptic stand-in: every request kept in order with its kind and time; the log line only with printing on.
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"

using namespace Engine;

namespace {

// Plays haptics and reads back what was recorded, both in the request list and in the log. The
// list and the printing switch are static, so the fixture resets them around each test, while its
// TestWorld lives through both resets.
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }
    TestWorld world;
};

TEST_F(HapticsTest, RequestsAreKeptInOrderWithTheirKindAndTime) {
    Haptics::Play(HapticKind::Selection);
    // Moves the clock between the requests, so their times have to differ by at least this step.
    FrameLoop::Step(0.5f);
    Haptics::Play(HapticKind::HeavyImpact);
    ASSERT_EQ(Haptics::requests().size(), 2u);
    EXPECT_EQ(Haptics::requests()[0].kind, HapticKind::Selection);
    EXPECT_EQ(Haptics::requests()[1].kind, HapticKind::HeavyImpact);
    EXPECT_GE(Haptics::requests()[1].time - Haptics::requests()[0].time, 0.5);
}

TEST_F(HapticsTest, PrintingWritesOneLinePerRequestOnlyWhenOn) {
    LogCapture log;
    Haptics::Play(HapticKind::Warning);
    EXPECT_TRUE(log.Entries().empty());
    // Turning printing on is not retroactive: the earlier warning stays unlogged, which is why one
    // entry is expected below.
    Haptics::SetPrintsRequests(true);
    Haptics::Play(HapticKind::MediumImpact);
    ASSERT_EQ(log.Entries(LogType::Log).size(), 1u);
    const std::string line = log.Entries(LogType::Log)[0].message;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The time between prefix and suffix is left unchecked.
    EXPECT_EQ(line.rfind("[Haptics] medium impact at ", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), " s") << line;
}

TEST(HapticKindName, NamesEveryKindByRole) {
    EXPECT_EQ(HapticKindName(HapticKind::Selection), "selection");
    EXPECT_EQ(HapticKindName(HapticKind::Success), "success");
    EXPECT_EQ(HapticKindName(HapticKind::Failure), "failure");
    EXPECT_EQ(HapticKindName(HapticKind::LightImpact), "light impact");
}

}  // namespace
