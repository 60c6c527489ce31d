// The input-collider switch: follow mode takes the dynamic collider, every other mode the static one.
#include <gtest/gtest.h>

#include <memory>

#include "devtools/ua/UaService.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "gameplay/CoffeeSurfaceInputManager.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;

// Both colliders are plain objects owned by the fixture, so a test can watch their active flags
// without the manager's help.
class InputColliders : public ::testing::Test {
protected:
    void SetUp() override {
        Data::SetPitchers(pitchers);
        Services::SetUa(ua);
    }
    Ref<CoffeeSurfaceInputManager> MakeManager() {
        auto surface = Engine::GameObject::Create("Surface");
        auto manager = surface->AddComponent<CoffeeSurfaceInputManager>();
        // The colliders are assigned after the component is added, so the manager has to take its
        // first state later, on a frame.
        manager->inputColliderStatic = staticCollider;
        manager->inputColliderDynamic = dynamicCollider;
        return manager;
    }
    void SetDefault(PitcherMoveType type) { pitchers->SetMovementParams(type, R"({"x": 0, "y": 0})"); }
    void ExpectFollowCollider(bool follow) {
        // The two flags are checked as opposites: both on or both off fails in either mode.
        EXPECT_EQ(staticCollider->activeSelf(), !follow);
        EXPECT_EQ(dynamicCollider->activeSelf(), follow);
    }

    // Members are built in declaration order, so the content world exists before the objects below
    // are created and outlives them.
    GameplayTests::ContentWorld content;
    Ref<PitchersData> pitchers = Engine::ScriptableObject::CreateInstance<PitchersData>();
    std::shared_ptr<UaService> ua = std::make_shared<UaService>();
    Ref<Engine::GameObject> staticCollider = Engine::GameObject::Create("InputStatic");
    Ref<Engine::GameObject> dynamicCollider = Engine::GameObject::Create("InputDynamic");
};

TEST_F(InputColliders, OnlyFollowMoveTakesTheDynamicCollider) {
    auto manager = MakeManager();
    const struct {
        PitcherMoveType type;
        bool follow;
    } cases[] = {{PitcherMoveType::FollowMove, true}, {PitcherMoveType::FingerMove, false},
                 {PitcherMoveType::TouchMove, false}, {PitcherMoveType::Gestures, false},
                 {PitcherMoveType::None, false},      {PitcherMoveType::FollowMove, true}};
    // One manager runs through all the cases. FollowMove comes first and last, so the switch is
    // also tested on the way back from the static collider.
    for (const auto& c : cases) {
        manager->RefreshCollidersStates(c.type);
        SCOPED_TRACE(Core::EnumName(c.type));
        ExpectFollowCollider(c.follow);
    }
}

TEST_F(InputColliders, BeforeItsFirstFrameItFollowsThePitcherDataDefault) {
    SetDefault(PitcherMoveType::FollowMove);
    MakeManager();
    EXPECT_TRUE(staticCollider->activeSelf());  // as authored until the first frame
    EXPECT_TRUE(dynamicCollider->activeSelf());
    Engine::FrameLoop::Step(0.02f);
    ExpectFollowCollider(true);
}

TEST_F(InputColliders, AUaSettingsUpdateWithoutOverrideGoesBackToTheDefault) {
    SetDefault(PitcherMoveType::FingerMove);
    auto manager = MakeManager();
    Engine::FrameLoop::Step(0.02f);
    // This direct refresh moves the manager away from its default, so the update below has
    // something to undo.
    manager->RefreshCollidersStates(PitcherMoveType::FollowMove);
    ua->OnSettingsUpdated.Raise(*ua);
    ExpectFollowCollider(false);

    // The default is read again at each update; a value cached on the first frame would leave the
    // static collider on.
    SetDefault(PitcherMoveType::FollowMove);
    ua->OnSettingsUpdated.Raise(*ua);
    ExpectFollowCollider(true);
}

TEST_F(InputColliders, WhileDisabledItIgnoresUaUpdates) {
    SetDefault(PitcherMoveType::FingerMove);
    auto manager = MakeManager();
    Engine::FrameLoop::Step(0.02f);
    manager->SetEnabled(false);
    // The default changes while the manager is disabled, so a handler that still listened would
    // show up as a switched collider.
    SetDefault(PitcherMoveType::FollowMove);
    ua->OnSettingsUpdated.Raise(*ua);
    ExpectFollowCollider(false);
    // Disabling has to remove the subscription itself, not just skip the work when the event
    // arrives.
    EXPECT_EQ(ua->OnSettingsUpdated.Count(), 0u);

    // Enabling subscribes again, and the next update picks up the default that changed in the
    // meantime.
    manager->SetEnabled(true);
    ua->OnSettingsUpdated.Raise(*ua);
    ExpectFollowCollider(true);
}

}  // namespace
