// Reading and writing the engine's video file.
#include "engine/video/VideoFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// Converts between a video file on disk and a VideoFile in memory. Read loads the whole file, then
// checks the signature, the header fields and the room for the frames in that order; the first
// check to fail fills the error and yields nothing. Write lays out the same header and frames in
// one buffer before it opens the file.
uint32_t ReadLittle(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one: bytes 2C 01
    // give 1, then 1 * 256 + 44 = 300.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

void WriteLittle(std::vector<uint8_t>& out, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::optional<VideoFile> VideoFile::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot open the video file " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Size is tested first, since memcmp and the field reads below need the full header to be
    // there.
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0) {
        error = "The video header does not parse: " + path;
        return std::nullopt;
    }
    VideoFile video;
    video.width = static_cast<int>(ReadLittle(bytes.data() + 4, 2));
    video.height = static_cast<int>(ReadLittle(bytes.data() + 6, 2));
    video.frameRate = static_cast<int>(ReadLittle(bytes.data() + 8, 2));
    video.frameCount = ReadLittle(bytes.data() + 10, 4);
    // A zero width or height would also make FrameBytes() zero, and the check below divides by it.
    if (video.width == 0 || video.height == 0 || video.frameRate == 0 || video.frameCount == 0) {
        error = "The video header does not parse: " + path;
        return std::nullopt;
    }
    // Divided, not multiplied: a header's largest size and count multiply past any size_t.
    if (video.frameCount > (bytes.size() - HeaderSize) / video.FrameBytes()) {
        error = "The video file ends before its last frame: " + path;
        return std::nullopt;
    }
    // For 2 x 2 pixels and 3 frames this is 12 * 3 = 36 bytes, taken from offset 14; bytes after
    // them are ignored.
    const size_t expected = video.FrameBytes() * video.frameCount;
    video.frames.assign(bytes.begin() + HeaderSize, bytes.begin() + static_cast<std::ptrdiff_t>(HeaderSize + expected));
    return video;
}

bool VideoFile::Write(const std::string& path, const VideoFile& video) {
    std::vector<uint8_t> out(std::begin(Magic), std::end(Magic));
    WriteLittle(out, static_cast<uint32_t>(video.width), 2);
    WriteLittle(out, static_cast<uint32_t>(video.height), 2);
    WriteLittle(out, static_cast<uint32_t>(video.frameRate), 2);
    WriteLittle(out, video.frameCount, 4);
    out.insert(out.end(), video.frames.begin(), video.frames.end());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace Engine
