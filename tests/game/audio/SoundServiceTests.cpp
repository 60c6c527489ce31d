// Sounds by key: the saved switches, the overall and per-key caps, releasing finished players and the fades.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/helpers/Obsolete/ObjectPool.h"
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"
#include "game/audio/SoundService.h"
#include "game/flow/Paths.h"
#include "game/progress/PlayerDataService.h"
#include "tests/game/audio/SoundsTestSupport.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;

using SoundsTests::Config;

// Plays sounds by key through SoundService and steps frames to watch players start, fade and go
// away. SetUp registers a manager template with three sounds, and Service() builds the service on
// its first call, so a test must change caps or saved switches it wants from the start before that
// call. Stopped and surplus players are released in a frame step, not at once. A reference to a
// destroyed player then tests as false, which is how the tests see the release.
class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The fades are tweens, so they advance in Frames only once the tween manager is attached
        // to the frame loop.
        Engine::TweenManager::AttachToFrameLoop();
        // The callback reads maxSounds and limits through this when the manager is made, so values
        // set in a test body still take effect.
        SoundsTests::RegisterTemplates([this](SoundsManager& manager) {
            // The arguments are the length in seconds, looping, sound or music, and the volume,
            // which is 0.8 when left out.
            manager.soundConfigs = {{"click", Config(0.1f, false, true)},
                                    {"loop", Config(1.0f, true, true)},
                                    {"music", Config(1.0f, true, false, 0.6f)}};
            manager.maxSoundsCount = maxSounds;
            manager.soundsLimiter = limits;
        });
    }
    SoundService& Service() {
        if (!service) service = std::make_unique<SoundService>(playerData);
        return *service;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(0.02f);
    }

    // The order matters: service is declared last and so destroyed first, while playerData and the
    // world it uses still exist.
    GameplayTests::ContentWorld content;
    PlayerDataService playerData;
    int maxSounds = 10;
    std::map<std::string, int> limits;
    std::unique_ptr<SoundService> service;
};

TEST_F(Sounds, AKeyPlaysOnANewPlayerConfiguredFromItsConfig) {
    auto player = Service().PlaySound("loop");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Key(), "loop");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsSound());
    EXPECT_FLOAT_EQ(player->source->volume(), 0.8f);
    EXPECT_TRUE(player->source->loop());
    EXPECT_FLOAT_EQ(player->GetLength(), 1.0f);
    // An unknown key and an empty one give an empty reference, not an exception.
    EXPECT_FALSE(Service().PlaySound("unknown"));
    EXPECT_FALSE(Service().PlaySound(""));
}

TEST_F(Sounds, TheSoundSwitchSilencesSoundsButNotMusic) {
    playerData.SetIsSoundEnabled(false);
    EXPECT_FALSE(Service().PlaySound("loop"));
    auto music = Service().PlayBackgroundMusic("music");
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->source->volume(), 0.6f);
}

