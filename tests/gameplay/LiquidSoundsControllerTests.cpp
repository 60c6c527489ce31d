// A liquid's pouring sounds: the start sound then the loop while a stroke lasts, pauses between strokes, the hand-off
// on a liquid change, sound off, and the end of the component.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "game/audio/SoundService.h"
#include "game/flow/Paths.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/LiquidSoundsController.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;

// A sixteenth of a second: frame times add up exactly.
constexpr float Frame = 0.0625f;

// At 1000 samples a second in one channel, the sample count equals the length in milliseconds: 500
// samples last 0.5 s.
Ref<SoundConfig> Config(int milliseconds, bool loop) {
    auto config = Engine::ScriptableObject::CreateInstance<SoundConfig>();
    config->Initialize(Engine::AudioClip::Create("clip", milliseconds, 1, 1000));
    config->loop = loop;
    return config;
}

// Runs a call inside the next frame's update, after the sounds manager's, as the surface controller does.
class FrameCall : public Engine::SceneComponent {
public:
    // Holds at most one pending call; setting it again before the next update replaces the earlier
    // one.
    std::function<void()> next;

protected:
    void Update() override {
        if (!next) return;
        // The slot is emptied before the call runs, so the call happens once and may itself queue
        // another. The explicit null is needed because a moved-from function is left in an
        // unspecified state.
        auto call = std::move(next);
        next = nullptr;
        call();
    }
};

// The fixture builds the sound manager, the liquid data and the services in memory, and drives
// time by hand in fixed frames. No coffee service is set, so the controller starts without a
// liquid and each test picks one.
class LiquidSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The content world resets the tween manager when it is constructed, so it is attached to
        // the frame loop here, before any frame runs.
        Engine::TweenManager::AttachToFrameLoop();
        Engine::Resources::RegisterTemplate("Templates/Sounds/Player", [] {
            auto object = Engine::GameObject::Create("Player");
            object->AddComponent<Engine::AudioSource>();
            object->AddComponent<AudioSourceWrapper>();
            return object;
        });
        // This template loads the player template while it is being built, so the player must be
        // registered by the time the manager is first created.
        Engine::Resources::RegisterTemplate(std::string(Paths::Sounds::SoundsManager), [] {
            auto object = Engine::GameObject::Create("SoundsManager");
            auto manager = object->AddComponent<SoundsManager>();
            // The four lengths all differ, so a target length read from the wrong sound would show
            // up in the checks.
            manager->soundConfigs = {{"pour_start", Config(500, false)},
                                     {"pour_loop", Config(1000, true)},
                                     {"milk_start", Config(250, false)},
                                     {"milk_loop", Config(2000, true)}};
            manager->audioSourceWrapperTemplate = Engine::Resources::Load<Engine::GameObject>("Templates/Sounds/Player")
                                                      ->GetComponent<AudioSourceWrapper>();
            manager->maxSoundsCount = 10;
            return object;
        });
        liquids = Engine::ScriptableObject::CreateInstance<LiquidData>();
        LiquidData::FromJson(*liquids, nlohmann::json::parse(R"({"liquidsInfos": {
            "Coffee": {"soundKey": "pour_start", "loopSoundKey": "pour_loop"},
            "Milk": {"soundKey": "milk_start", "loopSoundKey": "milk_loop"}}})"));
        Data::SetLiquid(liquids);
        // The sound service and the liquid data have to be in place before a controller loads a
        // liquid, since it takes its sounds from both.
        Services::SetSound(std::make_shared<SoundService>(playerData));
        sounds = Engine::GameObject::Create("Surface")->AddComponent<LiquidSoundsController>();
        caller = Engine::GameObject::Create("Caller")->AddComponent<FrameCall>();
    }

    // One frame whose update makes the call.
    void InFrame(std::function<void()> call) {
        // Queues the call and runs exactly one frame, so every use moves time on by 0.0625 s.
        caller->next = std::move(call);
        Engine::FrameLoop::Step(Frame);
    }
    // One call opens the stroke, which then lasts over any number of plain frames until EndStroke.
    void Stroke() {
        InFrame([this] { sounds->PlaySound(); });
    }
    void EndStroke() {
        InFrame([this] { sounds->PauseSound(); });
    }
    static void Frames(int count) { Engine::FrameLoop::StepFrames(count, Frame); }

    GameplayTests::ContentWorld content;
    PlayerDataService playerData;
    Ref<LiquidData> liquids;
    Ref<LiquidSoundsController> sounds;
    Ref<FrameCall> caller;
};

// Loading prepares both sounds without playing either. The target length is that of the start
// sound, 500 ms or 0.5 s, and decides when the loop takes over.
TEST_F(LiquidSounds, ALiquidsSoundsLoadPausedWithTheStartSoundCurrent) {
    EXPECT_FALSE(sounds->CurrentSound());  // no coffee service at creation: no liquid yet
    sounds->SwitchLiquidType(LiquidType::Coffee);
    ASSERT_TRUE(sounds->StartSound());
    ASSERT_TRUE(sounds->LoopSound());
    EXPECT_EQ(sounds->StartSound()->Key(), "pour_start");
    EXPECT_EQ(sounds->LoopSound()->Key(), "pour_loop");
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());
    EXPECT_FALSE(sounds->StartSound()->IsPlaying());
    EXPECT_FALSE(sounds->LoopSound()->IsPlaying());
    EXPECT_FLOAT_EQ(sounds->TargetLength(), 0.5f);
    EXPECT_FALSE(sounds->IsPlaying());
}

