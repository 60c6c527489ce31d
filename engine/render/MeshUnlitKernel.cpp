// The unlit mesh shader, also the fallback look of materials whose kernel has no fragment stage.
#include "engine/render/MeshUnlitKernel.h"

#include <memory>

#include "engine/render/FragmentQuad.h"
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
    using PixelLanes::F4;
    const F4 tintLanes = PixelMath::ToLanes(tint);
    BilinearRowCache cache;
    band.ForEachQuad([&](int, float v) {
        return [&, row = mainTexture.RowAt(v, &cache)](int, F4 u, F4(&colors)[4]) {
            mainTexture.SampleLanes4(row, u, colors);
            for (F4& color : colors) color *= tintLanes;
        };
    });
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

// Shade's colours, four fragments side by side; only the uv and the vertex colour are interpolated.
void MeshUnlitKernel::ShadeQuads(const KernelContext& /*context*/, std::span<const FragmentQuad> quads,
                                 std::span<QuadColors> colors) const {
    using PixelLanes::F4;
    const F4 tintLanes = PixelMath::ToLanes(tint);
    for (size_t q = 0; q < quads.size(); ++q) {
        F4 vertexColors[4];
        quads[q].Colors(vertexColors);
        F4(&shaded)[4] = colors[q].lane;
        mainTexture.SampleLanes4(quads[q].U(), quads[q].V(), shaded);
        for (int i = 0; i < 4; ++i) shaded[i] = shaded[i] * tintLanes * vertexColors[i];
    }
}

}  // namespace Engine
