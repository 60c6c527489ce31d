// WAV bytes built here, byte by byte: good files decode to the right samples, broken ones are rejected whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/audio/WavReader.h"
#include "tests/engine/audio/WavTestSupport.h"

using namespace Engine;

namespace {

using namespace EngineTests;

// Builds WAV bytes from a small layout description, parses them, and checks either the decoded
// floats or the exact rejection message. Broken inputs go through one helper that turns the
// parser's format error into its text, so a table can pair bytes with messages. Most broken files
// start from one valid layout, changed in a single way before or after its bytes are built.
std::string RejectionOf(const Bytes& bytes) {
    try {
        ParseWav(bytes);
    } catch (const Core::FormatException& error) {
        return error.Message();
    }
    return "(accepted)";
}

}  // namespace

TEST(WavReader, DecodesSixteenBitStereoToInterleavedFloats) {
    WavLayout layout;
    layout.channels = 2;
    layout.rate = 22050;
    // Two frames of left and right. Values are divided by 32768, so -32768 gives exactly -1 while
    // 32767 stays just below 1.
    layout.samples = Pcm16({0, 16384, -32768, 32767});
    WavData wav = ParseWav(BuildWav(layout));
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.frequency, 22050);
    EXPECT_EQ(wav.sampleFrames(), 2);
    ASSERT_EQ(wav.samples.size(), 4u);
    EXPECT_FLOAT_EQ(wav.samples[0], 0.0f);
    EXPECT_FLOAT_EQ(wav.samples[1], 0.5f);
    EXPECT_FLOAT_EQ(wav.samples[2], -1.0f);
    EXPECT_FLOAT_EQ(wav.samples[3], 32767.0f / 32768.0f);
}

TEST(WavReader, DecodesEightBitAsUnsignedAroundHalfway) {
    WavLayout layout;
    layout.bits = 8;
    // Eight-bit samples are centred on 128: (192 - 128) / 128 = 0.5, and 0 gives -1.
    layout.samples = {128, 0, 255, 192};
    WavData wav = ParseWav(BuildWav(layout));
    ASSERT_EQ(wav.samples.size(), 4u);
    EXPECT_FLOAT_EQ(wav.samples[0], 0.0f);
    EXPECT_FLOAT_EQ(wav.samples[1], -1.0f);
    EXPECT_FLOAT_EQ(wav.samples[2], 127.0f / 128.0f);
    EXPECT_FLOAT_EQ(wav.samples[3], 0.5f);
}

TEST(WavReader, SkipsUnknownChunksIncludingTheirPadByte) {
    WavLayout layout;
    // RIFF pads chunks of odd length to an even one; a parser that ignored the pad byte would read
    // the next header one byte off.
    layout.withExtraChunk = true;
    layout.samples = Pcm16({100, 200});
    WavData wav = ParseWav(BuildWav(layout));
    EXPECT_EQ(wav.sampleFrames(), 2);
}

TEST(WavReader, RejectsBrokenOrUnsupportedData) {
    WavLayout good;
    good.samples = Pcm16({1, 2, 3, 4});
    const Bytes valid = BuildWav(good);

    Bytes truncated(valid.begin(), valid.end() - 3);
    // The "data" header takes bytes 36 to 43, so a cut at 40 keeps its tag and loses its size.
    Bytes cutInHeader(valid.begin(), valid.begin() + 40);
    Bytes notRiff = valid;
    notRiff[0] = 'X';
    Bytes noData(valid.begin(), valid.begin() + 36);  // header and "fmt " only

    WavLayout adpcm = good;
    adpcm.encoding = 2;
    WavLayout mono24 = good;
    mono24.bits = 24;
    WavLayout surround = good;
    surround.channels = 6;
    WavLayout badAlign = good;
    // One channel of 16 bits needs an alignment of 2.
    badAlign.blockAlignOverride = 4;
    WavLayout halfFrame = good;
    // Three bytes make one 2-byte frame and leave one byte over.
    halfFrame.samples = {1, 2, 3};
    WavLayout noRate = good;
    noRate.rate = 0;

    const std::vector<std::pair<Bytes, std::string>> cases = {
        {Bytes{'R', 'I', 'F', 'F'}, "The WAV data is too short for a RIFF header."},
        {notRiff, "The data is not a RIFF WAVE file."},
        {truncated, "The WAV chunk \"data\" runs past the end of the data."},
        {cutInHeader, "The WAV data ends inside a chunk header."},
        {noData, "The WAV data has no \"data\" chunk."},
        {BuildWav(adpcm), "The WAV encoding 2 is not supported (only PCM is)."},
        {BuildWav(mono24), "The WAV data has 24 bits per sample (only 8 or 16 are supported)."},
        {BuildWav(surround), "The WAV data has 6 channels (only 1 or 2 are supported)."},
        {BuildWav(badAlign), "The WAV block alignment 4 does not match 1 channels of 16 bits."},
        {BuildWav(halfFrame), "The WAV sample data is not a whole number of sample frames."},
        {BuildWav(noRate), "The WAV sample rate is not a positive number."},
    };
    // Comparing the whole message shows that the intended check refused the data, not another one
    // that happened to fail too.
    for (const auto& [bytes, message] : cases) EXPECT_EQ(RejectionOf(bytes), message);
}

TEST(WavReader, RejectsDataBeforeFormat) {
    Bytes out;
    PutTag(out, "RIFF");
    // Counts what follows it: 4 bytes for "WAVE" and 8 for the chunk header. The sizes are
    // consistent, so the missing format is the only thing wrong.
    PutU32(out, 12);
    PutTag(out, "WAVE");
    PutTag(out, "data");
    PutU32(out, 0);
    EXPECT_EQ(RejectionOf(out), "The WAV data has no \"fmt \" chunk before its \"data\" chunk.");
}