TEST_F(LiquidSounds, AtCreationItLoadsTheCoffeeServicesCurrentLiquid) {
    UaService ua;
    PlayerDataService player;
    CafeService cafe;
    auto coffee = std::make_shared<CoffeeService>(ua, player, cafe);
    // The liquid is chosen before the component is added, because the controller reads it at
    // creation.
    coffee->SetCurrentLiquidType(LiquidType::Milk);
    Services::SetCoffee(coffee);
    auto created = Engine::GameObject::Create("Cup")->AddComponent<LiquidSoundsController>();
    ASSERT_TRUE(created->StartSound());
    EXPECT_EQ(created->StartSound()->Key(), "milk_start");
    EXPECT_EQ(created->LoopSound()->Key(), "milk_loop");
    EXPECT_EQ(created->CurrentSound(), created->StartSound());
    EXPECT_FALSE(created->StartSound()->IsPlaying());
}

// The frame that opens the stroke adds nothing to the counter, since the controller has already
// updated when the call comes. The eight frames after it make 8 x 0.0625 = 0.5 s, the length of
// the start sound.
TEST_F(LiquidSounds, AStrokeLongerThanTheStartSoundHandsOverToTheLoopThenStartsOverNextStroke) {
    sounds->SwitchLiquidType(LiquidType::Coffee);
    Stroke();
    EXPECT_TRUE(sounds->IsPlaying());
    EXPECT_TRUE(sounds->StartSound()->IsPlaying());
    EXPECT_LT(sounds->StartSound()->source->volume(), 1.0f);  // fading in

    Frames(7);  // 0.4375 s of the 0.5 s start sound
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());
    EXPECT_FALSE(sounds->LoopSound()->IsPlaying());
    Frames(1);  // 0.5 s: the loop takes over, fading in
    EXPECT_EQ(sounds->CurrentSound(), sounds->LoopSound());
    EXPECT_TRUE(sounds->LoopSound()->IsPlaying());
    EXPECT_LT(sounds->LoopSound()->source->volume(), 1.0f);
    Frames(8);
    EXPECT_TRUE(sounds->LoopSound()->IsPlaying());
    EXPECT_FLOAT_EQ(sounds->LoopSound()->source->volume(), 1.0f);

    // Ending a stroke that has reached the loop clears the counter and makes the start sound
    // current again, so the next stroke goes through both sounds from the beginning.
    EndStroke();
    EXPECT_FALSE(sounds->IsPlaying());
    ASSERT_TRUE(sounds->StartSound());
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());
    EXPECT_FLOAT_EQ(sounds->PlayCounter(), 0.0f);
    Frames(4);  // the loop's fade-out is over
    EXPECT_FALSE(sounds->LoopSound()->IsPlaying());

    Stroke();
    ASSERT_TRUE(sounds->StartSound());
    EXPECT_TRUE(sounds->StartSound()->IsPlaying());
    // At most one frame has been played, so the start sound began again and did not resume from
    // its old position.
    EXPECT_LE(sounds->StartSound()->source->time(), Frame);
    EXPECT_FALSE(sounds->LoopSound()->IsPlaying());
}

// The counter survives a short stroke, while the start sound itself is played again from its
// beginning. The loop therefore takes over after 0.375 s of the second stroke, before the
// restarted sound has reached its end.
TEST_F(LiquidSounds, AStrokeShorterThanTheStartSoundRestartsItAndTheLoopFollowsAfterTheRestOnly) {
    sounds->SwitchLiquidType(LiquidType::Coffee);
    Stroke();
    Frames(1);
    // The counter holds the plain frame and the frame that ends the stroke, 2 x 0.0625 s, but not
    // the one that opened it.
    EndStroke();  // counted 0.125 s
    EXPECT_FLOAT_EQ(sounds->PlayCounter(), 0.125f);
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());
    Frames(4);  // faded out, paused before its end
    ASSERT_TRUE(sounds->StartSound());
    EXPECT_FALSE(sounds->StartSound()->IsPlaying());
    EXPECT_FLOAT_EQ(sounds->PlayCounter(), 0.125f);

    bool restarted = false;
    // Checked inside the call itself, because by the end of the frame the playback position may
    // have moved on from zero.
    InFrame([&] {
        sounds->PlaySound();
        restarted = sounds->StartSound()->IsPlaying() && sounds->StartSound()->source->time() == 0.0f;
    });
    EXPECT_TRUE(restarted);
    // The count goes from 0.125 to 0.125 + 5 x 0.0625 = 0.4375 s, one frame short of the
    // hand-over.
    Frames(5);
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());
    Frames(1);  // 0.375 s more: the rest of the 0.5 s
    EXPECT_EQ(sounds->CurrentSound(), sounds->LoopSound());
    EXPECT_TRUE(sounds->LoopSound()->IsPlaying());
}

