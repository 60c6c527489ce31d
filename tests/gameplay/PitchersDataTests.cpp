// The pitchers data asset: lookups and their failures, defaults, reading the asset and the remote setters.
#include <gtest/gtest.h>

#include <limits>

#include "core/errors/Exception.h"
#include "gameplay/PitchersData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Ref;

// Checks the pitchers data along two routes: JSON written to a content folder and loaded as an
// asset, and setters called on an instance made without a file. The fixture gives each test a new
// content world and a new instance, so a value set in one test does not reach the next. Tests of
// the failure paths compare exception or log texts word for word, so rewording a message in the
// asset class means changing it here as well.
class PitchersDataAsset : public ::testing::Test {
protected:
    // The file is written with its .json ending but loaded by the path without it. A test that
    // needs other assets writes them before calling this, since the document refers to them by
    // path.
    Ref<PitchersData> Load(const std::string& json) {
        content.WriteAsset<PitchersData>("Data/Pitchers/Data_Pitchers.json", json);
        return Engine::Resources::Load<PitchersData>("Data/Pitchers/Data_Pitchers");
    }

    // Declared before the instance below, so the content world is built first and destroyed last.
    GameplayTests::ContentWorld content;
    Ref<PitchersData> pitchers = Engine::ScriptableObject::CreateInstance<PitchersData>();
};

// A field missing from the document must keep its constructor value, so an asset loaded from an
// empty object and an instance with no document at all are held to the same list.
TEST_F(PitchersDataAsset, ConstructorDefaultsHoldForAnEmptyDocument) {
    auto loaded = Load("{}");
    ASSERT_TRUE(loaded);
    for (const PitchersData* data : {loaded.Get(), pitchers.Get()}) {
        EXPECT_EQ(data->DefaultPitcherMovement(), PitcherMoveType::FingerMove);
        EXPECT_FLOAT_EQ(data->PitcherSlopeTime(), 1.2f);
        EXPECT_FLOAT_EQ(data->DefaultRecognitionScore(), 0.8f);
        EXPECT_FLOAT_EQ(data->FingerOffset().x, 0.0f);
        EXPECT_FLOAT_EQ(data->FingerOffset().y, -0.75f);
        EXPECT_EQ(data->PourHelp(), PourHelpType::ShowOutOfMask);
        EXPECT_EQ(data->StickControl(), StickControlType::Tap);
        EXPECT_FLOAT_EQ(data->DelayBetweenColors(), 0.0f);
        EXPECT_EQ(data->StickPath(), "");
        // An assertion, because the lines below dereference the settings.
        ASSERT_TRUE(data->AutoHelpSettings());
        EXPECT_FALSE(data->AutoHelpSettings()->enabled);
        EXPECT_FLOAT_EQ(data->AutoHelpSettings()->radius, 0.015f);
        EXPECT_EQ(data->AutoHelpSettings()->steps, 3);
        EXPECT_EQ(data->AutoHelpSettings()->force, 10);
    }
    EXPECT_EQ(PitchersData::SoundInfo::keys[0], "bees_loop");
}

TEST_F(PitchersDataAsset, LooksUpPathsIconsSoundsAndScriptedPaths) {
    content.WriteTexture("Icons/bear");
    content.WriteAsset<AutoPitcherData>("Data/Pitchers/Auto/Heart.json", R"({"moveDurationNextPoint": 0.2})");
    auto loaded = Load(R"({"pitcherPaths": {"Bear": {"icon": "Icons/bear", "path": "Templates/Pitchers/Bear"}},
        "idleSoundKeys": {"Honey": {"idleKey": "bees_loop"}}, "stickPath": {"path": "Templates/Stick"},
        "autoPitcherDatas": {"Heart": "Data/Pitchers/Auto/Heart"}, "delayBetweenColors": 0.4})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPitcherPath(PitcherType::Bear), "Templates/Pitchers/Bear");
    EXPECT_EQ(loaded->GetPitcherIcon(PitcherType::Bear)->name(), "bear");
    // Whale has no entry in the document and ChocolateTube has none either, so both the path and
    // the icon lookup throw instead of returning a default.
    EXPECT_THROW(loaded->GetPitcherPath(PitcherType::Whale), Core::KeyNotFoundException);
    EXPECT_THROW(loaded->GetPitcherIcon(PitcherType::ChocolateTube), Core::KeyNotFoundException);
    EXPECT_EQ(loaded->TryGetPitcherAudio(PitcherType::Honey), "bees_loop");
    // Bear has a path entry but no idle sound entry. Unlike the path and icon lookups, this one
    // reports a missing key without throwing.
    EXPECT_EQ(loaded->TryGetPitcherAudio(PitcherType::Bear), "");
    EXPECT_EQ(loaded->StickPath(), "Templates/Stick");
    // The document holds only the path of the scripted data; the lookup returns the loaded object,
    // whose 0.2 comes from the separate Heart file.
    EXPECT_FLOAT_EQ(loaded->GetAutoPitcher(SurfacePictureType::Heart)->MoveDurationNextPoint(), 0.2f);
    EXPECT_FLOAT_EQ(loaded->DelayBetweenColors(), 0.4f);
}

