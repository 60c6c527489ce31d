// Size rules shared by every texture.
#include "engine/render/Texture.h"

#include <string>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

// Checks and stores the size every texture starts with and may later change, and names the pixel
// formats for messages. Both the sized constructor and later resizes go through SetSize, so the
// limits are kept in one place.
void CheckSide(int value, const char* paramName) {
    if (value < 1 || value > Texture::kMaxSize) {
        throw Core::ArgumentOutOfRangeException(
            paramName, std::string("Texture ") + paramName + " must be between 1 and " +
                           std::to_string(Texture::kMaxSize) + ", got " + std::to_string(value) + ".");
    }
}

}  // namespace

const char* TextureFormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8:
            return "R8";
        case TextureFormat::RGB24:
            return "RGB24";
        case TextureFormat::RGBA32:
            return "RGBA32";
        case TextureFormat::ARGB32:
            return "ARGB32";
        case TextureFormat::RGBAFloat:
            return "RGBAFloat";
    }
    return "Unknown";
}

Texture::Texture(int width, int height) { SetSize(width, height); }

// The size needs no check here, as source already passed it. Name and hide flags are set by hand
// because Object is default-constructed, not copied.
Texture::Texture(const Texture& source)
    : Object(), w(source.w), h(source.h), filter(source.filter), wrap(source.wrap), aniso(source.aniso) {
    SetName(source.name());
    SetHideFlags(source.hideFlags());
}

// Both sides are checked before either is stored, so a throw leaves the old size.
void Texture::SetSize(int width, int height) {
    CheckSide(width, "width");
    CheckSide(height, "height");
    w = width;
    h = height;
}

}  // namespace Engine
