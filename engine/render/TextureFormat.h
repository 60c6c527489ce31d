// Pixel layouts, filtering and wrapping of the engine's textures; every layout stores row 0 at v = 0 (the bottom).
#pragma once

namespace Engine {

// Byte layouts are stored in channel order: R8 one byte (red), RGB24 bytes R, G, B, RGBA32 and ARGB32 bytes
// R, G, B, A (ARGB32 names the 8-bit four-channel layout render textures use; it is stored like RGBA32 so raw
// reads of either see red first). RGBAFloat is four native floats r, g, b, a.
enum class TextureFormat {
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGBAFloat = 20,
    R8 = 63,
};

enum class FilterMode {
    Point = 0,
    Bilinear = 1,
};

enum class TextureWrapMode {
    Repeat = 0,
    Clamp = 1,
};

// Render textures hold 8-bit R, G, B, A per pixel whichever of these is asked for.
enum class RenderTextureFormat {
    ARGB32 = 0,
    Default = 7,
};

constexpr int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8:
            return 1;
        case TextureFormat::RGB24:
            return 3;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            return 4;
        case TextureFormat::RGBAFloat:
            return 16;
    }
    return 4;
}

// "RGBA32", "R8", ...; for messages.
const char* TextureFormatName(TextureFormat format);

}  // namespace Engine
