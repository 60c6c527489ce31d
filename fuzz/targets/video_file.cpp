// The engine's video file as the video player reads a downloaded creative: any bytes are refused with a reason or
// give exactly the frames the header declares, and what is written reads back the same.
#include <string>

#include "engine/video/VideoFile.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto path = (Fuzz::ScratchFolder() / "video.bdvf").string();
    Fuzz::WriteFile(path, Fuzz::Text(data, size));
    std::string error;
    const auto video = Engine::VideoFile::Read(path, error);
    if (!video) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(video->frames.size() == video->FrameBytes() * video->frameCount);
    FUZZ_CHECK(video->Frame(video->frameCount - 1).size() == video->FrameBytes());
    const auto copy = (Fuzz::ScratchFolder() / "copy.bdvf").string();
    FUZZ_CHECK(Engine::VideoFile::Write(copy, *video));
    const auto again = Engine::VideoFile::Read(copy, error);
    FUZZ_CHECK(again && again->width == video->width && again->height == video->height &&
               again->frameRate == video->frameRate && again->frames == video->frames);
    return 0;
}
