// The coffee stand: its two stands grow and shrink, a stand already moving is retargeted, and the level's theme
// colours it unless it was told to keep its colours.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "gameplay/CoffeeBackgroundController.h"
#include "tests/gameplay/CupRig.h"

namespace {

using Engine::Vector3;
using GameplayTests::CupRig;
using GameplayTests::DrawTool;
using GameplayTests::LevelOf;

// The step for every frame here, so frame counts convert to tween time: 3 frames are 0.05 s and 60
// are 1 s.
constexpr float kDt = 1.0f / 60.0f;

// Builds an initialized stand with one level in place, so its material already has a theme to take
// colours from.
class Stands : public ::testing::Test {
protected:
    Stands() {
        rig.UseLevels({LevelOf("Heart", {DrawTool()}, true)});
        stand = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeStand)->GetComponent<CoffeeBackgroundController>();
        stand->Initialize();
    }
    Vector3 BackScale() const { return stand->backStandCoffee->transform()->localScale(); }
    Vector3 FrontScale() const { return stand->standCoffee->transform()->localScale(); }

    CupRig rig;
    Engine::Ref<CoffeeBackgroundController> stand;
};

// Bounds the length of the difference, so one tolerance covers all three axes together.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_LT((actual - expected).magnitude(), 1e-4f) << what;
}

TEST_F(Stands, AForcedShowTakesBothStandsToTheirGrownScalesAtOnce) {
    stand->SetVisibleBackground(true, true);
    // Forcing makes the duration zero, but the scale is still applied by the tween's update, so
    // one frame has to run before the scales are compared.
    EXPECT_FLOAT_EQ(stand->BackStandTweener().Duration(), 0.0f);
    EXPECT_FLOAT_EQ(stand->StandTweener().Duration(), 0.0f);
    rig.Frames(1, kDt);
    ExpectNear(BackScale(), stand->backStandCoffeeScaleBack, "back");
    ExpectNear(FrontScale(), stand->standCoffeeScaleBack, "front");
    EXPECT_FALSE(stand->BackStandTweener().IsActive());
    // By now the forced growth has ended, so this hide starts afresh and gets its full short
    // length. The 7 frames (about 0.117 s) outlast it.
    stand->SetVisibleBackground(false, false);
    EXPECT_FLOAT_EQ(stand->StandTweener().Duration(), CoffeeBackgroundController::SetNormalDuration);
    rig.Frames(7, kDt);
    ExpectNear(BackScale(), stand->BackStandCoffeeScaleBackStart(), "back home");
    ExpectNear(FrontScale(), stand->StandCoffeeScaleBackStart(), "front home");
}

// The time already spent growing is taken off the hide's own length of 0.1 s: 0.1 - 0.05 leaves
// 0.05 s, while 0.1 - 0.5 would be negative and is held at 0.
TEST_F(Stands, AHideDuringTheGrowthIsRetargetedWithWhatIsLeftOfItsShortLength) {
    struct Case {
        int framesIn;
        float length;
    };
    // 3 frames into the 0.9 s growth (0.05 s): 0.05 s left; 30 frames (0.5 s): nothing left, never below 0.
    for (const Case c : {Case{3, 0.05f}, Case{30, 0.0f}}) {
        stand->SetVisibleBackground(true, false);
        // The tween's core is kept to compare identities after the hide: an equal core means the
        // running tween was given a new target and no second one competes for the same scale.
        const auto growing = stand->StandTweener().Core();
        EXPECT_FLOAT_EQ(stand->StandTweener().Duration(), CoffeeBackgroundController::SetBackgroundDuration);
        rig.Frames(c.framesIn, kDt);
        stand->SetVisibleBackground(false, false);
        EXPECT_EQ(stand->StandTweener().Core(), growing) << c.framesIn;  // the same tween, retargeted
        EXPECT_NEAR(stand->StandTweener().Duration(), c.length, 1e-4f) << c.framesIn;
        EXPECT_NEAR(stand->BackStandTweener().Duration(), c.length, 1e-4f) << c.framesIn;
        // 5 frames (about 0.083 s) outlast both remaining lengths, so the stands are home again
        // and the second case starts from the same scales as the first.
        rig.Frames(5, kDt);
        ExpectNear(FrontScale(), stand->StandCoffeeScaleBackStart(), "front");
        ExpectNear(BackScale(), stand->BackStandCoffeeScaleBackStart(), "back");
    }
}

// The opposite direction follows another rule: time spent shrinking is not taken off, so the
// growth gets its full 0.9 s.
TEST_F(Stands, AShowDuringAShrinkGetsTheWholeGrowth) {
    stand->SetVisibleBackground(true, true);
    rig.Frames(1, kDt);
    stand->SetVisibleBackground(false, false);
    // 2 frames (about 0.033 s) are less than the 0.1 s shrink, so the show arrives while the
    // stands are still moving.
    rig.Frames(2, kDt);
    stand->SetVisibleBackground(true, false);
    EXPECT_FLOAT_EQ(stand->StandTweener().Duration(), CoffeeBackgroundController::SetBackgroundDuration);
    // 60 frames are 1 s, just past the 0.9 s growth.
    rig.Frames(60, kDt);
    ExpectNear(FrontScale(), stand->standCoffeeScaleBack, "front");
}

TEST_F(Stands, TheLevelsThemeColoursBothStandsThroughOneMaterial) {
    const auto theme = Data::Themes()->GetThemeInfoByType(ThemeType::First);
    auto material = stand->StandMaterial();
    ASSERT_TRUE(material);
    // Both renderers must hold the very same material, not equal copies: a colour set once on it
    // then reaches both stands.
    EXPECT_TRUE(stand->backStandRenderer->sharedMaterial() == material);
    EXPECT_TRUE(stand->standRenderer->sharedMaterial() == material);
    EXPECT_EQ(material->GetColor("_MainColor"), theme->backgroundColor);
    EXPECT_EQ(material->GetColor("_ShadowColor"), theme->backgroundShadowColor);
}

TEST_F(Stands, AThemeWithoutAnEntryLogsItsNameAndTheStandKeepsItsColours) {
    auto material = stand->StandMaterial();
    const Engine::Color before = material->GetColor("_MainColor");
    // Capturing starts only after the stand is set up, so the single error counted below belongs
    // to ChangeTheme.
    Engine::LogCapture log;
    stand->ChangeTheme(ThemeType::None);
    // Fatal on purpose: the next line calls front(), which must not run on an empty list.
    ASSERT_EQ(log.Entries(Engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Entries(Engine::LogType::Error).front().message.find("None"), std::string::npos);
    EXPECT_EQ(material->GetColor("_MainColor"), before);
}

TEST_F(Stands, AStandThatKeepsItsColoursIgnoresThemeChanges) {
    auto material = stand->StandMaterial();
    // A colour painted by hand serves as the marker: if it survives the event, the theme was not
    // applied.
    material->SetColor("_MainColor", Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    stand->SetIsCheckChangedTheme(false);
    // The event is raised directly and the theme stays the same, so the flag alone decides whether
    // the stand recolours.
    Services::Level()->OnThemeChanged.Raise(*Services::Level());
    EXPECT_EQ(material->GetColor("_MainColor"), Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    // The second raise shows that switching the check off did not cost the stand its subscription:
    // the same event now brings the theme's colour back.
    stand->SetIsCheckChangedTheme(true);
    Services::Level()->OnThemeChanged.Raise(*Services::Level());
    EXPECT_EQ(material->GetColor("_MainColor"), Data::Themes()->GetThemeInfoByType(ThemeType::First)->backgroundColor);
}

}  // namespace