TEST_F(PitchersDataAsset, APictureWithoutScriptedPathsFailsWithItsName) {
    const SurfacePictureType pictures[] = {SurfacePictureType::Stick9, SurfacePictureType::Cactus};
    const char* messages[] = {"[PitchersData]: not exists AutoPitcher by surface Stick9",
                              "[PitchersData]: not exists AutoPitcher by surface \u0421actus"};
    for (int i = 0; i < 2; ++i) {
        try {
            pitchers->GetAutoPitcher(pictures[i]);
            ADD_FAILURE() << "no exception";
        } catch (const Core::Exception& error) {
            EXPECT_EQ(error.Message(), messages[i]);
        }
    }
    auto data = Engine::ScriptableObject::CreateInstance<AutoPitcherData>();
    pitchers->AddAutoPitcherData(SurfacePictureType::Stick9, data);
    // The picture that threw in the loop is now found, and as the same object that was added.
    EXPECT_EQ(pitchers->GetAutoPitcher(SurfacePictureType::Stick9), data);
}

TEST_F(PitchersDataAsset, APathThatLeavesTheContentRootIsIgnoredAndLogged) {
    // Must exist before the load, because the error is logged while the asset is read.
    LogCapture log;
    auto loaded = Load(R"({"pitcherPaths": {"Bear": {"path": "../outside/Bear"}}})");
    ASSERT_TRUE(loaded);
    // Only the path is dropped, not the entry: the lookup for Bear still succeeds, where a pitcher
    // without an entry would throw.
    EXPECT_EQ(loaded->GetPitcherPath(PitcherType::Bear), "");
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[PitchersData]: the resource path \"../outside/Bear\" of 'path' is outside the content root "
                        "and is ignored."));
}

TEST_F(PitchersDataAsset, RemoteValuesTheDefaultsGiveAreStored) {
    pitchers->SetPitcherSlopeTime(0.2f);
    pitchers->SetMovementParams(PitcherMoveType::FingerMove, R"({"x":-50,"y":150})");
    pitchers->SetPourHelp(PourHelpType::RestrictStartOutOfMask);
    pitchers->SetStickControl(StickControlType::Gesture);
    // The arguments are enabled, area, radius, steps and force, in that order. Area and radius are
    // both floats, so swapping them would still compile; the different values 0.02 and 0.01 reveal
    // it.
    pitchers->SetAutoHelpSettings(true, 0.02f, 0.01f, 3, 10);
    EXPECT_FLOAT_EQ(pitchers->PitcherSlopeTime(), 0.2f);
    EXPECT_FLOAT_EQ(pitchers->FingerOffset().x, -50.0f);
    EXPECT_FLOAT_EQ(pitchers->FingerOffset().y, 150.0f);
    EXPECT_EQ(pitchers->PourHelp(), PourHelpType::RestrictStartOutOfMask);
    EXPECT_EQ(pitchers->StickControl(), StickControlType::Gesture);
    const auto& help = *pitchers->AutoHelpSettings();
    EXPECT_TRUE(help.enabled);
    EXPECT_FLOAT_EQ(help.area, 0.02f);
    EXPECT_FLOAT_EQ(help.radius, 0.01f);
    EXPECT_EQ(help.steps, 3);
    EXPECT_EQ(help.force, 10);
}

TEST_F(PitchersDataAsset, AutoHelpIsWrittenIntoTheExistingSettingsObject) {
    // Taken before the setter runs: code that already holds the settings must see new values
    // through its own reference, so the setter may not replace the object.
    auto settings = pitchers->AutoHelpSettings();
    pitchers->SetAutoHelpSettings(true, 0.2f, 0.0f, 10, 30);
    EXPECT_EQ(pitchers->AutoHelpSettings(), settings);
    EXPECT_FLOAT_EQ(settings->area, 0.2f);
    EXPECT_EQ(settings->force, 30);
}

