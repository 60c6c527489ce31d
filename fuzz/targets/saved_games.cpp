// The cloud saved game's text: read, then written, it reads back to the same text.
#include "fuzz/support/FuzzChecks.h"
#include "platform/gpgs/SavedGameProgressFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Modules::Gpgs;
    std::optional<SavedGameProgress> progress;
    const bool refused = Fuzz::RefusedOr<std::exception>([&] {
        progress = ReadSavedGameProgress(std::string(Fuzz::Text(data, size)));
    });
    if (refused || !progress) return 0;
    const std::string written = WriteSavedGameProgress(*progress);
    const auto again = ReadSavedGameProgress(written);
    FUZZ_CHECK(again && WriteSavedGameProgress(*again) == written);
    return 0;
}
