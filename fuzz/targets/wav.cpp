// Sound files through the engine's WAV reader: accepted data has whole frames of samples within -1..1.
#include <cmath>

#include "engine/audio/WavReader.h"
#include "fuzz/support/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::WavData wav;
    if (Fuzz::Refused([&] { wav = Engine::ParseWav(Fuzz::Bytes(data, size)); })) return 0;
    FUZZ_CHECK(wav.channels == 1 || wav.channels == 2);
    FUZZ_CHECK(wav.frequency > 0);
    FUZZ_CHECK(wav.samples.size() % std::size_t(wav.channels) == 0);
    for (float sample : wav.samples) FUZZ_CHECK(std::isfinite(sample) && sample >= -1.0f && sample <= 1.0f);
    return 0;
}
