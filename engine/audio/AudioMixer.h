// Mixes voices into interleaved 16-bit stereo: volume, pitch by resampling, stereo pan, loops and one-shots. It
// touches no engine object, so the audio thread runs it, and tests run it offline into a buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Engine {

// Which voice a mix voice is, the same from frame to frame: its source, its clip, one-shot or not, and a count
// among one source's one-shots of the same clip.
struct MixVoiceId {
    int source = 0;
    int clip = 0;
    bool oneShot = false;
    int repeat = 0;
    bool operator==(const MixVoiceId&) const = default;
};

// One clip being heard, as plain data the audio thread may own.
struct MixVoice {
    MixVoiceId id;
    std::shared_ptr<const std::vector<float>> samples;  // interleaved, channels per frame
    int channels = 1;
    int frequency = 44100;
    double time = 0.0;  // seconds into the clip; moved on by Mix
    float volume = 1.0f;
    float pitch = 1.0f;  // rate of play; negative plays backwards
    float pan = 0.0f;    // -1 (left only) .. 1 (right only)
    bool loop = false;
    bool ended = false;  // played through (not looping): adds nothing until it is replaced
};

class AudioMixer {
public:
    static constexpr int kChannels = 2;

    // outputRate: output frames per second (at least 1).
    explicit AudioMixer(int outputRate);

    int outputRate() const noexcept { return rate; }

    // Fills out (interleaved left, right; its size / 2 frames) with the sum of the voices, clamped to full scale,
    // and moves each voice's time on by the frames mixed times its pitch. A voice that is not looping ends at the
    // end of its clip (or its start, played backwards); a looping one wraps round with no gap. Allocates nothing
    // once it has mixed a buffer of this size.
    void Mix(std::span<MixVoice> voices, std::span<int16_t> out);

    // The plain-data voices of AudioSource::CollectVoices, in its order, into out (cleared first, storage reused).
    static void FromSources(const std::vector<AudioVoice>& sources, std::vector<MixVoice>& out);

private:
    void MixVoiceInto(MixVoice& voice, std::span<float> sum) const;

    int rate;
    std::vector<float> accumulator;
};

}  // namespace Engine
