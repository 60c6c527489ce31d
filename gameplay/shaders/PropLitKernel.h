// The café props' look (cups, the coffee stand, the stick, the topping jar): "_MainColor" times "_MainTex" (when
// bound), lit by a soft wrap from "_ShadowColor" in the shade to the full colour facing "_LightDir" (the direction
// the light travels, world space), with a small shine. Both faces are drawn, each lit from the side the camera
// sees, so an open cup shows its inner wall. As a blit: a patch facing straight up.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/ShaderKernel.h"

class PropLitKernel final : public Engine::ShaderKernel, public Engine::MeshKernel {
public:
    PropLitKernel();

    // "_MainColor" white, "_ShadowColor" a cool grey, "_LightDir" down and away from the viewer, "_Shine" 0.25.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    void Begin(const Engine::KernelContext& context) override { BeginDraw(context); }
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    void BeginDraw(const Engine::KernelContext& context) override;
    Engine::Color Shade(const Engine::KernelContext& context, const Engine::Fragment& fragment) const override;
    Engine::MeshCull cull(const Engine::KernelContext&) const override { return Engine::MeshCull::Off; }

private:
    Engine::Color Lit(Engine::Vector3 normal, Engine::Vector3 toViewer, Engine::PixelLanes::F4 albedo) const;

    int mainColorId, shadowColorId, lightDirId, shineId;
    Engine::PixelLanes::F4 mainColor{};
    Engine::PixelLanes::F4 shadowColor{};
    Engine::Vector3 toLight;
    float shine = 0.0f;
    bool hasViewer = false;
    Engine::Vector3 viewer;  // the rendering camera's position
    Engine::TextureSampler mainTexture;
};
