// The mixer run offline into a buffer: level, balance, pitch, loops, paused sources, clipping, and the feed that
// hands voices from the frame to the audio thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioFeed.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/World.h"

using namespace Engine;

namespace {

// Runs the mixer without an audio device and compares the 16-bit output with values worked out by
// hand. Voices are either built directly from sample vectors or gathered from audio sources
// through CollectVoices and FromSources. The mixer writes each voice's new position and ended flag
// back into it, so tests can check state as well as sound. The feed test alternates Publish, the
// frame's side, with Render, the audio side, and reads the position off a clip that falls silent
// partway.
constexpr int kRate = 1000;  // output frames per second, and the clips' rate: one clip frame per output frame

// A mono clip of constant level lasting seconds at kRate.
std::shared_ptr<const std::vector<float>> Level(float value, double seconds) {
    return std::make_shared<const std::vector<float>>(static_cast<size_t>(seconds * kRate), value);
}

// Volume, pan, pitch, loop, position and id keep the defaults of MixVoice, so a test sets only
// what it is about. The samples may be null if the caller fills them in before mixing.
MixVoice VoiceOf(std::shared_ptr<const std::vector<float>> samples) {
    MixVoice voice;
    voice.samples = std::move(samples);
    voice.frequency = kRate;
    return voice;
}

struct Mixed {
    std::vector<int16_t> left;
    std::vector<int16_t> right;
    std::vector<MixVoice> voices;  // as the mix left them
};

// Takes the voices by value because the mixer changes them; a case's own voices stay as written,
// and the changed ones are returned in the result.
Mixed Mix(std::vector<MixVoice> voices, int frames) {
    AudioMixer mixer(kRate);
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    mixer.Mix(voices, out);
    Mixed mixed;
    mixed.voices = std::move(voices);
    for (int i = 0; i < frames; ++i) {
        // Output is interleaved: frame i has its left sample at 2i and its right one at 2i + 1.
        mixed.left.push_back(out[static_cast<size_t>(i) * 2]);
        mixed.right.push_back(out[static_cast<size_t>(i) * 2 + 1]);
    }
    return mixed;
}

// The range is half-open: from is checked, to is not.
bool AllEqual(const std::vector<int16_t>& samples, size_t from, size_t to, int16_t value) {
    return std::all_of(samples.begin() + static_cast<long>(from), samples.begin() + static_cast<long>(to),
                       [value](int16_t s) { return s == value; });
}

// Full scale is 32767, so 0.5 gives 16383.5, which rounds to 16384. The 8192 below is 0.25 of it,
// 8191.75 rounded.
constexpr int16_t kHalfOfFull = 16384;  // 0.5 of full scale, rounded

}  // namespace

