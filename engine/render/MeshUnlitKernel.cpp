// The unlit mesh shader, also the fallback look of materials whose kernel has no fragment stage.
#include "engine/render/MeshUnlitKernel.h"

#include <algorithm>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

MeshUnlitKernel::MeshUnlitKernel() : colorId(Shader::PropertyToID("_Color")) {}

Ref<Shader> MeshUnlitKernel::SharedShader() {
    static Ref<Shader> shader;
    if (!shader) shader = Object::Create<Shader>(kShaderName, std::make_unique<MeshUnlitKernel>());
    return shader;
}

void MeshUnlitKernel::DeclareProperties(MaterialPropertyBag& defaults) const { defaults.SetColor(colorId, kWhite); }

void MeshUnlitKernel::Begin(const KernelContext& context) { BeginDraw(context); }

void MeshUnlitKernel::Run(const KernelContext& /*context*/, const PixelBand& band) const {
    const PixelLanes::F4 tintLanes = PixelMath::ToLanes(tint);
    band.ForEachPixel(
        [&](int, int, float u, float v) { return PixelMath::ToColor(mainTexture.SampleLanes(u, v) * tintLanes); });
}

void MeshUnlitKernel::BeginDraw(const KernelContext& context) {
    tint = context.material().HasProperty(colorId) ? context.GetColor(colorId) : kWhite;
    mainTexture = context.mainTexture(kWhite);
}

// Texture times tint times vertex colour, channel by channel in that order.
Color MeshUnlitKernel::Shade(const KernelContext& /*context*/, const Fragment& fragment) const {
    using PixelMath::ToLanes;
    return PixelMath::ToColor(mainTexture.SampleLanes(fragment.uv.x, fragment.uv.y) * ToLanes(tint) *
                              ToLanes(fragment.color));
}

// Shade's colours, with the texel coordinates of four fragments worked out side by side.
void MeshUnlitKernel::ShadeFragments(const KernelContext& /*context*/, std::span<const Fragment> fragments,
                                     std::span<Color> colors) const {
    using PixelLanes::F4;
    using PixelMath::ToLanes;
    const F4 tintLanes = ToLanes(tint);
    for (size_t at = 0; at < fragments.size(); at += 4) {
        const size_t count = std::min<size_t>(4, fragments.size() - at);
        // Missing lanes repeat the last fragment; their colours are not used.
        auto uv = [&](size_t i) -> const Vector2& { return fragments[at + std::min(i, count - 1)].uv; };
        F4 samples[4];
        mainTexture.SampleLanes4(F4(uv(0).x, uv(1).x, uv(2).x, uv(3).x), F4(uv(0).y, uv(1).y, uv(2).y, uv(3).y),
                                 samples);
        for (size_t i = 0; i < count; ++i) {
            colors[at + i] = PixelMath::ToColor(samples[i] * tintLanes * ToLanes(fragments[at + i].color));
        }
    }
}

}  // namespace Engine
