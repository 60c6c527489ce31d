// Builds RIFF WAVE bytes field by field, so tests can make good files and break them on purpose.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace EngineTests {

using Bytes = std::vector<uint8_t>;

// Assembles a little-endian WAV image in memory. BuildWav walks a WavLayout and appends the RIFF
// header, an optional LIST chunk, the fmt chunk and the data chunk in that order, then goes back
// to fill in the total size. It checks nothing, so a contradictory layout yields a file with
// exactly those contradictions.
inline void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
inline void PutU16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(Bytes& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

struct WavLayout {
    uint16_t encoding = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    // Negative derives the block align from channels and bits; zero or more is written as given
    // and feeds the byte rate too.
    int blockAlignOverride = -1;
    Bytes samples;
    bool withExtraChunk = false;
};

inline Bytes BuildWav(const WavLayout& layout) {
    Bytes out;
    PutTag(out, "RIFF");
    PutU32(out, 0);  // patched below
    PutTag(out, "WAVE");
    if (layout.withExtraChunk) {
        PutTag(out, "LIST");
        PutU32(out, 3);
        for (char c : {'a', 'b', 'c', '\0'}) out.push_back(static_cast<uint8_t>(c));  // odd size plus its pad byte
    }
    // For example, 2 channels of 16 bits give 2 * 16 / 8 = 4 bytes per frame.
    const uint16_t blockAlign = layout.blockAlignOverride >= 0
                                    ? static_cast<uint16_t>(layout.blockAlignOverride)
                                    : static_cast<uint16_t>(layout.channels * layout.bits / 8);
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, layout.encoding);
    PutU16(out, layout.channels);
    PutU32(out, layout.rate);
    PutU32(out, layout.rate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, layout.bits);
    PutTag(out, "data");
    PutU32(out, static_cast<uint32_t>(layout.samples.size()));
    for (uint8_t b : layout.samples) out.push_back(b);
    // The RIFF size leaves out its own tag and size field: 4 sample bytes without the extra chunk
    // make 48 bytes, so 40 is stored.
    const uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    return out;
}

inline Bytes Pcm16(std::initializer_list<int16_t> values) {
    Bytes out;
    for (int16_t v : values) PutU16(out, static_cast<uint16_t>(v));
    return out;
}

}  // namespace EngineTests