TEST_F(PitchersDataAsset, RemoteValuesThePitchersCannotUseKeepThePreviousOnes) {
    LogCapture log;
    pitchers->SetPitcherSlopeTime(0.0f);
    pitchers->SetPitcherSlopeTime(-1.0f);
    // NaN compares false with everything, so a plain test for values at or below zero would let it
    // through.
    pitchers->SetPitcherSlopeTime(std::numeric_limits<float>::quiet_NaN());
    pitchers->SetPourHelp(static_cast<PourHelpType>(4));
    pitchers->SetStickControl(static_cast<StickControlType>(-1));
    pitchers->SetAutoHelpSettings(true, 0.3f, -0.01f, 0, 31);
    // Each value is judged on its own: 0.05 is stored although the radius, steps and force beside
    // it are refused.
    pitchers->SetAutoHelpSettings(true, 0.05f, 0.03f, 11, -1);

    EXPECT_FLOAT_EQ(pitchers->PitcherSlopeTime(), 1.2f);
    EXPECT_EQ(pitchers->PourHelp(), PourHelpType::ShowOutOfMask);
    EXPECT_EQ(pitchers->StickControl(), StickControlType::Tap);
    const auto& help = *pitchers->AutoHelpSettings();
    EXPECT_TRUE(help.enabled);
    EXPECT_FLOAT_EQ(help.area, 0.05f);  // the one value in range was taken
    EXPECT_FLOAT_EQ(help.radius, 0.015f);
    EXPECT_EQ(help.steps, 3);
    EXPECT_EQ(help.force, 10);
    EXPECT_TRUE(log.Has(LogType::Error, "[PitchersData]: remote pitcherSlopeTime 0 cannot be used; keeping 1.2."));
    EXPECT_TRUE(log.Has(LogType::Error, "[PitchersData]: remote pourHelp 4 cannot be used; keeping ShowOutOfMask."));
    EXPECT_TRUE(log.Has(LogType::Error, "[PitchersData]: remote autoHelpSteps 11 cannot be used; keeping 3."));
    // One error per refused value: three slope times, one pour help, one stick control, four from
    // the first auto help call (0.3, -0.01, 0, 31) and three from the second (0.03, 11, -1), 12 in
    // all.
    EXPECT_EQ(log.Entries(LogType::Error).size(), 12u);
}

TEST_F(PitchersDataAsset, OnlyMovementTypesAPitcherCanSwitchToAreTaken) {
    struct Case {
        int type;
        PitcherMoveType expected;
    };
    // The cases run in order on one object, and a refused type keeps the type before it. Thus 3
    // and 0 give TouchMove because 2 has just set it, and 9 gives FollowMove because of the 4
    // before it. Reordering the rows changes the expected values.
    const Case cases[] = {{2, PitcherMoveType::TouchMove},  {3, PitcherMoveType::TouchMove},
                          {0, PitcherMoveType::TouchMove},  {4, PitcherMoveType::FollowMove},
                          {9, PitcherMoveType::FollowMove}, {1, PitcherMoveType::FingerMove}};
    for (const auto& c : cases) {
        pitchers->SetMovementParams(static_cast<PitcherMoveType>(c.type), R"({"x": 1, "y": 2})");
        EXPECT_EQ(pitchers->DefaultPitcherMovement(), c.expected) << c.type;
        EXPECT_FLOAT_EQ(pitchers->FingerOffset().y, 2.0f) << c.type;
    }
}

TEST_F(PitchersDataAsset, AnUnreadableOffsetKeepsTheOldOffsetButTheTypeIsSet) {
    // The closing brace is missing, so parsing fails as a whole; the movement type is stored all
    // the same.
    pitchers->SetMovementParams(PitcherMoveType::TouchMove, "{\"x\": 3");
    EXPECT_EQ(pitchers->DefaultPitcherMovement(), PitcherMoveType::TouchMove);
    EXPECT_FLOAT_EQ(pitchers->FingerOffset().y, -0.75f);
    // This one is well-formed JSON, but x is not a number, so the old offset stays here too.
    pitchers->SetMovementParams(PitcherMoveType::FollowMove, R"({"x": "far"})");
    EXPECT_EQ(pitchers->DefaultPitcherMovement(), PitcherMoveType::FollowMove);
    EXPECT_FLOAT_EQ(pitchers->FingerOffset().x, 0.0f);
    // A readable offset replaces the old one whole: the absent y becomes 0 instead of staying at
    // -0.75.
    pitchers->SetMovementParams(PitcherMoveType::FollowMove, R"({"x": 7})");
    EXPECT_FLOAT_EQ(pitchers->FingerOffset().x, 7.0f);
    EXPECT_FLOAT_EQ(pitchers->FingerOffset().y, 0.0f);
}

TEST_F(PitchersDataAsset, RemoveExtensionDropsEveryOccurrenceOfTheExtension) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // The second row has the extension in a folder name too, and both are removed. The last row
    // shows that other dots survive: v1.2 is left alone.
    const Case cases[] = {{"Templates/Pitchers/Bear.prefab", "Templates/Pitchers/Bear"},
                          {"Templates/a.prefab/Bear.prefab", "Templates/a/Bear"},
                          {"Templates/Pitchers/Bear", "Templates/Pitchers/Bear"},
                          {"Templates/v1.2/Bear", "Templates/v1.2/Bear"}};
    for (const auto& c : cases) {
        PitchersData::Info info{{}, c.path};
        info.RemoveExtension();
        EXPECT_EQ(info.path, c.expected) << c.path;
    }
}

}  // namespace
