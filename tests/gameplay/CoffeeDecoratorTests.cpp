// The decoration phase on the shipped Heart picture: the toppings chosen, the taps that play them, the jar's
// moves, the level's finish after the last, an animated topping's events, and a picture of cinnamon falling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/DecorationObjectAnimation.h"
#include "gameplay/DecorationObjectSprinkle.h"
#include "gameplay/FinalJar.h"
#include "tests/gameplay/CupRig.h"
#include "ui/screens/SprinkleChoiceScreen.h"

namespace {

using GameplayTests::CupRig;
using GameplayTests::DrawTool;
using GameplayTests::LevelOf;

// The frame step that Frames() also adds to the clock, so waits are compared in units of it.
constexpr float kDt = 1.0f / 60.0f;

// Brings a level to its decoration stage and keeps its own clock, so that tests can measure when
// the observation state follows the last topping.
class Decoration : public ::testing::Test {
protected:
    // The level drawn perfectly and moved on to its decoration, where the coffee service makes the decorator.
    void Start(nlohmann::json level, const std::string& unlocked = "[1]") {
        // The unlocked toppings are stored as a JSON list of type numbers, and are written before
        // the level is set up. With "[1]" there is nothing to choose; "[1, 3]" offers Cinnamon and
        // Marshmallows.
        Engine::PlayerPrefs::SetString(PlayerDataService::UnlockedSprinklesKey, unlocked);
        // A regular level beside a bonus one, so that the table has a regular group.
        rig.UseLevels({std::move(level), LevelOf("Tulip", {DrawTool()}, true)});
        rig.PaintPicture();
        // Subscribed before the stage changes, so no later change is missed. The time stored is
        // the clock at the start of the frame that raised the event, because Frames() advances the
        // clock only after the rig's frame.
        rig.manager->OnGameStateChanged.Subscribe([this](GameStateType state) {
            if (state == GameStateType::CoffeeObservation) observations.push_back(clock);
        });
        Services::Level()->NextLevelStage();
        ASSERT_EQ(rig.manager->CurrentGameStateType(), GameStateType::CoffeeDecor);
        decorator = rig.coffee->CoffeeDecorator();
        ASSERT_TRUE(decorator);
    }
    // Runs single frames so that the clock keeps step with the rig. Calling rig.Frames directly
    // would leave the clock behind and spoil the measured delays.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            rig.Frames(1, kDt);
            clock += kDt;
        }
    }
    // A touch that goes down in the next frame and up in the one after (the frames' input closed as the engine's
    // end of frame closes it).
    void Tap() {
        // Closes the input of the frame before, so that the press counts as new. The release needs
        // its own frame, which makes each tap cost 2 frames of clock time.
        Engine::Input::EndFrame();
        Engine::Input::InjectMouseButton(0, true);
        Frames(1);
        Engine::Input::EndFrame();
        Engine::Input::InjectMouseButton(0, false);
        Frames(1);
        Engine::Input::EndFrame();
    }
    // Asks only whether the screen exists; the reference filled in by the call is dropped.
    bool Shown(ScreenType type) const {
        Engine::Ref<BaseScreen> screen;
        return Services::Screen()->IsExistsScreen(type, screen);
    }
    // The first topping as a sprinkle, or an empty reference while none has been made, so tests
    // can check it before use.
    Engine::Ref<DecorationObjectSprinkle> Cinnamon() const {
        return decorator->DecorationObjects().empty()
                   ? Engine::Ref<DecorationObjectSprinkle>()
                   : decorator->DecorationObjects()[0].As<DecorationObjectSprinkle>();
    }
    float JarHeight() const { return decorator->jar->movingObject->localPosition().y; }

    CupRig rig;
    Engine::Ref<CoffeeDecorator> decorator;
    std::vector<float> observations;
    // Moves only in Frames(), so it still reads 0 when Start returns.
    float clock = 0.0f;
};

