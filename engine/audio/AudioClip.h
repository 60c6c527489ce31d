// A sound asset: interleaved float samples with their channel count and rate; nothing here plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/objects/Object.h"

namespace Engine {

class AudioClip : public Object {
public:
    // lengthSamples sample frames of silence. lengthSamples below 0 throws ArgumentOutOfRangeException
    // ("lengthSamples"), channels outside 1..8 ("channels"), a frequency below 1 ("frequency").
    AudioClip(int lengthSamples, int channels, int frequency);

    // A new engine-owned silent clip named name (see the constructor for the argument rules).
    static Ref<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A clip from the bytes of a RIFF WAVE file (PCM, 8 or 16 bits, mono or stereo). Bytes that are not such a
    // file give one engine error line, "Could not load the audio clip \"<name>\": <reason>", and none.
    static Ref<AudioClip> LoadWav(std::span<const uint8_t> bytes, std::string name);

    // Seconds: samples / frequency.
    float length() const noexcept { return static_cast<float>(sampleFrames) / static_cast<float>(sampleRate); }
    // Sample frames per channel.
    int samples() const noexcept { return sampleFrames; }
    int channels() const noexcept { return channelCount; }
    int frequency() const noexcept { return sampleRate; }

    // Copies interleaved samples (-1..1) starting at sample frame offsetSamples into data, as many as fit or
    // remain. False, and nothing copied, for an offset outside 0..samples.
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Writes interleaved samples from frame offsetSamples on, as many as fit in the clip. False, and nothing
    // written, for an offset outside 0..samples.
    bool SetData(std::span<const float> data, int offsetSamples);

    // The interleaved samples as they are now, for the mixer's thread: later SetData calls write a copy, so what
    // this returns never changes under its reader.
    std::shared_ptr<const std::vector<float>> SharedSamples() const { return data; }

private:
    int sampleFrames = 0;
    int channelCount = 1;
    int sampleRate = 44100;
    // sampleFrames x channelCount, interleaved; shared with the mixer, copied before a write while it is shared.
    std::shared_ptr<std::vector<float>> data;
};

}  // namespace Engine
