// The match-finish prompt's two answers.
#include "ui/screens/MatchFinishScreen.h"

#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/IPitcher.h"
#include "ui/screens/GameScreen.h"

namespace {

// Answers the prompt: both buttons close it, and yes also moves the level on through a chain of
// callbacks. The pitcher hides first, then the interstitial is requested, and its answer starts
// the next stage. The later steps are free functions that look up their services afresh, since the
// screen is gone by then.
void NextStageAfterInterstitial() {
    GameScreen::AfterInterstitial("BeforeResult", [] {
        if (auto level = Services::Level()) level->NextLevelStage();
    });
}

void HideThisScreen() {
    if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::MatchFinish);
}

}  // namespace

void MatchFinishScreen::NoButton_OnClick() { HideThisScreen(); }

void MatchFinishScreen::YesButton_OnClick() {
    // Hiding destroys this screen at once: nothing below may touch it.
    HideThisScreen();
    auto coffee = Services::Coffee();
    IPitcher* pitcher = coffee ? coffee->CurrentPitcher() : nullptr;
    // With no pitcher there is no animation whose end could continue the chain, so the next step
    // is called directly.
    if (!pitcher) {
        NextStageAfterInterstitial();
        return;
    }
    pitcher->SetAnimation(PitcherAnimationType::Hide, [] { NextStageAfterInterstitial(); }, {});
}

void MatchFinishScreen::OnEnable() {
    if (noButton) noToken = noButton->onClick().AddListener([this] { NoButton_OnClick(); });
    if (yesButton) yesToken = yesButton->onClick().AddListener([this] { YesButton_OnClick(); });
}

void MatchFinishScreen::OnDisable() {
    if (noButton) noButton->onClick().RemoveListener(noToken);
    if (yesButton) yesButton->onClick().RemoveListener(yesToken);
}
