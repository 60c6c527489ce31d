// The key counter: shown once keys were ever shown or a key is in play, unless every cup and pitcher is owned,
// also when the last one is unlocked while it shows; its slots fill from the saved keys.
#include <gtest/gtest.h>

#include "game/flow/Data.h"
#include "tests/ui/screens/HudRig.h"

namespace {

using HudTests::HudRig;

// Drives the counter through the player data it reads. The tests write the saved state first and
// then call Initialize, which works out visibility and slots afresh, so one counter can serve
// several cases in a row. The unlock test changes the data afterwards instead, to show that a
// visible counter reacts without another Initialize.
class KeyCounter : public HudRig {
protected:
    KeysReceiveController& Counter() { return *screen->KeyReceive(); }
    PlayerDataService& Player() { return *Services::PlayerData(); }
    // Unlocks the whole cup sequence and the pitcher sequence, leaving out the last pitcher when
    // lastPitcher is false; there must be at least one pitcher then. The sequence is held in a
    // local copy, so pop_back does not shorten the shared collection.
    void OwnEverythingBut(bool lastPitcher) {
        auto collections = Data::Collections();
        Player().UnlockCups(collections->SequenceUnlockCups());
        auto pitchers = collections->SequenceUnlockPitchers();
        if (!lastPitcher) pitchers.pop_back();
        Player().UnlockPitchers(pitchers);
    }
};

TEST_F(KeyCounter, ShowsWhenKeysWereShownOrAKeyIsInPlayUnlessEverythingIsOwned) {
    struct Case {
        const char* name;
        bool shownBefore;
        bool keyInPlay;
        bool everythingOwned;
        bool visible;
    };
    // Unlocked items are not locked again between cases, so the two cases that own everything have
    // to stay at the end.
    const Case cases[] = {
        {"never shown, no key", false, false, false, false},
        {"shown before", true, false, false, true},
        {"a key in play", false, true, false, true},
        {"shown before, everything owned", true, false, true, false},
        {"a key in play, everything owned", false, true, true, false},
    };
    for (const Case& c : cases) {
        Player().SetIsShowKeys(c.shownBefore);
        auto stand = Engine::GameObject::Create("KeyStandIn");
        Services::Level()->KeyHelper().SetActiveKey(c.keyInPlay ? stand : nullptr);
        if (c.everythingOwned) OwnEverythingBut(true);
        Counter().Initialize();
        EXPECT_EQ(Shown(Counter().keysRoot), c.visible) << c.name;
        Services::Level()->KeyHelper().SetActiveKey({});
        Engine::Object::DestroyImmediate(stand);
    }
}

TEST_F(KeyCounter, TheSavedKeysFillTheFirstSlotsAtOnce) {
    Player().SetIsShowKeys(true);
    // With 2 keys held, slots 0 and 1 show their images and slot 2 stays dark; 0 and 3 cover the
    // empty and the full row.
    for (int held = 0; held <= 3; ++held) {
        Player().SetKeys(held);
        Counter().Initialize();
        for (int slot = 0; slot < 3; ++slot) {
            const auto& image = Counter().keys[slot];
            EXPECT_EQ(image.keyImage->gameObject()->activeSelf(), slot < held) << held << " " << slot;
            EXPECT_EQ(image.backKey->gameObject()->activeSelf(), slot < held) << held << " " << slot;
            // Full size straight after Initialize, with no frame run: saved keys do not grow in.
            if (slot < held) EXPECT_EQ(image.keyImage->transform()->localScale(), Engine::Vector3::one);
        }
    }
}

TEST_F(KeyCounter, UnlockingTheLastItemWhileShownHidesTheCounter) {
    Player().SetIsShowKeys(true);
    OwnEverythingBut(false);
    Counter().Initialize();
    ASSERT_TRUE(Shown(Counter().keysRoot));
    Player().UnlockPitchers({Data::Collections()->SequenceUnlockPitchers().back()});
    EXPECT_FALSE(Shown(Counter().keysRoot));
}

TEST_F(KeyCounter, EachSlotHasItsOwnFlightTargetFartherAwayForAFartherKey) {
    auto camera = GameRoots::GameCamera();
    ASSERT_TRUE(camera);
    Player().SetIsShowKeys(true);
    Counter().Initialize();
    rig.Frames(1);
    const Engine::Vector3 eye = camera->transform()->position();
    const Engine::Vector3 near = eye + camera->transform()->forward() * 10.0f;
    const Engine::Vector3 far = eye + camera->transform()->forward() * 30.0f;
    // The slot number goes up to 3 here, while the keys array is indexed from 0 to 2.
    const Engine::Vector3 first = Counter().GetKeyFlightPosition(1, near);
    EXPECT_GT((Counter().GetKeyFlightPosition(3, near) - first).magnitude(), 0.01f);
    // The target follows the key's depth: one 30 units ahead of the camera flies to a point
    // farther from it than one 10 units ahead.
    EXPECT_GT((Counter().GetKeyFlightPosition(1, far) - eye).magnitude(), (first - eye).magnitude());
}

}  // namespace
