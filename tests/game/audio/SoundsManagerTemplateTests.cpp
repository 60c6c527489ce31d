// The shipped sounds: every sound key of the game has a clip that loads and is heard, loops loop, music is music;
// a clip that is not a WAVE file is one error line and leaves its key silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/audio/SoundService.h"
#include "game/audio/SoundsKeys.h"
#include "game/audio/SoundsManagerTemplate.h"
#include "game/flow/Paths.h"
#include "game/progress/PlayerDataService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using namespace SoundsKeys;

// Loads the sounds manager through its registered template and holds it against the list of keys
// below. The first two tests point the content root at the shipped assets: one walks the configs
// and measures their clips, the other starts the music through SoundService. The third leaves the
// test world's own content in place and puts a broken click file there. In each test the content
// must be ready and the template registered before the manager is loaded. The keys here must be
// distinct, because their number is compared with the number of configs.
const std::string_view kAllKeys[] = {Music,
                                     Click,
                                     CustomerStrangeEmotionHello,
                                     CustomerGirlHello,
                                     CustomerBoyMotionHello,
                                     CustomerWomenHello,
                                     CustomerManEmotionHello,
                                     CustomerCorvessaHello,
                                     CustomerCorvessaStar1,
                                     CustomerCorvessaStar2,
                                     CustomerCorvessaStar3,
                                     Applause,
                                     CustomerFeemaleHello,
                                     CustomerFeemaleStar1,
                                     CustomerFeemaleStar2,
                                     CustomerFeemaleStar3,
                                     CustomerVampireHello,
                                     CustomerVampireStar1,
                                     CustomerVampireStar2,
                                     CustomerVampireStar3,
                                     CustomerDraft,
                                     CustomerEnter,
                                     CustomerCupPutUp,
                                     ZoomIn,
                                     DesignComplete,
                                     PopupResult,
                                     CounterProgress,
                                     "star01",
                                     "star02",
                                     "star03",
                                     StarsCollect,
                                     Money,
                                     KeyCollect,
                                     ConfettiDrop,
                                     GiftOpen,
                                     ChestOpen,
                                     ChestRespawn,
                                     ShowRespawnObjects,
                                     LiquidSwitch,
                                     LiquidCoffee,
                                     LiquidCoffeeLooped,
                                     LiquidColor,
                                     LiquidMilk,
                                     LiquidHoney,
                                     BeesLoop,
                                     InstrumentRespawn,
                                     InstrumentDestroy,
                                     StickSwitch,
                                     StickMoveLoop,
                                     DecorateFallDown,
                                     DecorateTubeRespawn,
                                     DecorateTubeActivation,
                                     CupJumpIdle};
// The keys whose config must have its loop flag set. A key missing from this list is expected not
// to loop, so a new looping sound belongs in both arrays.
const std::string_view kLoops[] = {Music, LiquidCoffeeLooped, BeesLoop, StickMoveLoop};

// Returns the largest absolute sample of the clip, so a negative swing counts as much as a
// positive one. A clip without samples gives 0, which fails the lower bound in the test.
float Peak(const Engine::AudioClip& clip) {
    // The buffer holds the samples of all channels: 4000 samples on 2 channels need 8000 floats.
    std::vector<float> samples(static_cast<size_t>(clip.samples() * clip.channels()));
    clip.GetData(samples, 0);
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(ShippedSounds, EveryKeyHasAnAudibleClipAndLoopsAndMusicAreMarked) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    SoundsManagerTemplate::Register();
    // Capturing starts before the load, so an error logged while the manager and its clips are
    // loaded makes the test fail.
    Engine::LogCapture log;
    auto manager =
        Engine::Resources::Load<Engine::GameObject>(Paths::Sounds::SoundsManager)->GetComponent<SoundsManager>();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(log.Entries(Engine::LogType::Error).empty());
    // Equal sizes together with the lookup of each key below mean the manager has no config that
    // the list lacks.
    EXPECT_EQ(manager->soundConfigs.size(), std::size(kAllKeys));
    EXPECT_TRUE(manager->audioSourceWrapperTemplate);
    EXPECT_EQ(manager->maxSoundsCount, SoundsManagerTemplate::MaxSoundsCount);
    for (std::string_view key : kAllKeys) {
        auto config = manager->soundConfigs[std::string(key)];
        // Guards the dereferences below. A failed ASSERT leaves the whole test, so the keys after
        // the first missing one are not reported.
        ASSERT_TRUE(config && config->clip) << key;
        EXPECT_EQ(config->clip->frequency(), 8000) << key;
        // At 8000 samples a second these bounds mean more than 320 and fewer than 68000 samples;
        // the 8 second music fits just under the upper one.
        EXPECT_GT(config->clip->length(), 0.04f) << key;
        EXPECT_LT(config->clip->length(), 8.5f) << key;
        const float peak = Peak(*config->clip);
        // A clip can load and still be silent or too faint to hear, which the lower bound catches.
        // Full scale, 1.0, is allowed.
        EXPECT_GT(peak, 0.4f) << key;
        EXPECT_LE(peak, 1.0f) << key;
        const bool loops = std::find(std::begin(kLoops), std::end(kLoops), key) != std::end(kLoops);
        EXPECT_EQ(config->loop, loops) << key;
        // Music is the one key marked as not a sound; Click, for example, must have isSound true.
        EXPECT_EQ(config->isSound, key != Music) << key;
        EXPECT_FLOAT_EQ(config->spatialBlend, 0.0f) << key;
    }
}

TEST(ShippedSounds, TheGamesMusicStartsAsMusicOnThePlayerTemplate) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    SoundsManagerTemplate::Register();
    // Declared before the service that takes it, and so destroyed after it.
    PlayerDataService playerData;
    SoundService sound(playerData);
    auto music = sound.PlayBackgroundMusic(std::string(Music));
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->IsSound());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->GetLength(), 8.0f);
    EXPECT_EQ(sound.PlayBackgroundMusic(std::string(Music)), music);  // one music at a time
}

TEST(ShippedSounds, AClipThatIsNotAWaveFileIsOneErrorLineAndItsKeyIsSilent) {
    GameplayTests::ContentWorld content;
    // Must be written before the service is built. A WAVE file starts with a RIFF header, which
    // this text lacks.
    content.Write("Sounds/click.wav", "not a wave file");
    SoundsManagerTemplate::Register();
    Engine::LogCapture log;
    PlayerDataService playerData;
    // Building the service is enough to load the manager and its clips: the log is read right
    // after, before a sound is asked for.
    SoundService sound(playerData);
    const auto errors = log.Entries(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The quotes are part of the searched text, so the message has to name the path in quotes.
    EXPECT_NE(errors[0].message.find("\"Sounds/click.wav\""), std::string::npos) << errors[0].message;
    // A key without a usable clip gives an empty ref, and no player is left among the active
    // sounds.
    EXPECT_FALSE(sound.PlaySound(std::string(Click)));
    EXPECT_TRUE(sound.Manager()->ActiveSounds().empty());
}

}  // namespace