TEST_F(Sounds, MusicWithItsSwitchOffPlaysSilentlyUntilTheSwitchIsOn) {
    playerData.SetIsMusicEnabled(false);
    auto music = Service().PlayBackgroundMusic("music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->source->volume(), 0.0f);
    // The same player has been running at volume 0, so switching on just restores its 0.6.
    Service().SetIsMusicEnabled(true);
    EXPECT_FLOAT_EQ(music->source->volume(), 0.6f);
}

TEST_F(Sounds, OverTheCapTheNewestActivePlayerMakesWay) {
    maxSounds = 2;
    auto first = Service().PlaySound("loop");
    auto second = Service().PlaySound("loop");
    // With a cap of 2 this request still gets a player, and the second one, the newest active
    // until now, is given up while the first plays on.
    auto third = Service().PlaySound("loop");
    ASSERT_TRUE(third);
    EXPECT_EQ(Service().Manager()->ActiveSounds().size(), 3u);  // until the next frame step
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    ASSERT_EQ(Service().Manager()->ActiveSounds().size(), 2u);
    EXPECT_EQ(Service().Manager()->ActiveSounds()[1], third);
}

TEST_F(Sounds, AKeyAtItsLimitGivesBackItsNewestPlayer) {
    // The second request for this key starts nothing and returns the player already running. The
    // click has no entry in the limits, so it still gets its own.
    limits = {{"loop", 1}};
    auto first = Service().PlaySound("loop");
    EXPECT_EQ(Service().PlaySound("loop"), first);
    EXPECT_EQ(Service().Manager()->ActiveSounds().size(), 1u);
    EXPECT_TRUE(Service().PlaySound("click"));
}

TEST_F(Sounds, FinishedAndStoppedPlayersAreReleasedAtTheNextFrameStep) {
    auto click = Service().PlaySound("click");
    auto loop = Service().PlaySound("loop");
    Frames(8);  // 0.16 s: the 0.1 s click has played through
    EXPECT_FALSE(click);
    EXPECT_TRUE(loop);
    // Stopping does not destroy the player at once; the reference stays usable until the next
    // frame step.
    Service().StopSound(loop);
    EXPECT_TRUE(loop);
    Frames(1);
    EXPECT_FALSE(loop);
    EXPECT_TRUE(Service().Manager()->ActiveSounds().empty());
    Service().StopSound(loop);  // no longer active: nothing
    Service().StopSound({});
}

TEST_F(Sounds, FadesTakeAFifthOfASecondAndKeepTheVolume) {
    auto player = Service().PlaySound("loop");
    // Passing false asks for a fade instead of an immediate start, so the volume begins at 0.
    player->Play(false);
    EXPECT_FLOAT_EQ(player->source->volume(), 0.0f);
    // 11 steps of 0.02 s make 0.22 s, just over the 0.2 s fade.
    Frames(11);
    EXPECT_FLOAT_EQ(player->source->volume(), 0.8f);

    player->Pause(false);
    // 0.1 s is half of the fade: the player is quieter but not yet paused.
    Frames(5);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->source->volume(), 0.8f);
    // Now 0.22 s have passed, so the pause takes hold. The volume is back at 0.8 afterwards, ready
    // for the next start.
    Frames(6);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->source->volume(), 0.8f);

    player->Play(false);
    player->Stop(true);  // completes the fade-in at once, then stops
    EXPECT_FALSE(player->IsPlaying());
    // The fade-in had only begun at 0; had it not been completed, that low volume would have been
    // kept.
    EXPECT_FLOAT_EQ(player->source->volume(), 0.8f);
}

TEST_F(Sounds, MutingSilencesPlayingSoundsAndStopsNewOnes) {
    auto loop = Service().PlaySound("loop");
    auto music = Service().PlayBackgroundMusic("music");
    // The argument says whether sounds are on: false mutes them and true brings them back. Music
    // is not touched.
    Service().MuteSounds(false);
    EXPECT_FLOAT_EQ(loop->source->volume(), 0.0f);
    EXPECT_FLOAT_EQ(music->source->volume(), 0.6f);
    EXPECT_FALSE(Service().PlaySound("click"));
    Service().MuteSounds(true);
    EXPECT_FLOAT_EQ(loop->source->volume(), 0.8f);
    EXPECT_TRUE(Service().PlaySound("click"));
}

TEST(SoundServiceWithoutTemplate, EverySoundIsSilentAndTheGapIsLogged) {
    GameplayTests::ContentWorld content;
    PlayerDataService playerData;
    Engine::LogCapture log;
    // The capture is opened before this line because the constructor itself reports the gap.
    SoundService service(playerData);
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "[SoundService]: no sounds manager template at \"Templates/Sounds/SoundsManager\"; every "
                        "sound is silent."));
    EXPECT_FALSE(service.PlaySound("click"));
    EXPECT_FALSE(service.PlayBackgroundMusic("music"));
}

}  // namespace

TEST_F(Sounds, AReleasedPlayerFromAPoolGoesBackToItInsteadOfBeingDestroyed) {
    auto poolObject = Engine::GameObject::Create("Pool");
    auto pool = poolObject->AddComponent<Modules::General::Obsolete::ObjectPool>();
    auto pooled = Service().PlaySound("loop");
    // This reference is what marks the player as pooled; the plain one below has none and is
    // destroyed on release.
    pooled->gameObject()->AddComponent<Modules::General::Obsolete::PoolableObjectInfo>()->poolReference = pool;
    auto plain = Service().PlaySound("click");
    Service().StopSound(pooled);
    Service().StopSound(plain);
    Frames(1);
    // The pooled player is alive but inactive, and the pool counts it as its one object.
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(pooled->gameObject()->activeSelf());
    EXPECT_EQ(pool->GetObjectsCount(), 1);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(Service().Manager()->ActiveSounds().empty());
}