TEST_F(Decoration, TapsPlayTheToppingOnceTheJarHasArrivedAndTheLevelFinishesAfterIt) {
    Start(LevelOf("Heart", {DrawTool()}, true));
    EXPECT_TRUE(decorator->transform()->parent() == rig.controller->DecoratorPoint());
    ASSERT_EQ(decorator->DecorationObjects().size(), 1u);
    ASSERT_TRUE(Cinnamon());
    // The specks' first collision plane is the drink's surface itself, which is what lets them
    // come to rest on it.
    EXPECT_TRUE(Cinnamon()->decorParticleSystem->collision().GetPlane(0) ==
                rig.controller->CoffeeSurfaceMesh()->transform());
    EXPECT_TRUE(Shown(ScreenType::TextTutorial));
    EXPECT_FALSE(Shown(ScreenType::SprinkleChoice));
    EXPECT_FLOAT_EQ(JarHeight(), FinalJar::HiddenHeight);

    // This tap must be ignored, not remembered: no sequence is running right after it, and the
    // topping starts only with the later tap.
    Tap();  // the jar is still sliding in
    EXPECT_FALSE(Cinnamon()->DecorationSequence().IsActive());
    // With the tap's 2 frames this makes 26, about 0.43 s, by which time the jar is expected at
    // its default height.
    Frames(24);
    ASSERT_TRUE(decorator->IsJarInitialized());
    EXPECT_NEAR(JarHeight(), FinalJar::DefaultHeight, 1e-4f);

    Tap();
    EXPECT_TRUE(Cinnamon()->DecorationSequence().IsActive());
    EXPECT_TRUE(Cinnamon()->decorParticleSystem->isEmitting());
    EXPECT_FALSE(Shown(ScreenType::TextTutorial));
    // Read after the tap's 2 frames, so it lies slightly later than the real start; the 3-frame
    // tolerance on the sprinkling time covers that.
    const float started = clock;
    Frames(40);
    EXPECT_NEAR(JarHeight(), FinalJar::DecoratingtHeight, 1e-3f);
    EXPECT_TRUE(Cinnamon()->IsVibrating());

    // A tap while it falls only repeats the haptic spacing and the sound.
    const auto running = Cinnamon()->DecorationSequence().Core();
    // The sequence's core must stay the same, so a second tap neither restarts the topping nor
    // adds another.
    Tap();
    EXPECT_EQ(Cinnamon()->DecorationSequence().Core(), running);

    // The limit of 300 frames (5 s) ends the loop if the topping never completes; the duration
    // check below then fails instead of the test hanging.
    for (int i = 0; i < 300 && !decorator->IsDecorationCompleted(); ++i) Frames(1);
    const float completed = clock;
    EXPECT_NEAR(completed - started, Data::Sprinkle()->SprinklingTime(), 3.0f * kDt);
    EXPECT_FALSE(decorator->jar->IsActive());
    // Tapping here must not cause a second finish. The tap and the wait take 62 frames, a little
    // over 1 s, and exactly one observation may be recorded in that time.
    Tap();  // after the last topping: nothing
    Frames(60);
    ASSERT_EQ(observations.size(), 1u);
    EXPECT_NEAR(observations[0] - completed, CoffeeDecorator::FinishDelayAfterParticles, 3.0f * kDt);
    EXPECT_FALSE(decorator->jar->movingObject->gameObject()->activeSelf());
    EXPECT_FALSE(Cinnamon()->decorParticleSystem->isEmitting());
}

// With several toppings unlocked the choice screen comes first and no topping exists until one is
// picked.
TEST_F(Decoration, WithOneUnlockedToppingNoChoiceIsOfferedAndWithMoreThePickedOneStartsAtOnce) {
    Start(LevelOf("Heart", {DrawTool()}, true), "[1, 3]");
    EXPECT_TRUE(decorator->IsFastStart());
    ASSERT_TRUE(Shown(ScreenType::SprinkleChoice));
    auto choice = Services::Screen()->GetActiveScreen<SprinkleChoiceScreen>(ScreenType::SprinkleChoice);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Variants(), (std::vector<SprinkleType>{SprinkleType::Cinnamon, SprinkleType::Marshmallows}));
    EXPECT_TRUE(decorator->DecorationObjects().empty());
    // No frame runs between the choice and the checks, so the topping is made, started and the
    // screen closed within this call.
    choice->Choose(SprinkleType::Cinnamon);
    ASSERT_EQ(decorator->DecorationObjects().size(), 1u);
    EXPECT_TRUE(Cinnamon()->DecorationSequence().IsActive());  // started without a tap
    EXPECT_FALSE(Shown(ScreenType::SprinkleChoice));
    EXPECT_FALSE(Shown(ScreenType::TextTutorial));
}

