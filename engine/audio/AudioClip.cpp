// Clip storage and the WAV entry point, which turns a reader's rejection into a log line and none.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/audio/WavReader.h"
#include "engine/loop/Debug.h"

namespace Engine {

// Holds a clip's samples in one shared buffer of frames times channels floats. Create makes it
// silent, LoadWav puts parsed samples in its place, and GetData and SetData copy from and to it at
// a frame offset. Readers may hold the same buffer through SharedSamples, so SetData writes to a
// fresh copy while someone else holds it.
AudioClip::AudioClip(int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0) {
        throw Core::ArgumentOutOfRangeException("lengthSamples", "A clip cannot have a negative length.");
    }
    if (channels < 1 || channels > 8) {
        throw Core::ArgumentOutOfRangeException("channels", "A clip has 1 to 8 channels.");
    }
    if (frequency < 1) throw Core::ArgumentOutOfRangeException("frequency", "A clip's frequency must be positive.");
    sampleFrames = lengthSamples;
    channelCount = channels;
    sampleRate = frequency;
    // Widened before multiplying, since frames times channels can exceed an int.
    data = std::make_shared<std::vector<float>>(
        static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
}

Ref<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = Object::Create<AudioClip>(lengthSamples, channels, frequency);
    clip->SetName(std::move(name));
    return clip;
}

Ref<AudioClip> AudioClip::LoadWav(std::span<const uint8_t> bytes, std::string name) {
    WavData wav;
    try {
        wav = ParseWav(bytes);
    } catch (const Core::FormatException& error) {
        Debug::LogError("Could not load the audio clip \"" + name + "\": " + error.Message());
        return {};
    }
    // Create applies the constructor's range checks and allocates silence, which the parsed
    // samples then replace.
    auto clip = Create(std::move(name), wav.sampleFrames(), wav.channels, wav.frequency);
    clip->data = std::make_shared<std::vector<float>>(std::move(wav.samples));
    return clip;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    // An offset equal to sampleFrames passes: nothing is left to copy, and the call still returns
    // true.
    if (offsetSamples < 0 || offsetSamples > sampleFrames) return false;
    const std::size_t from = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channelCount);
    // In a stereo clip of 100 frames, offset 90 gives from = 180 and leaves 20 floats, so a
    // 64-float out gets 20 and keeps its other 44 as they were.
    const std::size_t count = std::min(out.size(), data->size() - from);
    std::copy_n(data->begin() + static_cast<std::ptrdiff_t>(from), count, out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples > sampleFrames) return false;
    const std::size_t from = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channelCount);
    // Has to come before the write below, so that holders of the old buffer go on reading
    // unchanged samples.
    if (data.use_count() > 1) data = std::make_shared<std::vector<float>>(*data);
    const std::size_t count = std::min(in.size(), data->size() - from);
    std::copy_n(in.begin(), count, data->begin() + static_cast<std::ptrdiff_t>(from));
    return true;
}

}  // namespace Engine
