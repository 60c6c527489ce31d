// The one place stb_image and stb_image_write are compiled; both are kept static to this file so no other
// library that embeds stb can clash with them.
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wtype-limits"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine::Detail {

namespace {

// stb_image fills a Huffman table's 257-entry size list without checking that the table's sixteen counts add up
// to at most 256, so a crafted JPEG writes past it. Such a table is refused here, before stb sees the bytes.
bool HasOversizedHuffmanTable(std::span<const uint8_t> bytes) {
    // stb takes any run of 0xFF fill bytes before a marker, the start marker included.
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at < 1 || at >= bytes.size() || bytes[at] != 0xD8) return false;
    ++at;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF) {
            ++at;  // entropy-coded data between markers
            continue;
        }
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF || marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;  // fill byte, stuffed zero, or a marker without a length
            continue;
        }
        if (marker == 0xD9 || at + 3 >= bytes.size()) return false;
        const std::size_t length = (std::size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        const std::size_t end = std::min(bytes.size(), at + 2 + length);
        if (marker == 0xC4) {
            // stb reads a table's sixteen counts whatever the segment's length says, on into the bytes after it
            // (and zeros past the end of the file), so they are counted the same way here.
            for (std::size_t table = at + 4; table < end;) {
                std::size_t codes = 0;
                for (std::size_t i = 1; i <= 16 && table + i < bytes.size(); ++i) codes += bytes[table + i];
                if (codes > 256) return true;
                table += 17 + codes;
            }
        }
        at = end;
    }
    return false;
}

// An empty image-data chunk is valid PNG, but stb copies its zero bytes into a buffer it has not allocated yet
// (undefined behaviour). Dropping such chunks changes no pixel; stb does not check chunk checksums. Returns the
// bytes to decode: the input, or a copy without them in storage.
std::span<const uint8_t> WithoutEmptyPngDataChunks(std::span<const uint8_t> bytes, std::vector<uint8_t>& storage) {
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return bytes;
    std::vector<std::pair<std::size_t, std::size_t>> dropped;  // [begin, end) of each empty data chunk
    // A chunk's header is enough: stb copies the empty data before it reads the checksum, which may be cut off.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::size_t length = (std::size_t(bytes[at]) << 24) | (std::size_t(bytes[at + 1]) << 16) |
                                   (std::size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        if (length == 0 && std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IDAT")) {
            dropped.emplace_back(at, std::min(at + 12, bytes.size()));
        }
        if (at + 12 + length > bytes.size()) break;  // a chunk running past the end: stb refuses it
        at += 12 + length;
    }
    if (dropped.empty()) return bytes;
    storage.clear();
    std::size_t kept = 0;
    for (const auto& [begin, end] : dropped) {
        storage.insert(storage.end(), bytes.begin() + kept, bytes.begin() + begin);
        kept = end;
    }
    storage.insert(storage.end(), bytes.begin() + kept, bytes.end());
    return storage;
}

}  // namespace

bool DecodeImage(std::span<const uint8_t> bytes, DecodedImage& image, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return false;
    }
    if (HasOversizedHuffmanTable(bytes)) {
        error = "Corrupt JPEG: a Huffman table holds more than 256 codes";
        return false;
    }
    std::vector<uint8_t> cleaned;
    const std::span<const uint8_t> decodable = WithoutEmptyPngDataChunks(bytes, cleaned);
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    stbi_uc* decoded = stbi_load_from_memory(decodable.data(), static_cast<int>(decodable.size()), &width, &height,
                                             &channelsInFile, 4);
    if (!decoded) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unknown image format";
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    image.width = width;
    image.height = height;
    image.rgba.resize(rowBytes * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.rgba.data() + static_cast<size_t>(height - 1 - y) * rowBytes,
                    decoded + static_cast<size_t>(y) * rowBytes, rowBytes);
    }
    stbi_image_free(decoded);
    return true;
}

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels) {
    const int rowBytes = width * channels;
    // Starting at the top row with a negative stride writes the file top row first without a flipped copy.
    const uint8_t* topRow = pixels + static_cast<ptrdiff_t>(height - 1) * rowBytes;
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(topRow, -rowBytes, width, height, channels, &length);
    std::vector<uint8_t> result;
    if (png) {
        result.assign(png, png + length);
        STBIW_FREE(png);
    }
    return result;
}

bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open the file for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        error = "writing the file failed";
        return false;
    }
    return true;
}

}  // namespace Engine::Detail
