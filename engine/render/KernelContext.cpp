// Property lookup for kernels (material, then globals) and the destination-snapshot rule for samplers.
#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/ShaderKernel.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// Gives a running kernel its inputs and turns UV bounds into pixel rectangles. Each getter looks
// the id up in the material's properties and falls back to the Shader globals when the entry is
// missing or has another type. Textures come back as samplers, and a texture that is the pass's
// destination is replaced by the snapshot when there is one.
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// Float and Int entries are interchangeable: GetFloat reads the number field and GetInt the
// integer field of either.
bool IsNumber(const MaterialPropertyBag::Entry* entry) {
    return entry && (entry->type == ShaderPropertyType::Float || entry->type == ShaderPropertyType::Int);
}

bool IsOfType(const MaterialPropertyBag::Entry* entry, ShaderPropertyType type) { return entry && entry->type == type; }

// Lower edges round down and upper edges up, so partly covered pixels are included: 0.26 of 10
// pixels gives 2 as a lower edge and 3 as an upper one.
int EdgeToPixel(float uv, int size, bool upper) {
    float scaled = uv * static_cast<float>(size);
    // Written as a negation so that NaN also ends here; casting NaN or a far out-of-range float to
    // int is undefined.
    if (!(scaled > -1.0f)) return 0;
    if (!(scaled < static_cast<float>(size) + 1.0f)) return size;
    int pixel = static_cast<int>(upper ? std::ceil(scaled) : std::floor(scaled));
    // Still needed, as a scaled value of -0.5 floors to -1.
    return std::clamp(pixel, 0, size);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& other) const {
    const int x0 = std::max(x, other.x);
    const int y0 = std::max(y, other.y);
    const int x1 = std::min(xMax(), other.xMax());
    const int y1 = std::min(yMax(), other.yMax());
    // Upper edges are exclusive, so rectangles that merely touch have no overlap.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// For u from 0.25 to 0.55 at width 10, x is 2 and the width 4. Reversed bounds can give the empty
// rectangle, but equal bounds inside a pixel still cover that pixel.
PixelRect PixelRect::FromUv(float uMin, float vMin, float uMax, float vMax, int width, int height) {
    const int x0 = EdgeToPixel(uMin, width, false);
    const int y0 = EdgeToPixel(vMin, height, false);
    const int x1 = EdgeToPixel(uMax, width, true);
    const int y1 = EdgeToPixel(vMax, height, true);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

KernelContext::KernelContext(const Material& material, const Texture& destination, int pass,
                             const TextureSampler* destinationSnapshot)
    : source(material),
      destination(&destination),
      snapshot(destinationSnapshot),
      targetWidth(destination.width()),
      targetHeight(destination.height()),
      passIndex(pass) {}

// Asks the material alone; a getter may still find a global value when this is false.
bool KernelContext::HasProperty(int id) const { return source.properties().Has(id); }

float KernelContext::GetFloat(int id) const {
    const auto* entry = source.properties().Find(id);
    return IsNumber(entry) ? entry->number : Shader::GetGlobalFloat(id);
}

int KernelContext::GetInt(int id) const {
    const auto* entry = source.properties().Find(id);
    return IsNumber(entry) ? entry->integer : Shader::GetGlobalInt(id);
}

Vector4 KernelContext::GetVector(int id) const {
    const auto* entry = source.properties().Find(id);
    return IsOfType(entry, ShaderPropertyType::Vector) ? entry->vector : Shader::GetGlobalVector(id);
}

// The span does not own its floats, so it must not be kept beyond the life of the storage behind
// it.
std::span<const float> KernelContext::GetFloatArray(int id) const {
    const auto* entry = source.properties().Find(id);
    if (IsOfType(entry, ShaderPropertyType::FloatArray)) return entry->floats;
    return Shader::GetGlobalFloatArray(id);
}

std::span<const Vector4> KernelContext::GetVectorArray(int id) const {
    const auto* entry = source.properties().Find(id);
    if (IsOfType(entry, ShaderPropertyType::VectorArray)) return entry->vectors;
    return Shader::GetGlobalVectorArray(id);
}

TextureSampler KernelContext::Sampler(int id, Color fallback) const {
    const auto* entry = source.properties().Find(id);
    Ref<Texture> bound = IsOfType(entry, ShaderPropertyType::Texture) ? entry->texture : Shader::GetGlobalTexture(id);
    const Texture* texture = bound.Get();
    TextureSampler result(fallback);
    if (!texture) return result;
    // Without a snapshot the destination is sampled live.
    result = texture == destination && snapshot ? *snapshot : texture->sampler();
    // The assignment above replaced the sampler built with the fallback, so it has to be set
    // again.
    result.SetFallback(fallback);
    return result;
}

TextureSampler KernelContext::mainTexture(Color fallback) const { return Sampler(MainTexId(), fallback); }

}  // namespace Engine
