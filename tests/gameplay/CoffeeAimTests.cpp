// The aim marker's state under the spout: the pour help, the mask under the marker, the stream's contact and the
// pitcher's pour decide between none, pin, cross and circle; the cross throbs while the pitcher is held back.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/LiquidData.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using Engine::Vector2;
using GameplayTests::PitcherRig;

// A pitcher whose pour and restriction the test sets.
class StillPitcher : public IPitcher {
public:
    ::PitcherType PitcherType() const override { return ::PitcherType::Default; }
    bool IsPouring() const override { return pouring; }
    bool IsPouringRestricted() const override { return restricted; }
    // The remaining overrides do nothing, so a state change or a frame run by the rig cannot alter
    // the two flags; the marker sees what the test last wrote.
    void Initialize(::PitcherType, const Engine::Ref<CoffeeSurfaceController>&) override {}
    void ResetPosition() override {}
    void RefreshMovementType() override {}
    void UpdatePitcherControllerState(GameStateType) override {}
    void ChangeLiquidType(LiquidType, bool) override {}
    void SetAnimation(PitcherAnimationType, std::function<void()>, std::function<void()>) override {}
    void SetPitcherVisibility(bool) override {}
    void DestroyPitcher() override {}

    // Both start false, so a test that leaves them alone runs with a pitcher that neither pours
    // nor is held back.
    bool pouring = false;
    bool restricted = false;
};

// Puts one marker over a loaded picture in the drawing state. Tests change the pour help and the
// pitcher's flags, then run a frame and read the state.
class Aims : public ::testing::Test {
protected:
    Aims() {
        rig.LoadPicture();
        rig.aim = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeAim, rig.cup->PitcherSpawnPoint())
                      ->GetComponent<CoffeeAim>();
        // The reference is made from a weak_ptr to the fixture's own pitcher. That member is
        // already built here, since its initializer runs before the constructor's body.
        rig.aim->Initialize(rig.controller, PitcherRef(std::weak_ptr<IPitcher>(pitcher)));
        // Entered last, once the marker has its controller and pitcher, so every test begins in
        // CoffeeDraw.
        rig.State(GameStateType::CoffeeDraw);
    }

    // One frame with the marker over uv and, when contact, the stream landing there.
    CoffeeAim::State FrameAt(Vector2 uv, bool contact) {
        // The position comes from the same uv that the contact reports, so the mask under the
        // marker and the stream's landing point agree. It is set before the frame that evaluates
        // it.
        rig.aim->SetPosition(rig.controller->CalcPositionFromSurfaceUV(uv));
        rig.Frame(contact ? std::optional<Vector2>(uv) : std::nullopt);
        return rig.aim->CurrentState();
    }
    // Walks up the middle column from v = 0.3 in steps of 0.01 and returns the first point in the
    // current mask, so tests need not know the picture's shape. The centre is the fallback when
    // the scan finds none.
    Vector2 Inside() const {
        for (float v = 0.3f; v < 0.8f; v += 0.01f) {
            if (rig.controller->CalcIsInCurrentMask(Vector2(0.5f, v))) return Vector2(0.5f, v);
        }
        return Vector2(0.5f, 0.5f);
    }

    PitcherRig rig;
    std::shared_ptr<StillPitcher> pitcher = std::make_shared<StillPitcher>();
};

// Uses a second marker that has not had Initialize called, so the parts are seen as the template
// and component leave them.
TEST_F(Aims, ANewMarkerStartsWithEveryPartOff) {
    auto fresh = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeAim)->GetComponent<CoffeeAim>();
    EXPECT_EQ(fresh->CurrentState(), CoffeeAim::State::None);
    EXPECT_FALSE(fresh->movePoint->gameObject()->activeSelf());
    EXPECT_FALSE(fresh->pinObj.gameObj->activeSelf());
    EXPECT_FALSE(fresh->crossObj.gameObj->activeSelf());
    EXPECT_FALSE(fresh->circleObj.gameObj->activeSelf());
}

