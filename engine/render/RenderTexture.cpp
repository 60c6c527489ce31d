// Render targets as CPU buffers, and the active-target slot.
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelMath.h"

namespace Engine {

namespace {

// Keeps colour and depth pixels in vectors that stay empty until first use. Clear, the non-const
// buffer getters and SetActive each go through Create, which returns at once when the created flag
// is set. The PNG encoder and the sampler are const and can't allocate, so they branch on that
// flag instead. One process-wide slot names the active target. Release empties both vectors and
// drops the flag, so the next use starts from cleared contents.
Ref<RenderTexture>& ActiveSlot() {
    static Ref<RenderTexture> slot;
    return slot;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depthBits(depth), colorFormat(format) {
    // Create only tests whether this number is above zero, so 16, 24 and 32 all lead to the same
    // float buffer.
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
        throw Core::ArgumentOutOfRangeException(
            "depth", "Render texture depth must be 0, 16, 24 or 32 bits, got " + std::to_string(depth) + ".");
    }
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::SetAntiAliasing(int value) {
    if (value != 1 && value != 2 && value != 4 && value != 8) {
        throw Core::ArgumentOutOfRangeException(
            "value", "Anti-aliasing must be 1, 2, 4 or 8 samples, got " + std::to_string(value) + ".");
    }
    samples = value;
}

bool RenderTexture::Create() {
    if (created) return true;
    // Each factor is widened before the multiply, so a large size can't overflow int. A 4 by 2
    // target gives count = 8 and 32 colour bytes.
    const size_t count = static_cast<size_t>(width()) * static_cast<size_t>(height());
    color.assign(count * 4, 0);
    if (depthBits > 0) depthValues.assign(count, 1.0f);
    created = true;
    return true;
}

void RenderTexture::Release() {
    color = {};
    depthValues = {};
    created = false;
}

Ref<RenderTexture> RenderTexture::active() { return ActiveSlot(); }

void RenderTexture::SetActive(Ref<RenderTexture> target) {
    // A null or destroyed target skips Create but is still stored below, which is how the active
    // target is cleared.
    if (RenderTexture* live = target.Get()) live->Create();
    ActiveSlot() = target;
}

void RenderTexture::Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depthValue) {
    Create();
    if (clearColor) {
        uint8_t pattern[4];
        PixelMath::StoreRgba8(pattern, backgroundColor);
        for (size_t i = 0; i < color.size(); i += 4) std::copy(pattern, pattern + 4, color.begin() + i);
    }
    // Without a depth buffer the vector is empty and this does nothing.
    if (clearDepth) std::fill(depthValues.begin(), depthValues.end(), depthValue);
}

std::span<uint8_t> RenderTexture::colorBuffer() {
    Create();
    return color;
}

std::span<float> RenderTexture::depthBuffer() {
    Create();
    return depthValues;
}

std::vector<uint8_t> RenderTexture::EncodeToPNG() const {
    if (created) return Detail::EncodePng(color.data(), width(), height(), 4);
    // These zeros equal what Create would have filled in, alpha included.
    std::vector<uint8_t> black(static_cast<size_t>(width()) * height() * 4, 0);
    return Detail::EncodePng(black.data(), width(), height(), 4);
}

bool RenderTexture::WritePng(const std::string& path) const {
    std::vector<uint8_t> png = EncodeToPNG();
    std::string error;
    if (!Detail::WriteFileBytes(path, png, error)) {
        Debug::LogError("WritePng: could not write '" + path + "': " + error);
        return false;
    }
    return true;
}

TextureSampler RenderTexture::sampler() const {
    if (!created) return {};
    return TextureSampler(color.data(), width(), height(), TextureFormat::RGBA32, filterMode(), wrapMode());
}

}  // namespace Engine