TEST(AudioMixer, MixesEachSettingAsHeard) {
    struct Case {
        std::string name;
        std::vector<MixVoice> voices;
        int frames;
        std::function<void(const Mixed&)> check;
    };
    MixVoice half = VoiceOf(Level(1.0f, 1.0));
    half.volume = 0.5f;
    MixVoice left = VoiceOf(Level(0.5f, 1.0));
    left.pan = -1.0f;
    MixVoice right = VoiceOf(Level(0.5f, 1.0));
    right.pan = 0.5f;  // partly right: the left channel at half level, the right one untouched
    MixVoice fast = VoiceOf(Level(0.5f, 1.0));
    fast.pitch = 2.0f;
    MixVoice looping = VoiceOf(Level(0.5f, 0.1));
    looping.loop = true;
    // Starts at frame 70 of 100, so 250 output frames pass the clip's end three times and stop at
    // frame 20.
    looping.time = 0.07;
    MixVoice loud = VoiceOf(Level(1.0f, 1.0));
    MixVoice quiet = VoiceOf(Level(-1.0f, 1.0));
    const std::vector<Case> cases = {
        {"volume 0.5 halves the amplitude",
         {half},
         100,
         [](const Mixed& m) {
             EXPECT_TRUE(AllEqual(m.left, 0, 100, kHalfOfFull));
             EXPECT_TRUE(AllEqual(m.right, 0, 100, kHalfOfFull));
         }},
        {"pan -1 silences the right channel",
         {left},
         100,
         [](const Mixed& m) {
             EXPECT_TRUE(AllEqual(m.left, 0, 100, kHalfOfFull));
             EXPECT_TRUE(AllEqual(m.right, 0, 100, 0));
         }},
        {"pan 0.5 lowers the left channel only",
         {right},
         100,
         [](const Mixed& m) {
             EXPECT_TRUE(AllEqual(m.left, 0, 100, 8192));
             EXPECT_TRUE(AllEqual(m.right, 0, 100, kHalfOfFull));
         }},
        {"pitch 2 plays a 1 s clip in 0.5 s",
         {fast},
         1000,
         [](const Mixed& m) {
             EXPECT_TRUE(AllEqual(m.left, 0, 500, kHalfOfFull));
             // Frame 500, where the doubled pitch reaches the end of the clip, is left unchecked;
             // silence is required from 501 on.
             EXPECT_TRUE(AllEqual(m.left, 501, 1000, 0));
             EXPECT_TRUE(m.voices[0].ended);
         }},
        {"a looping clip wraps without a gap",
         {looping},
         250,
         [](const Mixed& m) {
             // All samples equal the clip's level, so a silent or faded frame at a wrap would
             // show.
             EXPECT_TRUE(AllEqual(m.left, 0, 250, kHalfOfFull));
             EXPECT_FALSE(m.voices[0].ended);
             EXPECT_NEAR(m.voices[0].time, 0.02, 1e-9);  // 0.07 + 0.25 round a 0.1 s loop
         }},
        {"two full-scale voices clip at full scale without wrapping round",
         {loud, loud},
         50,
         [](const Mixed& m) { EXPECT_TRUE(AllEqual(m.left, 0, 50, 32767)); }},
        {"and so do two at negative full scale",
         {quiet, quiet},
         50,
         [](const Mixed& m) { EXPECT_TRUE(AllEqual(m.right, 0, 50, -32767)); }},
        {"nothing to hear is silence", {}, 50, [](const Mixed& m) { EXPECT_TRUE(AllEqual(m.left, 0, 50, 0)); }},
    };
    for (const Case& c : cases) {
        // Names the case in failure messages, which would otherwise point at the shared check
        // alone.
        SCOPED_TRACE(c.name);
        c.check(Mix(c.voices, c.frames));
    }
}

TEST(AudioMixer, PitchResamplesBetweenTheClipsSamples) {
    // A ramp 0, 0.1, 0.2 ... at half speed gives the in-between values too.
    std::vector<float> ramp;
    for (int i = 0; i < 10; ++i) ramp.push_back(0.1f * static_cast<float>(i));
    MixVoice slow = VoiceOf(std::make_shared<const std::vector<float>>(ramp));
    slow.pitch = 0.5f;
    Mixed mixed = Mix({slow}, 6);
    const std::vector<int> expected = {0, 1638, 3277, 4915, 6553, 8192};  // 0, 0.05, 0.1 ... of full scale
    // The tolerance of 1 absorbs float rounding in the ramp and in the interpolation.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(mixed.left[i], expected[i], 1) << i;
    // Position is clip time, not output time: 6 frames at half speed advance 3 clip frames, or
    // 0.003 s.
    EXPECT_NEAR(mixed.voices[0].time, 0.003, 1e-9);
}

TEST(AudioMixer, APausedSourceAddsNothingAndAPlayingOneIsHeard) {
    TestWorld world;
    auto clip = AudioClip::Create("tone", kRate, 1, kRate);
    std::vector<float> level(kRate, 0.5f);
    clip->SetData(level, 0);
    auto playing = GameObject::Create("Playing")->AddComponent<AudioSource>();
    auto paused = GameObject::Create("Paused")->AddComponent<AudioSource>();
    for (const auto& source : {playing, paused}) {
        source->SetClip(clip);
        source->Play();
    }
    // Paused after Play, so it is a source with a clip and a position that must still be left out.
    paused->Pause();

    std::vector<AudioVoice> heard;
    AudioSource::CollectVoices(heard);
    std::vector<MixVoice> voices;
    AudioMixer::FromSources(heard, voices);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].id.source, playing->GetInstanceID());
    EXPECT_TRUE(AllEqual(Mix(voices, 100).left, 0, 100, kHalfOfFull));

    playing->Pause();
    // The list is emptied by hand before it is collected into again.
    heard.clear();
    AudioSource::CollectVoices(heard);
    // The voices still hold the playing source from before, so the silence below also shows that
    // FromSources replaces its output list's contents.
    AudioMixer::FromSources(heard, voices);
    EXPECT_TRUE(AllEqual(Mix(voices, 100).left, 0, 100, 0));
}

