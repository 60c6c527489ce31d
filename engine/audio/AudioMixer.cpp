// Linear-interpolating resampler and stereo balance over a float accumulator, converted to 16 bits at the end.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

// The sample of channel c at frame index i, with looping clips wrapping and others silent past either end.
float SampleAt(const std::vector<float>& samples, int frames, int channels, long long i, int c, bool loop) {
    if (loop) {
        // The second sample of an interpolated pair can lie at index frames, so wrapping here
        // blends the last frame of a loop into its first.
        i %= frames;
        if (i < 0) i += frames;
    } else if (i < 0 || i >= frames) {
        return 0.0f;
    }
    return samples[static_cast<size_t>(i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
}

}  // namespace

AudioMixer::AudioMixer(int outputRate) : rate(outputRate) {
    // Mixing divides by the rate to get its step, so zero must never get in.
    if (outputRate < 1) throw Core::ArgumentOutOfRangeException("outputRate", "The output needs a positive rate.");
}

void AudioMixer::Mix(std::span<MixVoice> voices, std::span<int16_t> out) {
    accumulator.assign(out.size(), 0.0f);
    for (MixVoice& voice : voices) MixVoiceInto(voice, accumulator);
    for (size_t i = 0; i < out.size(); ++i) {
        // Clamping waits until every voice is summed: 0.8 + 0.7 - 0.6 comes out as 0.9, where
        // clamping after each voice would have given 0.4.
        const float value = std::clamp(accumulator[i], -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lround(value * 32767.0f));
    }
}

void AudioMixer::MixVoiceInto(MixVoice& voice, std::span<float> sum) const {
    if (voice.ended || !voice.samples || voice.channels < 1 || voice.frequency < 1) return;
    const std::vector<float>& samples = *voice.samples;
    const int frames = static_cast<int>(samples.size() / static_cast<size_t>(voice.channels));
    // An empty clip ends even when looping; the wrapping below would otherwise take a remainder by
    // zero.
    if (frames == 0) {
        voice.ended = true;
        return;
    }
    // Balance rather than a pan law: the centre keeps both channels at full level.
    const float left = voice.volume * std::min(1.0f, 1.0f - voice.pan);
    // At pan 0.5 the right side stays at full volume and the left drops to half.
    const float right = voice.volume * std::min(1.0f, 1.0f + voice.pan);
    // A 24000 Hz clip at pitch 1 into a 48000 Hz output steps 0.5, so every other output frame
    // falls halfway between two clip frames.
    const double step = static_cast<double>(voice.pitch) * voice.frequency / rate;  // clip frames per output frame
    double position = voice.time * voice.frequency;
    const double length = frames;
    const size_t outFrames = sum.size() / kChannels;
    const bool stereo = voice.channels >= 2;
    for (size_t f = 0; f < outFrames; ++f) {
        if (voice.loop) {
            // fmod keeps the sign, so a backwards step to -0.25 in a 4-frame clip needs the length
            // added to land on 3.75.
            position = std::fmod(position, length);
            if (position < 0.0) position += length;
        } else if (position > length || position < 0.0) {
            // Standing exactly at length does not end the voice, because backwards play starts
            // there; that frame reads as silence.
            voice.ended = true;
            break;
        }
        const long long index = static_cast<long long>(std::floor(position));
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        auto channel = [&](int c) {
            const float a = SampleAt(samples, frames, voice.channels, index, c, voice.loop);
            const float b = SampleAt(samples, frames, voice.channels, index + 1, c, voice.loop);
            return a + (b - a) * fraction;
        };
        const float l = channel(0);
        // Mono feeds both sides from one channel; channels past the second are not heard.
        const float r = stereo ? channel(1) : l;
        sum[f * kChannels] += l * left;
        sum[f * kChannels + 1] += r * right;
        position += step;
    }
    if (voice.loop) {
        position = std::fmod(position, length);
        if (position < 0.0) position += length;
    }
    voice.time = position / voice.frequency;
}

void AudioMixer::FromSources(const std::vector<AudioVoice>& sources, std::vector<MixVoice>& out) {
    out.clear();
    for (const AudioVoice& voice : sources) {
        const AudioClip* clip = voice.clip.Get();
        const AudioSource* source = voice.source.Get();
        if (!clip || !source) continue;
        MixVoice mix;
        mix.id = MixVoiceId{source->GetInstanceID(), clip->GetInstanceID(), voice.oneShot, 0};
        // Earlier voices of the same source and clip already carry 0, 1, 2 in order, so each match
        // raises the count to the next candidate: a third identical one-shot matches 0, then 1,
        // and ends as 2.
        for (const MixVoice& earlier : out) {
            if (earlier.id == mix.id) ++mix.id.repeat;
        }
        // The voice holds a share of the samples, so they outlive the clip object for as long as
        // the voice needs them.
        mix.samples = clip->SharedSamples();
        mix.channels = clip->channels();
        mix.frequency = clip->frequency();
        mix.time = voice.time;
        mix.volume = voice.volume;
        mix.pitch = voice.pitch;
        mix.pan = voice.panStereo;
        mix.loop = voice.loop;
        out.push_back(std::move(mix));
    }
}

}  // namespace Engine