// One marker goes through all the rows in order, so each row also checks that the parts shown by
// the row before are switched off, as when the circle gives way to the cross.
TEST_F(Aims, StatesByPourHelpMaskContactAndPour) {
    struct Case {
        const char* name;
        PourHelpType help;
        bool inside;
        bool contact;
        bool pouring;
        bool restricted;
        CoffeeAim::State state;
        bool feedback;
    };
    using S = CoffeeAim::State;
    // The first row has no pour help and an outside point yet expects the pin, so the mask counts
    // only once a help type is set. The last two rows differ in the help type and in restricted,
    // and only the held-back one expects feedback.
    const Case cases[] = {
        {"no help, no contact: pin whatever the mask", PourHelpType::None, false, false, false, false, S::Pin, false},
        {"no help, contact: off", PourHelpType::None, true, true, true, false, S::None, false},
        {"inside, no contact: pin", PourHelpType::ShowOutOfMask, true, false, false, false, S::Pin, false},
        {"inside, contact: off", PourHelpType::ShowOutOfMask, true, true, true, false, S::None, false},
        {"outside, pouring: circle", PourHelpType::ShowOutOfMask, false, false, true, false, S::Circle, false},
        {"outside, not pouring: cross", PourHelpType::RestrictPourOutOfMask, false, false, false, false, S::Cross,
         false},
        {"outside, held back: throbbing cross", PourHelpType::RestrictStartOutOfMask, false, false, false, true,
         S::Cross, true},
    };
    for (const Case& c : cases) {
        Data::Pitchers()->SetPourHelp(c.help);
        pitcher->pouring = c.pouring;
        pitcher->restricted = c.restricted;
        // The outside point lies near the left edge at mid height, away from the middle column
        // that Inside() searches.
        const Vector2 uv = c.inside ? Inside() : Vector2(0.12f, 0.5f);
        EXPECT_EQ(FrameAt(uv, c.contact), c.state) << c.name;
        EXPECT_EQ(rig.aim->HasCrossFeedback(), c.feedback) << c.name;
        // The common parent is on for every state but None, and at most one of the three parts
        // below it is on at a time.
        EXPECT_EQ(rig.aim->movePoint->gameObject()->activeSelf(), c.state != S::None) << c.name;
        EXPECT_EQ(rig.aim->pinObj.gameObj->activeSelf(), c.state == S::Pin) << c.name;
        EXPECT_EQ(rig.aim->crossObj.gameObj->activeSelf(), c.state == S::Cross) << c.name;
        EXPECT_EQ(rig.aim->circleObj.gameObj->activeSelf(), c.state == S::Circle) << c.name;
    }
}

TEST_F(Aims, HiddenOrOutsideTheDrawingTheMarkerIsOff) {
    // Without pour help and without contact the marker is a pin, so the two None results below can
    // only come from the visibility and the game state.
    Data::Pitchers()->SetPourHelp(PourHelpType::None);
    EXPECT_EQ(FrameAt(Inside(), false), CoffeeAim::State::Pin);
    rig.aim->SetVisible(false);
    EXPECT_EQ(FrameAt(Inside(), false), CoffeeAim::State::None);
    // Shown again before the twist, otherwise the hidden flag would still explain the None that
    // follows.
    rig.aim->SetVisible(true);
    rig.AllowTwist();
    rig.State(GameStateType::CoffeeTwist);
    EXPECT_EQ(FrameAt(Inside(), false), CoffeeAim::State::None);
}

TEST_F(Aims, ThePinShowsTheCurrentLiquidsAimPicture) {
    Data::Pitchers()->SetPourHelp(PourHelpType::None);
    // Two liquids on the same marker, so the picture has to be replaced and not merely set once.
    for (LiquidType liquid : {LiquidType::Milk, LiquidType::Coffee}) {
        rig.coffee->SetCurrentLiquidType(liquid);
        FrameAt(Inside(), false);
        const auto picture = Data::Liquid()->GetLiquidInfoByType(liquid)->AimTexture();
        // Without this check a missing picture on both sides would compare equal and pass.
        ASSERT_TRUE(picture) << Core::EnumName(liquid);
        EXPECT_TRUE(rig.aim->pinObj.material->GetTexture("_MainTex") == picture) << Core::EnumName(liquid);
    }
}

// Follows the throb by frame count at 60 frames a second: 18 frames reach the top at 0.3 s, and 18
// more return to the resting size at 0.6 s. FrameAt adds a frame of its own, which the tolerances
// absorb.
TEST_F(Aims, TheCrossFeedbackThrobsToOnePointThreeAndRestsAtItsSizeWhenOff) {
    Data::Pitchers()->SetPourHelp(PourHelpType::RestrictStartOutOfMask);
    pitcher->restricted = true;
    FrameAt(Vector2(0.12f, 0.5f), false);
    rig.Frames(18);  // 0.3 s: the top of the first throb
    EXPECT_NEAR(rig.aim->crossObj.animPoint->localScale().x, 1.3f, 0.02f);
    rig.Frames(18);
    EXPECT_NEAR(rig.aim->crossObj.animPoint->localScale().x, 1.0f, 0.05f);
    // Another 9 frames (0.15 s) stop the throb partway up. The exact comparison with one below
    // then shows that switching off resets the scale, and not that the throb happened to be at
    // rest.
    rig.Frames(9);
    pitcher->restricted = false;
    FrameAt(Vector2(0.12f, 0.5f), false);
    EXPECT_FALSE(rig.aim->HasCrossFeedback());
    EXPECT_EQ(rig.aim->crossObj.animPoint->localScale(), Engine::Vector3::one);
}

}  // namespace