// The sounds manager owns the sounds and may drop one while a stroke is using it. The controller
// then has to fall back to the start sound without touching the lost loop.
TEST_F(LiquidSounds, ALoopTheSoundsManagerLetGoLeavesTheNextStrokeToTheStartSound) {
    sounds->SwitchLiquidType(LiquidType::Coffee);
    Stroke();
    // Eight frames reach the hand-over and the ninth runs in the loop.
    Frames(9);
    ASSERT_EQ(sounds->CurrentSound(), sounds->LoopSound());
    Services::Sound()->StopSound(sounds->LoopSound());  // as the overall cap does for newer sounds
    Frames(1);
    // The handle turns false once the stopped sound is destroyed, which takes a frame.
    ASSERT_FALSE(sounds->LoopSound());
    EndStroke();  // nothing playing to pause

    Stroke();
    ASSERT_TRUE(sounds->StartSound());
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());
    EXPECT_TRUE(sounds->StartSound()->IsPlaying());
    EXPECT_FLOAT_EQ(sounds->PlayCounter(), 0.0f);
    // 12 x 0.0625 = 0.75 s is well past the 0.5 s hand-over point, yet the current sound does not
    // change to a missing loop.
    Frames(12);
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());  // no loop to hand over to: it plays out
}

// The old sounds are cut without a fade and the new pair is loaded silent with the counter at
// zero. Nothing is heard of the new liquid until PlaySound is called again.
TEST_F(LiquidSounds, ALiquidChangeStopsTheOldSoundsAtOnceAndLoadsTheNewOnesPaused) {
    sounds->SwitchLiquidType(LiquidType::Coffee);
    Stroke();
    Frames(10);
    // These handles are kept to watch the old pair after the controller has let go of it.
    auto oldStart = sounds->StartSound();
    auto oldLoop = sounds->LoopSound();
    ASSERT_TRUE(oldLoop->IsPlaying());

    sounds->SwitchLiquidType(LiquidType::Milk);
    EXPECT_FALSE(oldLoop->IsPlaying());
    // IsPlaying tells whether a stroke is open, not whether a sound can be heard: both new sounds
    // are paused at this point.
    EXPECT_TRUE(sounds->IsPlaying());  // the stroke goes on
    EXPECT_EQ(sounds->StartSound()->Key(), "milk_start");
    EXPECT_EQ(sounds->LoopSound()->Key(), "milk_loop");
    EXPECT_FALSE(sounds->StartSound()->IsPlaying());
    EXPECT_FALSE(sounds->LoopSound()->IsPlaying());
    EXPECT_EQ(sounds->CurrentSound(), sounds->StartSound());
    EXPECT_FLOAT_EQ(sounds->TargetLength(), 0.25f);
    EXPECT_FLOAT_EQ(sounds->PlayCounter(), 0.0f);
    Frames(1);
    EXPECT_FALSE(oldStart);
    EXPECT_FALSE(oldLoop);
    // Only the milk pair is left, so repeated liquid changes do not pile up sounds towards the
    // manager's limit.
    EXPECT_EQ(Services::Sound()->Manager()->ActiveSounds().size(), 2u);
}

// Both ways of having no sounds are covered: a liquid the data does not list, and a listed one
// with sound switched off. Without a sound PlaySound does not even open a stroke, so IsPlaying
// stays false.
TEST_F(LiquidSounds, WithSoundOffOrWithoutLiquidInfoEveryOperationDoesNothing) {
    sounds->SwitchLiquidType(LiquidType::Honey);  // no entry
    EXPECT_FALSE(sounds->CurrentSound());
    playerData.SetIsSoundEnabled(false);
    sounds->SwitchLiquidType(LiquidType::Coffee);
    EXPECT_FALSE(sounds->StartSound());
    EXPECT_FALSE(sounds->LoopSound());
    Stroke();
    EXPECT_FALSE(sounds->IsPlaying());
    // 20 frames are 1.25 s, longer than the start sound, so a hand-over attempted without sounds
    // would have happened by now.
    Frames(20);
    EndStroke();
    EXPECT_FALSE(sounds->CurrentSound());
    EXPECT_TRUE(Services::Sound()->Manager()->ActiveSounds().empty());
}

TEST_F(LiquidSounds, DestroyingTheComponentStopsAndReleasesBothSounds) {
    sounds->SwitchLiquidType(LiquidType::Coffee);
    Stroke();
    auto start = sounds->StartSound();
    auto loop = sounds->LoopSound();
    // Destruction is deferred and happens in steps: the first frame removes the component, and
    // after the second both of its sounds are gone as well. Checking the sounds after a single
    // frame would be too early to rely on.
    Engine::Object::Destroy(sounds->gameObject());
    Frames(1);
    EXPECT_FALSE(sounds);
    Frames(1);
    EXPECT_FALSE(start);
    EXPECT_FALSE(loop);
    EXPECT_TRUE(Services::Sound()->Manager()->ActiveSounds().empty());
}

}  // namespace
