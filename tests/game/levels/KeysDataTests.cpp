// The key's data: its paths by trajectory type, its settings over the drink, and the looping flight along a path.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "game/levels/KeysData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Vector3;

// The flight tests build a small one-second path, start it on a bare transform and step the tween
// library by hand, so that positions can be compared at exact times. PathData makes the path, Move
// starts it, and At advances a frame counter shared by the whole test. The later tests leave the
// flight aside and check how KeysData stores, finds and loads its paths.
class KeyFlight : public ::testing::Test {
protected:
    // A path from the start through (2, 3, 0) and (2, 3, 2): asymmetric, so going back is told from starting over.
    Engine::Ref<KeyTrajectoryData> PathData(bool closed, KeyTrajectoryData::MoveType move) {
        auto data = Engine::ScriptableObject::CreateInstance<KeyTrajectoryData>();
        // The start's height of 9 and the points' 3 differ from the ground offsets passed to Move,
        // so a flight that kept its own heights would be noticed.
        data->SetValuesData(Vector3(0, 9, 0), 1.0f, closed, move, Engine::Ease::Linear,
                            {Vector3(2, 3, 0), Vector3(2, 3, 2)});
        return data;
    }
    // Runs the tween library in 10 ms frames up to the given time since the flight started.
    Vector3 At(float seconds) {
        // Rounding matters here: a quotient such as 24.999 would lose a frame if it were cut off.
        const int frames = static_cast<int>(std::lround(seconds / 0.01f));
        // The counter keeps its value between calls, so times must not go backwards. At(1.25f)
        // after At(1.0f) runs 25 more frames, while an earlier time runs none and returns the
        // present position.
        for (; frame < frames; ++frame) Engine::TweenManager::Update(0.01f, 0.01f);
        return key->localPosition();
    }
    static void ExpectNear(Vector3 a, Vector3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
    }
    static float Distance(Vector3 a, Vector3 b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }

    // The world is declared before the transform, so it exists when the key is created and is
    // destroyed after it.
    GameplayTests::ContentWorld content;
    Engine::Ref<Engine::Transform> key = Engine::GameObject::Create("Key")->transform();
    int frame = 0;
};