TEST_F(Decoration, ALevelWithoutAToppingSendsTheJarAwayAndFinishesAsAfterAnAnimatedOne) {
    Start(LevelOf("Heart", {DrawTool()}, true, SprinkleType::None, true));
    EXPECT_TRUE(decorator->DecorationObjects().empty());
    // Already complete before any frame has run: with no topping to play, the finish delay starts
    // at once.
    EXPECT_TRUE(decorator->IsDecorationCompleted());
    EXPECT_FALSE(decorator->jar->IsActive());
    Tap();
    Frames(30);
    ASSERT_EQ(observations.size(), 1u);
    // The clock was 0 when the decoration completed, so the recorded time is itself the delay and
    // nothing is subtracted. The delay is FinishDelay here, not the one that follows falling
    // particles.
    EXPECT_NEAR(observations[0], CoffeeDecorator::FinishDelay, 3.0f * kDt);
}

// Repeats the steps of Start by hand, because the exception leaves NextLevelStage and has to be
// caught right around that call.
TEST_F(Decoration, AToppingWithoutDataIsRefused) {
    auto level = LevelOf("Heart", {DrawTool()}, true, SprinkleType::Spiders, true);
    Engine::PlayerPrefs::SetString(PlayerDataService::UnlockedSprinklesKey, "[1]");
    rig.UseLevels({level, LevelOf("Tulip", {DrawTool()}, true)});
    rig.PaintPicture();
    try {
        Services::Level()->NextLevelStage();  // the decoration stage makes the decorator
        // Reached only when nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "a topping without data was made";
    } catch (const Core::Exception& error) {
        EXPECT_EQ(error.Message(), "No sprinkle with such type");
    }
}

TEST_F(Decoration, TheFinishFreezesTheSpecksAndLetsThemSettleWithoutNewOnes) {
    Start(LevelOf("Heart", {DrawTool()}, true));
    // 30 frames (0.5 s) let the jar arrive, since a tap before that starts nothing.
    Frames(30);
    Tap();
    Frames(30);
    auto specks = Cinnamon()->decorParticleSystem;
    decorator->FreezeEffect(true);
    EXPECT_TRUE(specks->isPaused());
    // Counted once paused, as the reference for both halves: the count must hold while frozen and
    // also after the specks are released.
    const int alive = specks->particleCount();
    Frames(10);
    EXPECT_EQ(specks->particleCount(), alive);
    // Releasing lets the specks move but must not resume emission. The equal count also relies on
    // no speck expiring in the next 10 frames (about 0.17 s).
    decorator->FreezeEffect(false);
    EXPECT_FALSE(specks->isPaused());
    Frames(10);
    EXPECT_EQ(specks->particleCount(), alive);  // the live ones go on; none are added
}