TEST(AudioMixer, RepeatedOneShotsOfOneClipAreTwoVoices) {
    TestWorld world;
    auto clip = AudioClip::Create("click", kRate, 1, kRate);
    auto source = GameObject::Create("Buttons")->AddComponent<AudioSource>();
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    std::vector<AudioVoice> heard;
    AudioSource::CollectVoices(heard);
    std::vector<MixVoice> voices;
    AudioMixer::FromSources(heard, voices);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[0].id.oneShot);
    // Source and clip are the same for both, so the id needs something more to tell overlapping
    // one-shots apart.
    EXPECT_NE(voices[0].id, voices[1].id);
}

TEST(AudioFeed, TheAudioThreadKeepsItsOwnPositionUnlessTheFrameMovedTheVoiceFar) {
    AudioFeed feed(kRate);
    // Room for 100 stereo frames, so each Render plays 0.1 s.
    std::vector<int16_t> out(100 * 2);
    std::vector<MixVoice> frame = {VoiceOf(Level(0.5f, 2.0))};
    feed.Publish(frame);
    feed.Render(out);  // 0.1 s played on the audio side

    // The frame reports a slightly different position: the audio side's own one wins, so nothing skips.
    std::vector<MixVoice> next = {VoiceOf(Level(0.5f, 2.0))};
    // The audio side stands at 0.1 s; a difference of 0.02 s is taken as drift between the two
    // clocks, not as a seek.
    next[0].time = 0.12;
    feed.Publish(next);
    // Loud for its first 0.25 s only, so what is heard tells the position.
    MixVoice seek = VoiceOf(nullptr);
    std::vector<float> shaped(2 * kRate, 0.5f);
    std::fill(shaped.begin() + kRate / 4, shaped.end(), 0.0f);
    seek.samples = std::make_shared<const std::vector<float>>(shaped);
    std::vector<MixVoice> seeking = {seek};
    seeking[0].time = 0.2;  // close to the audio side's 0.2 s after the next render: kept
    // Still plays the earlier voice, bringing the audio side to 0.2 s before the shaped samples
    // are published.
    feed.Render(out);
    feed.Publish(seeking);
    feed.Render(out);  // 0.2 .. 0.3 s: loud until 0.25
    EXPECT_EQ(out[0], kHalfOfFull);
    // The left sample of the last frame, at 0.299 s. Had playback been at 0.1 s, this would still
    // be loud.
    EXPECT_EQ(out[2 * 99], 0);

    std::vector<MixVoice> jumped = {seek};
    jumped[0].time = 1.5;  // far from the audio side's 0.3 s: a seek, taken
    feed.Publish(jumped);
    // Everything after 0.25 s is zero, so the whole buffer is silent at 1.5 s.
    feed.Render(out);
    EXPECT_TRUE(AllEqual(std::vector<int16_t>(out.begin(), out.end()), 0, out.size(), 0));

    std::vector<MixVoice> back = {seek};
    back[0].time = 0.0;  // a restart
    feed.Publish(back);
    feed.Render(out);
    // Only the first 0.25 s is loud, so a sounding first frame shows that the position went back
    // to the start.
    EXPECT_EQ(out[0], kHalfOfFull);

    std::vector<MixVoice> none;
    // The restarted voice would be loud from 0.1 to 0.2 s, so silence here means an empty list
    // removed it.
    feed.Publish(none);  // stopped
    feed.Render(out);
    EXPECT_TRUE(AllEqual(std::vector<int16_t>(out.begin(), out.end()), 0, out.size(), 0));
}
