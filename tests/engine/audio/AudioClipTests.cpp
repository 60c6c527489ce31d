// Clips as assets: their shape, their sample storage, and loading from WAV bytes with a log line on failure.
#include <gtest/gtest.h>

#include <vector>

#include "core/errors/Exception.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Debug.h"
#include "engine/objects/World.h"
#include "tests/engine/audio/WavTestSupport.h"

using namespace Engine;
using namespace EngineTests;

// Checks clips both as loaded from WAV bytes and as created empty and filled through SetData.
// Loading never throws for broken bytes in these tests: it logs and returns an empty reference,
// whereas Create throws for impossible shapes. Reads and writes take an offset in sample frames,
// copy what fits and return false when the offset is out of range.
TEST(AudioClip, LoadWavGivesAClipWithLengthFromItsSamples) {
    TestWorld world;
    WavLayout layout;
    layout.rate = 4;
    layout.channels = 2;
    // Twelve values over two channels make 6 frames, which last 1.5 s at 4 frames per second.
    layout.samples = Pcm16({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
    auto clip = AudioClip::LoadWav(BuildWav(layout), "pour");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "pour");
    EXPECT_EQ(clip->samples(), 6);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    std::vector<float> tail(4, -9.0f);
    // The offset counts frames, not values: from frame 5 one stereo frame is left, so two values
    // are written and the other two keep their filler.
    ASSERT_TRUE(clip->GetData(tail, 5));
    EXPECT_FLOAT_EQ(tail[0], 5.0f / 32768.0f);
    EXPECT_FLOAT_EQ(tail[2], -9.0f);  // only what remains is copied
}

TEST(AudioClip, LoadWavOfTruncatedBytesLogsAndGivesNone) {
    TestWorld world;
    WavLayout layout;
    layout.samples = Pcm16({1, 2, 3, 4});
    Bytes bytes = BuildWav(layout);
    // The chunk header still promises 8 bytes of samples while only 6 follow.
    bytes.resize(bytes.size() - 2);
    LogCapture log;
    auto clip = AudioClip::LoadWav(bytes, "broken");
    EXPECT_FALSE(clip);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Could not load the audio clip \"broken\": The WAV chunk \"data\" runs past the end of the "
                        "data."));
}

TEST(AudioClip, RejectsImpossibleShapesAndOutOfRangeOffsets) {
    TestWorld world;
    // Each call spoils one argument: a negative length, no channels, then a zero rate.
    EXPECT_THROW(AudioClip::Create("x", -1, 1, 8000), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip::Create("x", 1, 0, 8000), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip::Create("x", 1, 1, 0), Core::ArgumentOutOfRangeException);
    auto clip = AudioClip::Create("x", 2, 1, 8000);
    std::vector<float> buffer{0.25f, 0.5f, 0.75f};
    // The clip holds 2 frames, so offset 3 lies beyond it and the call fails as a whole.
    EXPECT_FALSE(clip->SetData(buffer, 3));
    EXPECT_TRUE(clip->SetData(buffer, 0));  // the third value does not fit and is left out
    std::vector<float> read(2);
    EXPECT_TRUE(clip->GetData(read, 0));
    EXPECT_EQ(read, (std::vector<float>{0.25f, 0.5f}));
    // A negative offset is answered with false, not with an exception as in Create.
    EXPECT_FALSE(clip->GetData(read, -1));
}
