// Haptics: the saved switch, the global 0.05 s gap and each kind's own interval.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/FrameLoop.h"
#include "game/audio/VibrationService.h"
#include "game/progress/PlayerDataService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

class Haptics : public ::testing::Test {
protected:
    void SetUp() override {
        VibrationPlayer::OnHapticRequested.Subscribe([this](HapticType type) { played.push_back(type); });
        Engine::FrameLoop::Step(0.01f);
    }
    // Frames of 10 ms, so both the scaled gap and the real-time intervals move on.
    static void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) Engine::FrameLoop::Step(0.01f);
    }

    GameplayTests::ContentWorld content;
    PlayerDataService playerData;
    VibrationService vibration{playerData};
    std::vector<HapticType> played;
};

TEST_F(Haptics, AnyTwoHapticsAreAtLeastTheGlobalGapApart) {
    vibration.PlayVibration(HapticType::Selection);
    Wait(0.02f);
    vibration.PlayVibration(HapticType::MediumImpact);
    Wait(0.04f);
    vibration.PlayVibration(HapticType::MediumImpact);
    EXPECT_EQ(played, (std::vector<HapticType>{HapticType::Selection, HapticType::MediumImpact}));
}

TEST_F(Haptics, AKindWaitsForItsOwnInterval) {
    vibration.SetVibrationDelay(HapticType::Selection, 0.1f);
    vibration.PlayVibration(HapticType::Selection);
    Wait(0.06f);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_EQ(played.size(), 1u);
    Wait(0.05f);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_EQ(played.size(), 2u);

    vibration.ResetVibrationDelay(HapticType::Selection);
    Wait(0.06f);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_EQ(played.size(), 3u);
    vibration.ResetVibrationDelay(HapticType::LightImpact);  // a kind without an interval: nothing happens
}

TEST_F(Haptics, TheSwitchOffSilencesEveryKind) {
    vibration.SetIsVibrationEnabled(false);
    vibration.PlayVibration(HapticType::Selection);
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(playerData.IsVibrationEnabled());
    EXPECT_EQ(vibration.Player()->gameObject()->name(), "VibrationPlayer");
}

}  // namespace
