// Reads RIFF WAVE bytes (PCM, 8 or 16 bits, mono or stereo) into float samples; rejects anything else whole.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;  // interleaved, -1..1

    int sampleFrames() const noexcept { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// Chunks other than "fmt " and "data" are skipped, and the RIFF header's own size is not trusted (writers that
// stream often leave it wrong); every chunk must lie wholly inside the bytes. Malformed or unsupported data
// throws Core::FormatException whose message says what is wrong; nothing is read out of bounds.
WavData ParseWav(std::span<const uint8_t> bytes);

}  // namespace Engine
