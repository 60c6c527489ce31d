// The particles' shader: "_MainTex" at the quad's uv (white without one) x "_MainColor" (white by default) x
// the particle's colour, blended over what is behind (drawn after opaque meshes, depth tested, depth kept),
// both faces drawn. As a blit it writes "_MainTex" x "_MainColor".
#pragma once

#include "engine/objects/Ref.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/ShaderKernel.h"

namespace Engine {

class Material;
class Shader;

class ParticleUnlitKernel final : public ShaderKernel, public MeshKernel {
public:
    static constexpr const char* kShaderName = "Engine/Particles/Unlit";
    static constexpr const char* kDefaultMaterialName = "Default-Particle";

    ParticleUnlitKernel();

    // The shared shader object of this kernel under kShaderName, made on first use (and again once destroyed).
    static Ref<Shader> SharedShader();
    // The material a new particle renderer draws with: this shader over a soft white dot, shared by every
    // renderer that has not been given another (made again once destroyed).
    static Ref<Material> DefaultMaterial();

    void DeclareProperties(MaterialPropertyBag& defaults) const override;
    void Begin(const KernelContext& context) override;
    void Run(const KernelContext& context, const PixelBand& band) const override;

    void BeginDraw(const KernelContext& context) override;
    Color Shade(const KernelContext& context, const Fragment& fragment) const override;
    MeshCull cull(const KernelContext&) const override { return MeshCull::Off; }
    MeshBlend blend(const KernelContext&) const override { return MeshBlend::Alpha; }

private:
    int colorId;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    TextureSampler mainTexture;
};

}  // namespace Engine
