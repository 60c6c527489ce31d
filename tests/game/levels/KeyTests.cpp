// The level's key in the first drawing: placed on its path under the drink, collected by the stream into the next
// counter slot (once, however many hits), shrunk away when the drawing ends, and a path without data leaves the
// level without a key.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/levels/Key.h"
#include "game/levels/KeysData.h"
#include "tests/ui/screens/HudRig.h"

namespace {

using Engine::Vector3;
using HudTests::HudRig;

// Each test drives the key of a running drawing through the level service's KeyHelper and compares
// three things: the key object, the counter's slot icons and the player's saved count. Spawn
// places the key and sets up the counter, then TakeKey or HideKey starts the ending. The tweens
// advance as frames are run, so an end state is checked after Seconds or rig.Frames. The saved
// count rises inside TakeKey itself, while the slot's icon waits for the flight. UseKeysData
// replaces the shared data that spawning reads, so it has to run before Spawn.
class LevelKey : public HudRig {
protected:
    KeyHelper& Keys() { return Services::Level()->KeyHelper(); }
    PlayerDataService& Player() { return *Services::PlayerData(); }
    KeysReceiveController& Counter() { return *screen->KeyReceive(); }
    // Places the key as the level start does and shows the counter as the screen does when it opens.
    Engine::Ref<Key> Spawn(KeyTrajectoryType path = KeyTrajectoryType::Path3) {
        // The key goes first: with no keys held, the first test still expects the counter to be
        // visible after this order.
        Keys().SpawnKey(path);
        Counter().Initialize();
        auto key = Keys().ActiveKey();
        // A failed spawn leaves no active key, so callers get a null reference to test instead of
        // a call on nothing.
        return key ? key->GetComponent<Key>() : nullptr;
    }
    static bool IconShown(const KeysReceiveController& counter, int slot) {
        // Slots count from 1 and the list from 0, so slot 2 reads keys[1].
        return counter.keys[slot - 1].keyImage->gameObject()->activeSelf();
    }
    // Keys data whose in-game settings come from settings and whose only path is Path3's shipped one.
    static void UseKeysData(const nlohmann::json& settings, bool withPath = true) {
        // FromJson fills a fresh object, which then replaces the data for the whole game. With
        // withPath false the trajectories stay an empty object, and looking up Path3 fails.
        auto keys = Engine::ScriptableObject::CreateInstance<KeysData>();
        nlohmann::json document = {{"inGameKeySettings", settings}};
        document["keysTrajectories"] = nlohmann::json::object();
        if (withPath) document["keysTrajectories"]["Path3"] = "Data/Keys/Path3";
        KeysData::FromJson(*keys, document);
        Data::SetKeys(keys);
    }
};

TEST_F(LevelKey, APath3KeyWithNoKeysHeldIsCollectedIntoTheFirstSlot) {
    // Both start values are pinned so that the later count of 1 and the shown flag can only come
    // from TakeKey.
    ASSERT_EQ(Player().Keys(), 0);
    ASSERT_FALSE(Player().IsShowKeys());
    auto key = Spawn();
    ASSERT_TRUE(key);
    EXPECT_TRUE(Keys().ExistsInGameKey());
    // As a child of the coffee surface the key flies in that surface's space; the take detaches it
    // at once.
    EXPECT_EQ(key->transform()->parent(), Services::Coffee()->CoffeeSurfaceController()->transform());
    EXPECT_TRUE(key->MoveTween().IsActive());
    EXPECT_TRUE(Shown(Counter().keysRoot));
    Seconds(0.5f);
    // The target depends on the position passed in, so it is computed before TakeKey sends the key
    // towards the counter.
    const Vector3 target = Counter().GetKeyFlightPosition(1, key->transform()->position());

    Keys().TakeKey();
    EXPECT_EQ(Player().Keys(), 1);
    EXPECT_TRUE(Player().IsShowKeys());
    EXPECT_EQ(key->transform()->parent(), nullptr);
    Seconds(0.3f);
    // The key object outlives the take by the length of its flight, although the count has already
    // changed.
    ASSERT_TRUE(key);
    EXPECT_NEAR(key->transform()->localScale().x, 0.7f, 0.1f);
    Vector3 last = key->transform()->position();
    rig.Frames(5);
    // The key may be destroyed during these frames, so its position is read only while it exists;
    // otherwise the earlier one stands.
    if (key) last = key->transform()->position();
    EXPECT_LT((last - target).magnitude(), 0.5f);
    Seconds(0.2f);
    EXPECT_FALSE(key);
    EXPECT_TRUE(IconShown(Counter(), 1));
    EXPECT_FALSE(IconShown(Counter(), 2));
    EXPECT_FALSE(IconShown(Counter(), 3));
}

TEST_F(LevelKey, TheSecondKeysSlotGrowsFromNothingInFifteenHundredthsAfterTheFlightThenShowsItsBack) {
    // The saved count is set before Initialize, which fills one slot per held key: one key leaves
    // slot 2, keys[1], empty.
    Player().SetKeys(1);
    Player().SetIsShowKeys(true);
    Counter().Initialize();
    auto slot = Counter().keys[1];
    ASSERT_FALSE(slot.keyImage->gameObject()->activeSelf());
    // An empty 0.4 s delayed call takes the place of the key's flight, so the slot's timing is
    // tested without a key in play.
    auto flight = Engine::Tween::DelayedCall(0.4f, [] {});
    Counter().ReceivedKey(2, flight);
    Seconds(0.3f);
    EXPECT_FALSE(slot.keyImage->gameObject()->activeSelf());
    rig.Frames(7);  // the flight ends within these frames
    // At 60 frames a second, 0.3 s and 7 frames make about 0.417 s, just past the 0.4 s flight, so
    // the icon is on but still small.
    ASSERT_TRUE(slot.keyImage->gameObject()->activeSelf());
    EXPECT_LT(slot.keyImage->transform()->localScale().x, 0.8f);
    EXPECT_FALSE(slot.backKey->gameObject()->activeSelf());
    // Ten more frames reach about 0.583 s, past the 0.55 s at which flight and growth together
    // end; the back appears only then.
    rig.Frames(10);
    EXPECT_NEAR(slot.keyImage->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(slot.backKey->gameObject()->activeSelf());
}

TEST_F(LevelKey, WithTwoKeysHeldTheKeyGoesToTheThirdSlot) {
    // The saved values come before Spawn because Spawn initializes the counter from them.
    Player().SetKeys(2);
    Player().SetIsShowKeys(true);
    auto key = Spawn(KeyTrajectoryType::Path1);
    ASSERT_TRUE(key);
    EXPECT_TRUE(IconShown(Counter(), 2));
    EXPECT_FALSE(IconShown(Counter(), 3));
    Keys().TakeKey();
    EXPECT_EQ(Player().Keys(), 3);
    Seconds(0.7f);
    EXPECT_TRUE(IconShown(Counter(), 3));
}

TEST_F(LevelKey, HitsInTwoConsecutiveFramesCountOneKey) {
    auto key = Spawn();
    Keys().TakeKey();
    // One frame later the first key is still on its way, so the second take meets a key that
    // exists but is already collected.
    rig.Frames(1);
    Keys().TakeKey();
    EXPECT_EQ(Player().Keys(), 1);
}

TEST_F(LevelKey, EndingTheDrawingShrinksTheKeyAwayInAThirdOfASecondAndGivesNone) {
    auto key = Spawn();
    Seconds(0.5f);
    Keys().HideKey();
    // At 0.2 s the shrinking is under way and the key still counts as in play; at 0.4 s it is over
    // and the helper has let it go.
    Seconds(0.2f);
    ASSERT_TRUE(key);
    EXPECT_TRUE(Keys().ExistsInGameKey());
    EXPECT_GT(key->transform()->localScale().x, 0.0f);
    EXPECT_LT(key->transform()->localScale().x, 0.7f);
    Seconds(0.2f);
    EXPECT_FALSE(key);
    EXPECT_FALSE(Keys().ExistsInGameKey());
    EXPECT_EQ(Player().Keys(), 0);
}

TEST_F(LevelKey, AKeyCollectedWithTheGameScreenClosedCountsNothing) {
    auto key = Spawn();
    // Without the game screen there is no counter to fly to, so the key is removed and the saved
    // count stays at 0.
    Services::Screen()->CloseAll();
    Keys().TakeKey();
    rig.Frames(1);
    EXPECT_FALSE(key);
    EXPECT_EQ(Player().Keys(), 0);
}

TEST_F(LevelKey, WithoutRotationTheKeyKeepsItsFixedAnglesWhileItFlies) {
    UseKeysData({{"groundOffsetY", 1.0},
                 {"isRotationEnabled", false},
                 {"keyEulerAngles", {{"x", 10.0}, {"y", 40.0}, {"z", 0.0}}},
                 {"isFloatingEnabled", true},
                 {"floatingOffsetY", 0.2},
                 {"floatingDuration", 1.0}});
    auto key = Spawn();
    ASSERT_TRUE(key);
    const Engine::Quaternion fixed = Engine::Quaternion::Euler(Vector3(10.0f, 40.0f, 0.0f));
    // The samples at 0.4, 0.8, 1.2 and 1.6 s reach beyond one floating duration of 1 s, so a turn
    // caused by the floating would show.
    for (int i = 0; i < 4; ++i) {
        Seconds(0.4f);
        EXPECT_NEAR(Engine::Quaternion::Angle(key->transform()->localRotation(), fixed), 0.0f, 0.01f) << i;
    }
    EXPECT_FALSE(key->RotationTween().IsActive());
    EXPECT_TRUE(key->FloatingSequence().IsActive());
}

TEST_F(LevelKey, WithRotationTheKeyTurnsAboutTheUpAxis) {
    // A turn takes 2 s, so after 0.5 s the key has turned 90 degrees and its forward points along
    // x. The check takes the absolute value and leaves the direction of the turn open.
    UseKeysData({{"groundOffsetY", 1.0}, {"isRotationEnabled", true}, {"rotationDuration", 2.0}});
    auto key = Spawn();
    ASSERT_TRUE(key);
    Seconds(0.5f);
    const Vector3 forward = key->transform()->localRotation() * Vector3::forward;
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_GT(std::abs(forward.x), 0.9f);  // a quarter turn
}

TEST_F(LevelKey, APathWithoutDataLogsItAndTheLevelGoesOnWithoutAKey) {
    UseKeysData(nlohmann::json::object(), false);
    // The capture starts before Spawn, since the error is logged during the spawn.
    Engine::LogCapture log;
    auto key = Spawn(KeyTrajectoryType::Path3);
    EXPECT_FALSE(key);
    EXPECT_FALSE(Keys().ExistsInGameKey());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[KeysData]: Path3 not found in data!"));
    rig.Frames(1);
    EXPECT_EQ(rig.State(), GameStateType::CoffeeDraw);
}

TEST(ShippedKeys, EveryPathHasDataOverTheDrink) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    KeysData::RegisterAsset();
    auto keys = Engine::Resources::Load<KeysData>(Paths::Data::KeysDataPath);
    ASSERT_TRUE(keys);
    const float radius = 5.0f;  // the drink's
    // The numbers are cast straight to the path type, so each value from 1 to 10 must have an
    // entry in the data.
    for (int type = 1; type <= 10; ++type) {
        auto path = keys->GetKeyTrajectoryDataByType(static_cast<KeyTrajectoryType>(type));
        ASSERT_TRUE(path) << type;
        EXPECT_GT(path->Duration(), 0.0f) << type;
        ASSERT_FALSE(path->TrajectoryPoints().empty()) << type;
        for (const Vector3& point : path->TrajectoryPoints()) {
            // Only x and z count, because the flight replaces the height with the ground offset.
            // The limit is 5 * 0.75 = 3.75 from the centre.
            EXPECT_LT(std::sqrt(point.x * point.x + point.z * point.z), radius * 0.75f) << type;
        }
    }
    EXPECT_GT(keys->GameKeySettings().groundOffsetY, 0.0f);
    EXPECT_LT(keys->GameKeySettings().groundOffsetY, 6.0f);  // below where the stream's key ray starts
}

}  // namespace