// Runs the jar alone, without a cup or decorator, and moves its tweens by calling the tween
// manager directly.
TEST(FinalJarMoves, PressAndReleaseAfterLeavingDoNothing) {
    GameplayTests::ContentWorld content;
    auto root = Engine::GameObject::Create("Jar");
    auto jar = root->AddComponent<FinalJar>();
    jar->movingObject = Engine::GameObject::Create("Moving")->transform();
    // x and z get distinct values so that the later position check shows the moves change the
    // height alone.
    jar->movingObject->SetLocalPosition(Engine::Vector3(1.0f, 7.0f, 2.0f));
    bool arrived = false;
    jar->Init([&arrived] { arrived = true; });
    EXPECT_FLOAT_EQ(jar->movingObject->localPosition().y, FinalJar::HiddenHeight);
    // A single 0.5 s step carries the jar all the way in and runs the arrival callback.
    Engine::TweenManager::Update(0.5f, 0.5f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(jar->movingObject->localPosition(), Engine::Vector3(1.0f, FinalJar::DefaultHeight, 2.0f));
    int pressed = 0;
    jar->Press([&pressed] { ++pressed; });
    Engine::TweenManager::Update(1.0f, 1.0f);
    EXPECT_EQ(pressed, 1);
    jar->GetOut();
    EXPECT_FALSE(jar->IsActive());
    // The leaving tween is remembered, because a press or release that took effect would replace
    // it and the jar would not finish going out.
    const auto leaving = jar->CurrentMoveTween().Core();
    jar->Press([&pressed] { ++pressed; });
    jar->Release();
    EXPECT_EQ(jar->CurrentMoveTween().Core(), leaving);
    Engine::TweenManager::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(jar->movingObject->localPosition().y, FinalJar::HiddenHeight);
    EXPECT_FALSE(jar->movingObject->gameObject()->activeSelf());
    // Still 1 after every tween has ended, so the callback of the refused press was dropped and
    // not merely delayed.
    EXPECT_EQ(pressed, 1);
}

// An animated topping: its trigger plays a clip that knocks at 0.2 s and completes at 0.5 s.
Engine::Ref<Engine::GameObject> AnimatedTopping() {
    using Engine::AnimatorConditionMode;
    using Engine::AnimatorControllerParameterType;
    auto root = Engine::GameObject::Create("Topping_Star");
    auto topping = root->AddComponent<DecorationObjectAnimation>();
    auto animator = root->AddComponent<Engine::Animator>();
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->AddEvent(Engine::AnimationEvent(0.2f, "ObjectHit"));
    clip->AddEvent(Engine::AnimationEvent(0.5f, "DecorationComplete"));
    // The clip runs to 0.6 s so that the completing event at 0.5 s falls inside it.
    clip->SetLength(0.6f);
    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    controller->AddParameter("AnimationStart", AnimatorControllerParameterType::Trigger);
    // Wait has no clip, so nothing plays and no event fires until the trigger moves the animator
    // to Drop.
    controller->AddState("Wait");
    controller->AddState("Drop", clip);
    controller->AddTransition("Wait", "Drop").AddCondition(AnimatorConditionMode::If, "AnimationStart");
    animator->SetRuntimeAnimatorController(controller);
    // The component's animator field is filled by hand here, since the topping is built in code.
    topping->animator = animator;
    return root;
}

TEST_F(Decoration, AnAnimatedToppingSitsOnItsRootAndCompletesOnItsLastEvent) {
    // The template and the data are both in place before Start, because entering the decoration
    // stage already makes the topping.
    Engine::Resources::RegisterTemplate("Templates/Sprinkles/Sprinkle_Stars", &AnimatedTopping);
    auto toppings = Engine::ScriptableObject::CreateInstance<SprinkleData>();
    // The two entries share one template and action type and differ only in isStatic, so the
    // different parents checked below come from that flag.
    SprinkleData::FromJson(*toppings, nlohmann::json::parse(R"({"sprinkles": {
        "Stars": {"path": "Templates/Sprinkles/Sprinkle_Stars", "sprinkleActionType": "Animated", "isStatic": false},
        "Berries": {"path": "Templates/Sprinkles/Sprinkle_Stars", "sprinkleActionType": "Animated", "isStatic": true}},
        "sprinklingTime": 2.0})"));
    Data::SetSprinkle(toppings);
    Start(LevelOf("Heart", {DrawTool()}, true, SprinkleType::Stars, true));
    ASSERT_EQ(decorator->DecorationObjects().size(), 1u);
    auto star = decorator->DecorationObjects()[0];
    EXPECT_TRUE(star->transform()->parent() == rig.controller->CoffeeSurfaceMesh()->DynamicDecorationObjectRoot());
    star->SetTargetObject(rig.controller->CoffeeSurfaceMesh(), rig.controller->DecoratorPoint(), rig.cup);
    EXPECT_EQ(star->SprinkleActionType(), SprinkleData::SprinkleActionType::Animated);
    Frames(30);
    Tap();
    // 40 frames (about 0.67 s) go past the completing event at 0.5 s.
    Frames(40);
    ASSERT_TRUE(decorator->IsDecorationCompleted());
    // Read some frames after the event, so it is later than the true completion. That is why only
    // an upper bound is checked on the delay.
    const float completed = clock;
    Frames(40);
    ASSERT_EQ(observations.size(), 1u);
    EXPECT_LT(observations[0] - completed, CoffeeDecorator::FinishDelay + 3.0f * kDt);

    // A static topping sits on the cup.
    auto berries =
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Templates/Sprinkles/Sprinkle_Stars"))
            ->GetComponent<DecorationObjectAnimation>();
    // Made and initialized directly, without the decorator, since this part only concerns where a
    // static topping is attached.
    berries->Initialize(Data::Sprinkle()->GetSprinkleInfoByType(SprinkleType::Berries), {});
    berries->SetTargetObject(rig.controller->CoffeeSurfaceMesh(), rig.controller->DecoratorPoint(), rig.cup);
    EXPECT_TRUE(berries->transform()->parent() == rig.cup->StaticDecorationObjectRoot());
}

