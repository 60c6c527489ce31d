// The match-finish prompt: no only closes it; yes closes it, hides the pitcher and, after the "BeforeResult"
// interstitial's answer, whatever it is, moves the drawing on.
#include <gtest/gtest.h>

#include "tests/ui/screens/HudRig.h"
#include "ui/screens/MatchFinishScreen.h"

namespace {

using HudTests::HudRig;
using Modules::Advertising::AdActionResultType;

class MatchFinish : public HudRig {
protected:
    Engine::Ref<MatchFinishScreen> Open() {
        rig.ads->shows.clear();
        return Services::Screen()->ShowScreen(ScreenType::MatchFinish).As<MatchFinishScreen>();
    }
};

TEST_F(MatchFinish, NoOnlyClosesThePrompt) {
    auto prompt = Open();
    ASSERT_TRUE(prompt);
    prompt->NoButton_OnClick();
    EXPECT_FALSE(prompt);
    Seconds(1.0f);
    EXPECT_EQ(rig.State(), GameStateType::CoffeeDraw);
    EXPECT_TRUE(rig.Placements().empty());
}

TEST_F(MatchFinish, YesHidesThePitcherThenMovesOnAfterBeforeResultWhateverTheAnswer) {
    rig.ads->showResult = AdActionResultType::Error;
    auto prompt = Open();
    ASSERT_TRUE(prompt);
    prompt->YesButton_OnClick();
    EXPECT_FALSE(prompt);
    EXPECT_TRUE(rig.Placements().empty());  // the pitcher is still leaving
    Seconds(2.0f);
    ASSERT_FALSE(rig.Placements().empty());
    EXPECT_EQ(rig.Placements().front(), "BeforeResult");
    EXPECT_NE(rig.State(), GameStateType::CoffeeDraw);
}

}  // namespace
