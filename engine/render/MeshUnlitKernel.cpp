// The unlit mesh shader, also the fallback look of materials whose kernel has no fragment stage.
#include "engine/render/MeshUnlitKernel.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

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
    band.ForEachPixel([&](int, int, float u, float v) { return Multiply(mainTexture.Sample(u, v), tint); });
}

void MeshUnlitKernel::BeginDraw(const KernelContext& context) {
    tint = context.material().HasProperty(colorId) ? context.GetColor(colorId) : kWhite;
    mainTexture = context.mainTexture(kWhite);
}

Color MeshUnlitKernel::Shade(const KernelContext& /*context*/, const Fragment& fragment) const {
    return Multiply(Multiply(mainTexture.Sample(fragment.uv.x, fragment.uv.y), tint), fragment.color);
}

}  // namespace Engine
