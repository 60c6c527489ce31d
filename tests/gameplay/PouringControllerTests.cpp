// The earlier pitcher: swipes on release, the tilt and pour into its stream, the drag kept over the drink, and
// the pen of the twist with the re-centring on the way back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/MilkCup.h"
#include "gameplay/PouringController.h"
#include "gameplay/Stream.h"
#include "tests/gameplay/EarlierPipelineRig.h"

namespace {

using Engine::Vector3;

// Builds a pitcher by hand in a small scene and drives it with injected mouse input, one frame at
// a time. Press and Release set the pointer and the button and then run a frame, so the controller
// meets a touch-down and a lift in separate frames. The tests read the outcome from the
// controller's timer, swipe event and transforms, and from the aim, pen and stream wired to it.
// The twist is switched on the rig's coffee controller, not on the pitcher. Input is global, so it
// is reset around each test.
class Pourers : public ::testing::Test {
protected:
    Pourers() {
        Engine::Input::Reset();
        rig.Frame();
        auto root = Engine::GameObject::Create("Pitcher");
        // The root stays inactive until the fields below are filled, so the controller first
        // becomes active with its cup, stream, aim and pen in place.
        root->SetActive(false);
        root->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
        pitcher = root->AddComponent<PouringController>();
        auto rotation = Engine::GameObject::Create("Rotation");
        rotation->transform()->SetParent(root->transform(), false);
        auto model = Engine::GameObject::Create("Model");
        model->transform()->SetParent(rotation->transform(), false);
        cup = model->AddComponent<MilkCup>();
        auto spout = Engine::GameObject::Create("Spout");
        spout->transform()->SetParent(model->transform(), false);
        // Off the pivot by 0.2, so turning the rotation point about x moves the pouring point as
        // well.
        spout->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.2f));
        cup->PouringPoint = spout->transform();
        cup->PouringVisualRoot = spout->transform();
        auto streamObject = Engine::GameObject::Create("Stream");
        stream = streamObject->AddComponent<Stream>();
        stream->_coffee = rig.controller;
        pen = Engine::GameObject::Create("Pen");
        pen->transform()->SetParent(root->transform(), false);
        aim = Engine::GameObject::Create("Aim");

        pitcher->_coffeeEffect = rig.controller;
        pitcher->_cupModel = cup;
        pitcher->_cupRotationPoint = rotation->transform();
        pitcher->_stream = stream;
        pitcher->_aim = aim;
        pitcher->_pen = pen;
        pitcher->isCanMove = true;
        root->SetActive(true);
    }
    // The drag test ends with the button still down; without this reset the next user of Input
    // would start in the middle of a hold.
    ~Pourers() override { Engine::Input::Reset(); }

    void Press(Engine::Vector3 at) {
        Engine::Input::InjectMousePosition(at);
        Engine::Input::InjectMouseButton(0, true);
        rig.Frame();
    }
    void Release(Engine::Vector3 at) {
        Engine::Input::InjectMousePosition(at);
        Engine::Input::InjectMouseButton(0, false);
        rig.Frame();
    }
    // The angle is read in degrees from 0 to 360, so a tilt of -45 shows as 315 and one of -85 as
    // 275.
    float Tilt() const { return pitcher->_cupRotationPoint->localEulerAngles().x; }

    GameplayTests::EarlierPipelineRig rig;
    Engine::Ref<PouringController> pitcher;
    Engine::Ref<MilkCup> cup;
    Engine::Ref<Stream> stream;
    Engine::Ref<Engine::GameObject> pen;
    Engine::Ref<Engine::GameObject> aim;
};

}  // namespace

TEST_F(Pourers, OnlyAReleaseFartherThanAHundredPixelsFromTheTouchDownIsASwipe) {
    struct Case {
        float distance;
        bool swipe;
    };
    // The limit is strict: 60 and exactly 100 pixels raise no event, 150 raises one that carries
    // the length 150.
    for (const Case& c : {Case{60.0f, false}, Case{100.0f, false}, Case{150.0f, true}}) {
        std::vector<float> swipes;
        auto token = pitcher->Swipe.Subscribe([&](float length) { swipes.push_back(length); });
        Press(Vector3(200.0f, 200.0f, 0.0f));
        Release(Vector3(200.0f, 200.0f + c.distance, 0.0f));
        // The handler refers to this round's vector, so it has to go before that vector does.
        pitcher->Swipe.Unsubscribe(token);
        ASSERT_EQ(swipes.size(), c.swipe ? 1u : 0u) << c.distance;
        if (c.swipe) EXPECT_FLOAT_EQ(swipes[0], c.distance);
    }
}