TEST_F(KeyFlight, AnOpenYoYoPathGoesBackAndForthAtTheLockedHeight) {
    auto tween = PathData(false, KeyTrajectoryData::MoveType::YoYo)->Move(key, 0.5f);
    ExpectNear(key->localPosition(), Vector3(0, 0.5f, 0), "placed at the start, at the ground offset");
    // The two samples are taken left to right, which keeps the times rising.
    const Vector3 quarter = At(0.25f), threeQuarters = At(0.75f);
    ExpectNear(At(1.0f), Vector3(2, 0.5f, 2), "end of the first pass");
    // A pass lasts 1 s, so 1.25 s is a quarter into the way back, the same place as 0.75 s on the
    // way out.
    ExpectNear(At(1.25f), threeQuarters, "going back");
    ExpectNear(At(1.75f), quarter, "still going back");
    ExpectNear(At(2.0f), Vector3(0, 0.5f, 0), "back at the start");
    // These samples run from 2.05 s to about 3.8 s and so cover the third and fourth passes.
    for (float t = 2.05f; t < 4.0f; t += 0.35f) EXPECT_NEAR(At(t).y, 0.5f, 1e-4f) << t;
    // If the two sample points were close together, the comparisons above could not tell going
    // back from starting over.
    EXPECT_GT(Distance(quarter, threeQuarters), 0.5f);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(KeyFlight, AClosedPathRestartsEachPassEvenWhenItSaysYoYo) {
    // The path asks for YoYo, but being closed takes precedence and each pass runs forwards.
    PathData(true, KeyTrajectoryData::MoveType::YoYo)->Move(key, 0.25f);
    const Vector3 quarter = At(0.25f), threeQuarters = At(0.75f);
    ExpectNear(At(1.0f), Vector3(0, 0.25f, 0), "a closed path ends where it began");
    ExpectNear(At(1.25f), quarter, "the second pass runs forwards again");
    ExpectNear(At(1.75f), threeQuarters, "still forwards");
    EXPECT_GT(Distance(quarter, threeQuarters), 0.5f);
}

TEST_F(KeyFlight, AnOpenRestartPathJumpsBackToTheStart) {
    PathData(false, KeyTrajectoryData::MoveType::Restart)->Move(key, 0.0f);
    const Vector3 quarter = At(0.25f);
    At(1.0f);
    // At 1.25 s a restarted path is a quarter into its second pass; one going back would be at the
    // three-quarter point.
    ExpectNear(At(1.25f), quarter, "the second pass starts over");
}

TEST(KeysData, PathsAreFoundByTypeAndAMissingOneIsNamed) {
    GameplayTests::ContentWorld content;
    auto keys = Engine::ScriptableObject::CreateInstance<KeysData>();
    auto first = Engine::ScriptableObject::CreateInstance<KeyTrajectoryData>();
    auto second = Engine::ScriptableObject::CreateInstance<KeyTrajectoryData>();
    keys->AddKeyTrajectoryData(KeyTrajectoryType::Path1, first);
    EXPECT_EQ(keys->GetKeyTrajectoryDataByType(KeyTrajectoryType::Path1), first);
    // Adding a second path under the same type replaces the first and is not an error.
    keys->AddKeyTrajectoryData(KeyTrajectoryType::Path1, second);
    EXPECT_EQ(keys->GetKeyTrajectoryDataByType(KeyTrajectoryType::Path1), second);
    // The exception is caught by hand because its message is checked as well as its type.
    try {
        keys->GetKeyTrajectoryDataByType(KeyTrajectoryType::Path3);
        FAIL() << "Path3 has no data";
    } catch (const Core::Exception& error) {
        EXPECT_EQ(error.Message(), "[KeysData]: Path3 not found in data!");
    }
    // A destroyed path counts as missing although its entry was added, and the replaced first path
    // does not come back.
    Engine::Object::DestroyImmediate(second);
    EXPECT_THROW(keys->GetKeyTrajectoryDataByType(KeyTrajectoryType::Path1), Core::Exception);
}

TEST(KeysData, TheAssetNamesItsPathsAndKeySettings) {
    GameplayTests::ContentWorld content;
    // The move type is given by name and the ease by number, 6 being read as OutQuad. The second
    // point leaves out y, which a point may do.
    content.WriteAsset<KeyTrajectoryData>("Data/Keys/Path_Zigzag.json", R"({"startPoint": {"x": 1, "y": 2, "z": 3},
        "duration": 4, "isClosePath": true, "moveType": "YoYo", "ease": 6,
        "trajectoryPoints": [{"x": 1}, {"x": 2, "z": -1}]})");
    // The path is named by its asset path without the .json ending.
    content.WriteAsset<KeysData>("Data/Keys/Data_Keys.json", R"({"keysTrajectories": {"Path7": "Data/Keys/Path_Zigzag"},
        "inGameKeySettings": {"groundOffsetY": 0.2, "isRotationEnabled": true, "rotationDuration": 3,
        "keyEulerAngles": {"x": 90}, "isFloatingEnabled": true, "floatingOffsetY": 0.05, "floatingDuration": 0.8}})");
    // Both files are written before this call, which loads the keys data through its shipped path.
    Data::Initialize();
    ASSERT_TRUE(Data::Keys());
    const auto path = Data::Keys()->GetKeyTrajectoryDataByType(KeyTrajectoryType::Path7);
    EXPECT_FLOAT_EQ(path->StartPoint().z, 3.0f);
    EXPECT_FLOAT_EQ(path->Duration(), 4.0f);
    EXPECT_TRUE(path->IsClosePath());
    EXPECT_EQ(path->GetMoveType(), KeyTrajectoryData::MoveType::YoYo);
    EXPECT_EQ(path->GetEase(), Engine::Ease::OutQuad);
    ASSERT_EQ(path->TrajectoryPoints().size(), 2u);
    EXPECT_FLOAT_EQ(path->TrajectoryPoints()[1].z, -1.0f);
    const auto settings = Data::Keys()->GameKeySettings();
    EXPECT_FLOAT_EQ(settings.groundOffsetY, 0.2f);
    EXPECT_TRUE(settings.isRotationEnabled);
    EXPECT_FLOAT_EQ(settings.rotationDuration, 3.0f);
    EXPECT_FLOAT_EQ(settings.keyEulerAngles.x, 90.0f);
    EXPECT_TRUE(settings.isFloatingEnabled);
    EXPECT_FLOAT_EQ(settings.floatingOffsetY, 0.05f);
    EXPECT_FLOAT_EQ(settings.floatingDuration, 0.8f);
}

TEST(KeysData, AMoveTypeThatIsNoMemberNameDropsThePath) {
    GameplayTests::ContentWorld content;
    KeysData::RegisterAsset();
    content.WriteAsset<KeyTrajectoryData>("Data/Keys/Path_Bad.json", R"({"moveType": "PingPong"})");
    Engine::LogCapture log;
    // An unknown name does not fall back to a default move type: the load gives null and logs
    // exactly one error.
    EXPECT_FALSE(Engine::Resources::Load<KeyTrajectoryData>("Data/Keys/Path_Bad"));
    EXPECT_EQ(log.Entries(Engine::LogType::Error).size(), 1u);
}

}  // namespace
