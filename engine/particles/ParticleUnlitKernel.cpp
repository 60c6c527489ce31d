// The particle shader and the default particle material with its procedural dot texture.
#include "engine/particles/ParticleUnlitKernel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Shades particles as a texture sample times a tint, and for meshes also times the fragment's
// colour. Begin and BeginDraw copy the tint and texture from the material into members that Run
// and Shade only read, so one of them must run before each draw with another material.
// DefaultMaterial caches one material over the shared shader and gives it a generated dot texture.
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

constexpr int kDotSize = 32;

// White with alpha falling smoothly from 1 at the centre to 0 at the inscribed circle.
Ref<Texture2D> MakeDot() {
    std::vector<Color> texels;
    texels.reserve(static_cast<size_t>(kDotSize) * kDotSize);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Texel centres map into -1..1: x = 0 gives 0.5 / 16 - 1 = -0.96875 and x = 31 gives
            // 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / (kDotSize * 0.5f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (kDotSize * 0.5f) - 1.0f;
            // Corner texels lie about 1.37 from the centre. Unclamped, their edge of -0.37 would
            // be squared below into an alpha of about 0.51.
            const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            texels.emplace_back(1.0f, 1.0f, 1.0f, edge * edge * (3.0f - 2.0f * edge));
        }
    }
    auto texture = Object::Create<Texture2D>(kDotSize, kDotSize);
    texture->SetName("Default-ParticleDot");
    texture->SetPixels(texels);
    return texture;
}

}  // namespace

ParticleUnlitKernel::ParticleUnlitKernel() : colorId(Shader::PropertyToID("_MainColor")) {}

Ref<Shader> ParticleUnlitKernel::SharedShader() {
    static Ref<Shader> shader;
    if (!shader) shader = Object::Create<Shader>(kShaderName, std::make_unique<ParticleUnlitKernel>());
    return shader;
}

Ref<Material> ParticleUnlitKernel::DefaultMaterial() {
    static Ref<Material> material;
    // The shader and texture are tested too, because either can be gone while the material itself
    // still exists.
    if (!material || !material->shader() || !material->mainTexture()) {
        material = Object::Create<Material>(SharedShader());
        material->SetName(kDefaultMaterialName);
        material->SetMainTexture(MakeDot());
    }
    return material;
}

void ParticleUnlitKernel::DeclareProperties(MaterialPropertyBag& defaults) const { defaults.SetColor(colorId, kWhite); }

void ParticleUnlitKernel::Begin(const KernelContext& context) { BeginDraw(context); }

void ParticleUnlitKernel::Run(const KernelContext& /*context*/, const PixelBand& band) const {
    band.ForEachPixel([&](int, int, float u, float v) { return mainTexture.Sample(u, v) * tint; });
}

void ParticleUnlitKernel::BeginDraw(const KernelContext& context) {
    // White leaves the product unchanged when the material has no such property.
    tint = context.material().HasProperty(colorId) ? context.GetColor(colorId) : kWhite;
    mainTexture = context.mainTexture(kWhite);
}

Color ParticleUnlitKernel::Shade(const KernelContext& /*context*/, const Fragment& fragment) const {
    return mainTexture.Sample(fragment.uv.x, fragment.uv.y) * tint * fragment.color;
}

}  // namespace Engine
