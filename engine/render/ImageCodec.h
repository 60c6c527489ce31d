// PNG / JPEG decoding and PNG encoding for the texture classes. Pixels on this side are always row 0 = bottom
// (v = 0); image files store the top row first, so both directions flip.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine::Detail {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width x height x R, G, B, A, bottom row first
};

// False (and the reason in error) when the bytes are not a PNG or JPEG image stb can read.
bool DecodeImage(std::span<const uint8_t> bytes, DecodedImage& image, std::string& error);

// channels: 1 (grey), 3 (RGB) or 4 (RGBA); pixels bottom row first, tightly packed.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels);

// Writes bytes to path; false with the reason in error when the file cannot be written.
bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace Engine::Detail
