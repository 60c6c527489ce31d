// The engine's plain mesh shader: "_MainTex" at the fragment's uv (white without one) x "_Color" (white by
// default) x the vertex colour, opaque, back faces culled. As a blit it writes "_MainTex" x "_Color".
#pragma once

#include "engine/objects/Ref.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/ShaderKernel.h"

namespace Engine {

class Shader;

class MeshUnlitKernel final : public ShaderKernel, public MeshKernel {
public:
    static constexpr const char* kShaderName = "Engine/Mesh/Unlit";

    MeshUnlitKernel();

    // The shared shader object of this kernel under kShaderName, made on first use (and again after the
    // world reset destroyed it).
    static Ref<Shader> SharedShader();

    void DeclareProperties(MaterialPropertyBag& defaults) const override;
    void Begin(const KernelContext& context) override;
    void Run(const KernelContext& context, const PixelBand& band) const override;

    void BeginDraw(const KernelContext& context) override;
    Color Shade(const KernelContext& context, const Fragment& fragment) const override;
    void ShadeQuads(const KernelContext& context, std::span<const FragmentQuad> quads,
                    std::span<QuadColors> colors) const override;

private:
    int colorId;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    TextureSampler mainTexture;
};

}  // namespace Engine
