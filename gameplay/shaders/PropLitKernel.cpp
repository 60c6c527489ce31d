// The props' soft light.
#include "gameplay/shaders/PropLitKernel.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using Engine::PixelLanes::F4;
using Engine::PixelLanes::Splat;

// The highlight's sharpness, x^24, by squaring: std::pow was the largest cost of a lit prop's pixel.
inline float ShineFalloff(float x) {
    // Five multiplications: x^8 taken three times. At x = 0.9 the result is about 0.08. The power
    // is even, so a negative x would shine too; Lit clamps the dot product at zero before calling.
    const float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
    return x8 * x8 * x8;
}

}  // namespace

PropLitKernel::PropLitKernel()
    : mainColorId(Engine::Shader::PropertyToID("_MainColor")),
      shadowColorId(Engine::Shader::PropertyToID("_ShadowColor")),
      lightDirId(Engine::Shader::PropertyToID("_LightDir")),
      shineId(Engine::Shader::PropertyToID("_Shine")) {}

void PropLitKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    defaults.SetColor(mainColorId, Color(1.0f, 1.0f, 1.0f, 1.0f));
    defaults.SetColor(shadowColorId, Color(0.42f, 0.44f, 0.52f, 1.0f));
    defaults.SetVector(lightDirId, Engine::Vector4(-0.3f, -0.8f, 0.5f, 0.0f));
    defaults.SetFloat(shineId, 0.25f);
}

void PropLitKernel::BeginDraw(const Engine::KernelContext& context) {
    mainColor = Engine::PixelMath::ToLanes(context.GetColor(mainColorId));
    shadowColor = Engine::PixelMath::ToLanes(context.GetColor(shadowColorId));
    const Engine::Vector4 travel = context.GetVector(lightDirId);
    // The property says where the light goes; the dot products in Lit need the direction back to
    // it, hence the negation.
    const Vector3 toward(-travel.x, -travel.y, -travel.z);
    // A vector of nearly no length has no direction to normalise, so the light then stands
    // straight above.
    toLight = toward.magnitude() > 1e-4f ? toward.normalized() : Vector3::up;
    shine = context.GetFloat(shineId);
    mainTexture = context.mainTexture(Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto camera = Engine::Camera::current();
    // Without a current camera Shade takes the normal itself as the view direction, and the viewer
    // position is not read.
    hasViewer = static_cast<bool>(camera);
    if (camera) viewer = camera->transform()->position();
}

Color PropLitKernel::Lit(Vector3 normal, Vector3 toViewer, F4 albedo) const {
    // A back face points away from the camera; flipping it lights the side that is seen.
    if (Vector3::Dot(normal, toViewer) < 0.0f) normal = -normal;
    // Half of the turn away from the light still catches some of it: the shade never goes flat.
    const float wrap = std::clamp(Vector3::Dot(normal, toLight) * 0.5f + 0.5f, 0.0f, 1.0f);
    // Full shadow colour at a dot of -1, an even mix at 0 and the full colour at 1.
    F4 colour = shadowColor + (mainColor - shadowColor) * Splat(wrap);
    colour = colour * albedo;
    const Vector3 halfway = (toLight + toViewer).normalized();
    const float highlight = shine * ShineFalloff(std::max(0.0f, Vector3::Dot(normal, halfway)));
    colour = colour + F4{highlight, highlight, highlight, 0.0f};
    Color out = Engine::PixelMath::ToColor(Saturate(colour));
    // The alphas of the texture, the material and the vertex colour were multiplied in above; the
    // prop stays opaque whatever they hold.
    out.a = 1.0f;
    return out;
}

void PropLitKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    // With the normal and the view direction both up, the light and the shine are the same across
    // the blit and the texture alone varies.
    band.ForEachPixel(
        [&](int, int, float u, float v) { return Lit(Vector3::up, Vector3::up, mainTexture.SampleLanes(u, v)); });
}

Color PropLitKernel::Shade(const Engine::KernelContext& /*context*/, const Engine::Fragment& fragment) const {
    const Vector3 normal = fragment.normal.magnitude() > 1e-4f ? fragment.normal : Vector3::up;
    const Vector3 toViewer = hasViewer ? (viewer - fragment.worldPosition).normalized() : normal;
    // The vertex colour tints the texture before the light is applied, so it does not tint the
    // highlight.
    const F4 albedo =
        mainTexture.SampleLanes(fragment.uv.x, fragment.uv.y) * Engine::PixelMath::ToLanes(fragment.color);
    return Lit(normal, toViewer, albedo);
}
