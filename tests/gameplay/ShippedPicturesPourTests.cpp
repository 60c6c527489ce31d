// Every shipped picture poured as a player would, under the remote defaults the start-up applies: its careful
// solution reaches three stars, also when the stream slips a little over the edge; a flood of the cup, the
// solution shifted by a quarter of the cup, and nothing poured score low. A new picture is one row of
// kShippedPictures.
// Pictures go to $BREWDOCK_PNG_DIR (else the temporary folder's "brewdock-pictures"): each finished drink, the
// contact sheets of the poured drinks with a flood, and of each liquid's mask shown before it is poured; a coverage map of a failed
// solution.
#include <gtest/gtest.h>

#include <string>

#include "tests/gameplay/PicturePourRig.h"
#include "tests/gameplay/ShippedPictures.h"

namespace {

using GameplayTests::CarefulPour;
using GameplayTests::PicturePourRig;
using GameplayTests::PourPlan;

const auto& kPictures = GameplayTests::kShippedPictures;

constexpr float kThreeStars = 0.9f;
constexpr float kOneStar = 0.3f;
// Seconds between the last pour and the final score: the player lifts the pitcher and taps done.
constexpr float kReachForDone = 1.0f;

std::filesystem::path Png(const std::string& name) {
    return GameplayTests::PourPngFolder("brewdock-pictures") / (name + ".png");
}

// The stream lands up to half a brush over the picture's edge wherever no other liquid is near.
CarefulPour Slipping() {
    CarefulPour slipping;
    slipping.slip = 0.5f;
    return slipping;
}

// Pours the plan, waits, and takes the final score; a score below `atLeast` leaves the coverage map.
float PourAndScore(PicturePourRig& rig, const PourPlan& plan, float wait, float atLeast, const std::string& what) {
    rig.Pour(plan);
    rig.Wait(wait);
    const std::string breakdown = rig.Breakdown();
    const float score = rig.controller->GetFinalProgress();
    if (score < atLeast) {
        rig.WriteCoverage(Png(rig.Name() + "-" + what + "-coverage"));
        ADD_FAILURE() << rig.Name() << " " << what << " scores " << score << ": " << breakdown;
    }
    return score;
}

// Test names take ASCII only: the four names that begin with the Cyrillic capital Es spell it "Es".
std::string NameOf(const testing::TestParamInfo<SurfacePictureType>& info) {
    std::string name = Core::EnumName(info.param);
    if (name.rfind("\u0421", 0) == 0) name = "Es" + name.substr(std::string("\u0421").size());
    return name;
}

class ShippedPicture : public testing::TestWithParam<SurfacePictureType> {};

// The finished drink stays in the folder's "drinks" for the contact sheet of tools/contactsheet.
TEST_P(ShippedPicture, ItsSolutionPathScoresThreeStars) {
    PicturePourRig rig(GetParam());
    const float score = PourAndScore(rig, rig.Solution(), kReachForDone, kThreeStars, "solution");
    RecordProperty("score", std::to_string(score));
    const auto drinks = GameplayTests::PourPngFolder("brewdock-pictures") / "drinks";
    std::filesystem::create_directories(drinks);
    EXPECT_TRUE(rig.Render(256)->WritePng((drinks / (rig.Name() + ".png")).string()));
}

// The wash-out forgives what spills near the picture by the time the player reaches for the done button.
TEST_P(ShippedPicture, ASolutionSlippingOverTheEdgeStillScoresThreeStars) {
    PicturePourRig rig(GetParam());
    const float score = PourAndScore(rig, rig.Solution(Slipping()), kReachForDone, kThreeStars, "slipping");
    RecordProperty("score", std::to_string(score));
}

TEST_P(ShippedPicture, AFloodScoresLowAtOnceAndAfterTenSeconds) {
    for (float wait : {0.0f, 10.0f}) {
        PicturePourRig rig(GetParam());
        rig.Pour(rig.Flood());
        rig.Wait(wait);
        const float score = rig.controller->GetFinalProgress();
        RecordProperty(wait > 0.0f ? "after_10s" : "at_once", std::to_string(score));
        EXPECT_LT(score, kOneStar) << rig.Name() << " after " << wait << " s";
    }
}

TEST_P(ShippedPicture, ItsSolutionAQuarterOfTheCupAsideScoresLow) {
    PicturePourRig rig(GetParam());
    rig.Pour(PicturePourRig::Offset(rig.Solution(), 0.25f, 0.0f));
    const float score = rig.controller->GetFinalProgress();
    RecordProperty("score", std::to_string(score));
    EXPECT_LT(score, kOneStar) << rig.Name();
}

TEST_P(ShippedPicture, NothingPouredScoresZero) {
    PicturePourRig rig(GetParam());
    rig.Wait(1.0f);
    EXPECT_EQ(rig.controller->GetFinalProgress(), 0.0f) << rig.Name();
}

INSTANTIATE_TEST_SUITE_P(AllShipped, ShippedPicture, testing::ValuesIn(kPictures), NameOf);

// The pictures to look at: every drink poured along its solution as it stands once scored (masks hidden), then
// a flood of the first picture at once and after ten seconds; and each liquid's region as the mask shows it just
// before that liquid is poured.
TEST(ShippedPictures, ContactSheetsOfThePouredDrinksAndAFlood) {
    constexpr int kTile = 384;
    GameplayTests::ContactSheet drinks(4, kTile);
    GameplayTests::ContactSheet masks(4, kTile);
    for (SurfacePictureType type : kPictures) {
        PicturePourRig rig(type);
        rig.Pour(rig.Solution(), [&](const GameplayTests::PourPart&) { masks.Add(*rig.Render(kTile)); });
        rig.Wait(kReachForDone);
        RecordProperty(rig.Name(), std::to_string(rig.controller->GetFinalProgress()));
        drinks.Add(*rig.Render(kTile));
    }
    PicturePourRig flood(kPictures[0]);
    flood.Pour(flood.Flood());
    flood.controller->DisableAllMasks();
    drinks.Add(*flood.Render(kTile));
    flood.Wait(10.0f);
    drinks.Add(*flood.Render(kTile));
    EXPECT_TRUE(drinks.Write(Png("poured-drinks")));
    EXPECT_TRUE(masks.Write(Png("masks-before-pouring")));
}

}  // namespace
