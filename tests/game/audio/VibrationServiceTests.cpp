// Haptics: the saved switch, the global 0.05 s gap and each kind's own interval.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "game/audio/VibrationService.h"
#include "game/progress/PlayerDataService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

// Asks VibrationService for haptics, steps the frame loop by known times and compares the requests
// that reached the device with the expected kinds. A request passes if the switch is on, the
// global gap has passed since the last haptic and the kind's own interval, if one is set, is over.
// A dropped request leaves no entry, so the tests compare the whole history or its size.
class Haptics : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::Step(0.01f); }
    // The kinds the device's haptic facility was asked for, oldest first.
    static std::vector<Engine::HapticKind> Played() {
        std::vector<Engine::HapticKind> kinds;
        for (const Engine::HapticRequest& request : Engine::Haptics::requests()) kinds.push_back(request.kind);
        return kinds;
    }
    // Frames of 10 ms, so both the scaled gap and the real-time intervals move on.
    static void Wait(float seconds) {
        // The added half rounds to the nearest frame count. 0.06 / 0.01 may come out just under 6
        // in floats and would be cut to 5; with the half it gives 6 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) Engine::FrameLoop::Step(0.01f);
    }

    GameplayTests::ContentWorld content;
    PlayerDataService playerData;
    VibrationService vibration{playerData};
};

using Engine::HapticKind;

TEST_F(Haptics, AnyTwoHapticsAreAtLeastTheGlobalGapApart) {
    vibration.PlayVibration(HapticType::Selection);
    Wait(0.02f);
    vibration.PlayVibration(HapticType::MediumImpact);
    Wait(0.04f);
    // 0.06 s after the Selection but 0.04 s after the refused MediumImpact. It plays, so a refused
    // request does not restart the gap.
    vibration.PlayVibration(HapticType::MediumImpact);
    EXPECT_EQ(Played(), (std::vector<HapticKind>{HapticKind::Selection, HapticKind::MediumImpact}));
}

TEST_F(Haptics, AKindWaitsForItsOwnInterval) {
    vibration.SetVibrationDelay(HapticType::Selection, 0.1f);
    vibration.PlayVibration(HapticType::Selection);
    // Past the global 0.05 s but short of the 0.1 s set for this kind, so the interval is what
    // refuses the next request. The following wait brings the total to 0.11 s.
    Wait(0.06f);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_EQ(Played().size(), 1u);
    Wait(0.05f);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_EQ(Played().size(), 2u);

    vibration.ResetVibrationDelay(HapticType::Selection);
    // Would be too short for the 0.1 s interval; the request passes because the reset removed it.
    Wait(0.06f);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_EQ(Played().size(), 3u);
    vibration.ResetVibrationDelay(HapticType::LightImpact);  // a kind without an interval: nothing happens
}

TEST_F(Haptics, EachKindReachesTheDeviceWithTheTimeOfItsRequest) {
    const std::vector<std::pair<HapticType, HapticKind>> kinds = {
        {HapticType::Selection, HapticKind::Selection},     {HapticType::Success, HapticKind::Success},
        {HapticType::Warning, HapticKind::Warning},         {HapticType::Failure, HapticKind::Failure},
        {HapticType::LightImpact, HapticKind::LightImpact}, {HapticType::MediumImpact, HapticKind::MediumImpact},
        {HapticType::HeavyImpact, HapticKind::HeavyImpact}};
    std::vector<HapticKind> expected;
    for (const auto& [type, kind] : kinds) {
        const double before = Engine::Time::realtimeSinceStartupAsDouble();
        vibration.PlayVibration(type);
        expected.push_back(kind);
        ASSERT_EQ(Played(), expected);
        EXPECT_GE(Engine::Haptics::requests().back().time, before);
        // Longer than the global gap, otherwise the next kind in the list would be dropped.
        Wait(0.06f);
    }
    // The wait after the last kind has already cleared the gap, so None itself is the reason
    // nothing is sent.
    vibration.PlayVibration(HapticType::None);
    EXPECT_EQ(Played(), expected);
}

TEST_F(Haptics, TheSwitchOffSilencesEveryKind) {
    vibration.SetIsVibrationEnabled(false);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_TRUE(Played().empty());
    // The switch is stored in the player data, not just kept in the service.
    EXPECT_FALSE(playerData.IsVibrationEnabled());
    EXPECT_EQ(vibration.Player()->gameObject()->name(), "VibrationPlayer");
}

}  // namespace