TEST_F(Decoration, CinnamonFallsOntoTheHeart) {
    Start(LevelOf("Heart", {DrawTool()}, true));
    Frames(30);
    Tap();
    GameplayTests::ContactSheet sheet(3, 512);
    // Copies the current game view into a tile and adds it to the sheet. It is called three times:
    // while the cinnamon falls, later in the fall, and after it has completed.
    auto addView = [&] {
        auto view = rig.GameView();
        auto tile = Engine::Object::Create<Engine::RenderTexture>(512, 512, 0);
        auto bytes = tile->colorBuffer();
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                const Engine::Color32 c(view->GetPixel(x, y));
                // Rows of 512 pixels with 4 bytes each: the pixel at x = 2, y = 1 starts at byte
                // (512 + 2) * 4 = 2056.
                uint8_t* p = &bytes[(static_cast<size_t>(y) * 512 + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                // Alpha is forced to opaque, so transparency left in the view cannot show in the
                // picture.
                p[3] = 255;
            }
        }
        sheet.Add(*tile);
    };
    Frames(40);
    addView();
    Frames(60);
    addView();
    for (int i = 0; i < 300 && !decorator->IsDecorationCompleted(); ++i) Frames(1);
    // 20 more frames give the last specks time to come down before the final view and the checks.
    Frames(20);
    addView();
    // Specks lie on the drink: none has fallen through its surface.
    std::vector<Engine::Particle> specks;
    auto system = Cinnamon()->decorParticleSystem;
    // Requires a real number of specks first: with an empty list the loop would check nothing.
    ASSERT_GT(system->GetParticles(specks), 50);
    const float surface = rig.controller->CoffeeSurfaceMesh()->transform()->position().y;
    int resting = 0;
    for (const auto& speck : specks) {
        // Particle positions are taken through the system's transform to world space, where the
        // surface height is measured.
        const float y = system->transform()->TransformPoint(speck.position).y;
        EXPECT_GE(y, surface - 1e-3f);
        // Adds 1 for each speck within 0.05 of the surface. The bound is looser than the one
        // above, which only allows rounding below the surface.
        resting += std::abs(y - surface) < 0.05f;
    }
    // More than half must be resting, not all, so a few specks may still be in the air. With 101
    // specks the halved count is 50 and at least 51 are needed.
    EXPECT_GT(resting, static_cast<int>(specks.size()) / 2);
    EXPECT_TRUE(sheet.Write(CupRig::PngFolder() / "cinnamon_on_heart.png"));
}

}  // namespace