TEST_F(Pourers, HoldingTiltsFromRestToThePourAngleAndThenPoursIntoTheStream) {
    EXPECT_NEAR(Tilt(), 315.0f, 1e-3f);
    Press(Vector3(200.0f, 200.0f, 0.0f));
    // Press has already run one frame of the hold. The cap of 35 ends the loop if the timer never
    // fills, and the next check then reports it.
    for (int frame = 0; frame < 35 && pitcher->SlopeTimer() < pitcher->_slopeTime; ++frame) rig.Frame();
    EXPECT_FLOAT_EQ(pitcher->SlopeTimer(), pitcher->_slopeTime);
    EXPECT_NEAR(Tilt(), 275.0f, 1e-3f);
    EXPECT_FALSE(aim->activeSelf());
    EXPECT_FALSE(stream->Streams().front().empty());
    Release(Vector3(200.0f, 200.0f, 0.0f));
    EXPECT_TRUE(aim->activeSelf());
    // One frame after the lift the timer is already running back, which is what returns the
    // pitcher to rest.
    EXPECT_LT(pitcher->SlopeTimer(), pitcher->_slopeTime);
}

TEST_F(Pourers, TheTwistTurnsThePitcherIntoThePenAndBackFromItThePitcherIsRecentred) {
    // Off centre in x and z, so that the re-centring below has something to undo.
    pitcher->transform()->SetLocalPosition(Vector3(0.3f, 3.0f, -0.2f));
    rig.controller->SetTwisting();
    EXPECT_FALSE(pitcher->_cupRotationPoint->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(pen->transform()->localPosition().y, pitcher->penDrowHeight);
    EXPECT_FALSE(aim->activeSelf());
    EXPECT_EQ(pitcher->transform()->localPosition(), Vector3(0.3f, 3.0f, -0.2f));

    // The same call toggles the twist off. Only x and z go back to 0; the height of 3 is kept.
    rig.controller->SetTwisting();
    EXPECT_TRUE(pitcher->_cupRotationPoint->gameObject()->activeSelf());
    EXPECT_EQ(pitcher->transform()->localPosition(), Vector3(0.0f, 3.0f, 0.0f));
}

TEST_F(Pourers, ADragMovesThePitcherByThePointersStepOnTheInputLayerButNeverTakesTheSpoutOffTheDrink) {
    auto plane = Engine::GameObject::Create("InputPlane");
    plane->SetLayer(Engine::LayerMask::NameToLayer("Input"));
    plane->transform()->SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    // The slab is 0.02 thick around y = 2, so rays from above land on its top face at y = 2.01.
    plane->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(40.0f, 0.02f, 40.0f));
    const auto onPlane = [&](Vector3 screen) {
        Engine::RaycastHit hit;
        // The lambda returns a value, so a fatal ASSERT, which needs a void function, cannot be
        // used here.
        EXPECT_TRUE(Engine::Physics::Raycast(rig.controller->Camera->ScreenPointToRay(screen), hit,
                                             Engine::Mathf::Infinity, 1 << plane->layer()));
        return hit.point;
    };
    const Vector3 centre(Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f, 0.0f);
    const Vector3 near = centre + Vector3(20.0f, 0.0f, 0.0f);
    Press(centre);
    // Read after the press, so the step measured below holds only what the 20 pixel drag added.
    const Vector3 start = pitcher->transform()->localPosition();
    Engine::Input::InjectMousePosition(near);
    rig.Frame();
    const Vector3 moved = pitcher->transform()->localPosition();
    const Vector3 step = onPlane(near) - onPlane(centre);
    // Guards the next check: with a step of almost nothing, a pitcher that never moved would pass
    // it too.
    EXPECT_GT(step.magnitude(), 0.01f);
    EXPECT_NEAR((moved - start - step).magnitude(), 0.0f, 1e-4f);

    Engine::Input::InjectMousePosition(near + Vector3(Engine::Screen::width() * 0.45f, 0.0f, 0.0f));  // far off the cup
    rig.Frame();
    // The step that would leave the drink is dropped whole, not shortened to the rim: the position
    // is exactly the earlier one.
    EXPECT_EQ(pitcher->transform()->localPosition(), moved);
    EXPECT_NEAR(Tilt(), pitcher->_cupRotationPoint->localEulerAngles().x, 1e-6f);
}
