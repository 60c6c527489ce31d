// A source's play position on the frame clock: advancing, ending, wrapping, pausing, one-shots and the mixer view.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/World.h"

using namespace Engine;

namespace {

// A silent clip of the given length at 100 samples per second.
Ref<AudioClip> ClipOf(float seconds, const char* name = "clip") {
    // Rounds instead of truncating, so a length such as 0.29 s does not lose a sample to float
    // error.
    return AudioClip::Create(name, static_cast<int>(std::lround(seconds * 100.0f)), 1, 100);
}

Ref<AudioSource> SourceWith(Ref<AudioClip> clip, bool loop = false) {
    auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // The source has already awoken without a clip by now, so it stays stopped until a test calls
    // Play.
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return source;
}

}  // namespace

TEST(AudioSource, TimeRunsOnTheUnscaledFrameClockTimesPitch) {
    TestWorld world;
    // Set low so that the clocks give different answers: unscaled, 4 * 0.1 * 1.5 = 0.6 s; scaled,
    // it would be 0.15 s.
    Time::SetTimeScale(0.25f);
    auto source = SourceWith(ClipOf(5.0f));
    source->SetPitch(1.5f);
    source->Play();
    FrameLoop::StepFrames(4, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
}

TEST(AudioSource, NonLoopingSourceStopsAtTheClipsEndWithPositionZero) {
    TestWorld world;
    auto source = SourceWith(ClipOf(1.0f));
    source->Play();
    FrameLoop::StepFrames(2, 0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.8f, 1e-4f);
    // 0.8 + 0.4 passes the 1.0 s end. The source stops and rewinds to 0 instead of resting at the
    // end.
    FrameLoop::Step(0.4f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST(AudioSource, LoopingSourceWrapsAndKeepsPlaying) {
    TestWorld world;
    auto source = SourceWith(ClipOf(1.0f), true);
    source->Play();
    // 1.2 s in a 1 s loop leaves 0.2 s: the overshoot is carried into the next pass, not dropped.
    FrameLoop::StepFrames(3, 0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
}

TEST(AudioSource, NegativePitchPlaysFromTheEndBackwardsAndStopsAtTheStart) {
    TestWorld world;
    auto source = SourceWith(ClipOf(1.0f));
    source->SetPitch(-2.0f);
    source->Play();
    // Play moves a stopped source from 0 to the clip's end when the pitch is negative; otherwise
    // it would finish at once.
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    FrameLoop::Step(0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    // Each step moves back 0.25 * 2 = 0.5 s, so the second one reaches the start and ends
    // playback.
    FrameLoop::Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    source->Play();
    FrameLoop::Step(0.3f);
    source->Pause();
    // 1.5 s go by while paused, enough to show if the position still moved.
    FrameLoop::StepFrames(3, 0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->UnPause();
    FrameLoop::Step(0.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST(AudioSource, UnPauseWithoutPauseAndPauseWhileStoppedChangeNothing) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    // Nothing was paused, so there is nothing to resume and the source must not start.
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    // Must leave no paused mark behind that would hold back the Play that follows.
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSource, PlayStartsAtASetTimeWhenStoppedButRestartsWhenPlayingOrPaused) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    // A position set while stopped is kept for the next Play.
    source->SetTime(1.5f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 1.5f);
    // Already playing, so this restarts from 0, not from the 1.5 s set before.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Moves off zero first, so that the reset by Play after Pause can be told from a resume at 0.5
    // s.
    FrameLoop::Step(0.5f);
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST(AudioSource, StopRewindsAndTimeIsClampedToTheClip) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    source->Play();
    FrameLoop::Step(0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // Out-of-range times are pulled to the nearer end, here the clip's 2.0 s length and then 0.
    source->SetTime(9.0f);
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
    source->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // NaN has no nearer end to be clamped to, so it is refused.
    EXPECT_THROW(source->SetTime(NAN), Core::ArgumentOutOfRangeException);
}

TEST(AudioSource, PlayWithoutAClipPlaysNothing) {
    TestWorld world;
    auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // A missing clip is not an error for Play: it returns normally and the source stays stopped.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, DisablingStopsAndADisabledSourceCannotPlay) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Capturing starts after the disabling, so the warning found below comes from the refused
    // Play.
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Has(LogType::Warning, "The audio source on \"Speaker\" is disabled or inactive; it cannot play."));
}

TEST(AudioSource, PlayOnAwakePlaysWhenTheBuiltObjectAwakes) {
    TestWorld world;
    Ref<AudioSource> source;
    {
        // Holds back awaking until the block closes, which lets the clip be set first. Outside
        // such a scope the source would awake inside AddComponent, with nothing to play.
        World::ConstructionScope building;
        source = GameObject::Create("Music")->AddComponent<AudioSource>();
        source->SetClip(ClipOf(3.0f));
        EXPECT_FALSE(source->isPlaying());
    }
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSource, OneShotsAreRecordedPlayOnceAndLeaveTheClipAlone) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    auto pop = ClipOf(0.5f, "pop");
    source->PlayOneShot(pop, 0.5f);
    // isPlaying speaks for the source's own clip alone; a running one-shot does not count.
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_TRUE(source->oneShots()[0].clip == pop);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    FrameLoop::Step(0.3f);
    EXPECT_NEAR(source->oneShots()[0].time, 0.3f, 1e-4f);
    // 0.6 s is past the 0.5 s clip, so the finished one-shot is removed from the list.
    FrameLoop::Step(0.3f);
    EXPECT_TRUE(source->oneShots().empty());
}

TEST(AudioSource, PlayOneShotWithoutAClipLogsAnError) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    LogCapture log;
    // An empty clip reference is logged and adds no one-shot; nothing is thrown.
    source->PlayOneShot({});
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_TRUE(log.Has(LogType::Error, "PlayOneShot was given no clip."));
}

TEST(AudioSource, CollectVoicesListsWhatWouldBeHeard) {
    TestWorld world;
    auto music = SourceWith(ClipOf(4.0f, "music"), true);
    music->SetVolume(0.8f);
    music->SetPanStereo(-0.5f);
    music->Play();
    // Its own clip is never played, so only the one-shot below may appear in the list.
    auto effects = SourceWith(ClipOf(4.0f, "unused"));
    effects->SetVolume(0.5f);
    effects->PlayOneShot(ClipOf(1.0f, "click"), 0.5f);
    auto paused = SourceWith(ClipOf(4.0f, "paused"));
    paused->Play();
    paused->Pause();

    std::vector<AudioVoice> voices;
    AudioSource::CollectVoices(voices);
    // The looping music and the click; the paused source and the unplayed clip are left out.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[0].source == music);
    EXPECT_EQ(voices[0].clip->name(), "music");
    EXPECT_FLOAT_EQ(voices[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(voices[0].panStereo, -0.5f);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_EQ(voices[1].clip->name(), "click");
    // The source's volume times the one-shot's scale: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
    EXPECT_TRUE(voices[1].oneShot);

    music->SetMute(true);
    // Emptied before collecting again, so index 0 is sure to come from the new pass.
    voices.clear();
    AudioSource::CollectVoices(voices);
    // A muted source stays in the list at volume 0 instead of dropping out of it.
    EXPECT_EQ(voices[0].volume, 0.0f);
}

TEST(AudioSource, SettingsAreClampedToTheirRanges) {
    TestWorld world;
    auto source = SourceWith(ClipOf(1.0f));
    struct Case {
        void (AudioSource::*set)(float);
        float (AudioSource::*get)() const noexcept;
        // Each bound is a pair: the value passed in and the value expected back.
        float low, lowExpected, high, highExpected;
    };
    // The minimum distance row sends 30 and expects 30, so for that setting only the lower bound
    // is tested.
    const Case cases[] = {
        {&AudioSource::SetVolume, &AudioSource::volume, -1.0f, 0.0f, 2.0f, 1.0f},
        {&AudioSource::SetPitch, &AudioSource::pitch, -9.0f, -3.0f, 9.0f, 3.0f},
        {&AudioSource::SetPanStereo, &AudioSource::panStereo, -2.0f, -1.0f, 2.0f, 1.0f},
        {&AudioSource::SetSpatialBlend, &AudioSource::spatialBlend, -1.0f, 0.0f, 3.0f, 1.0f},
        {&AudioSource::SetDopplerLevel, &AudioSource::dopplerLevel, -1.0f, 0.0f, 7.0f, 5.0f},
        {&AudioSource::SetSpread, &AudioSource::spread, -5.0f, 0.0f, 400.0f, 360.0f},
        {&AudioSource::SetMinDistance, &AudioSource::minDistance, -5.0f, 0.0f, 30.0f, 30.0f},
    };
    for (const Case& c : cases) {
        ((*source).*c.set)(c.low);
        EXPECT_FLOAT_EQ(((*source).*c.get)(), c.lowExpected);
        ((*source).*c.set)(c.high);
        EXPECT_FLOAT_EQ(((*source).*c.get)(), c.highExpected);
    }
    // Tested outside the table, whose setters all take a float.
    source->SetPriority(300);
    EXPECT_EQ(source->priority(), 256);
    EXPECT_THROW(source->SetVolume(NAN), Core::ArgumentOutOfRangeException);
}

TEST(AudioSource, ChangingTheClipStopsTheSource) {
    TestWorld world;
    auto source = SourceWith(ClipOf(2.0f));
    auto group = Object::Create<AudioMixerGroup>("Sfx");
    source->SetOutputAudioMixerGroup(group);
    source->Play();
    FrameLoop::Step(0.5f);
    // The new clip stops playback and clears the 0.5 s position, while the mixer group set earlier
    // stays in place.
    source->SetClip(ClipOf(1.0f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), "Sfx");
}
