// The engine's own video file, in place of a codec: a header and uncompressed frames.
//   "BDVF", then little-endian u16 width, u16 height, u16 frames per second, u32 frame count,
//   then each frame as width x height RGB bytes, bottom row first (the texture's own order).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct VideoFile {
    static constexpr char Magic[4] = {'B', 'D', 'V', 'F'};
    static constexpr size_t HeaderSize = 14;

    int width = 0;
    int height = 0;
    int frameRate = 0;
    uint32_t frameCount = 0;
    std::vector<uint8_t> frames;  // frameCount frames, each FrameBytes() long

    size_t FrameBytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 3; }
    std::span<const uint8_t> Frame(uint32_t index) const {
        return std::span<const uint8_t>(frames).subspan(index * FrameBytes(), FrameBytes());
    }

    // Nothing, with the reason in `error`, for a missing file, a header that does not parse (wrong magic, a zero
    // size, rate or count) or frames shorter than the header declares.
    static std::optional<VideoFile> Read(const std::string& path, std::string& error);
    // False when the file cannot be written; frames must hold frameCount frames.
    static bool Write(const std::string& path, const VideoFile& video);
};

}  // namespace Engine
