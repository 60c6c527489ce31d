// The pour kernel: push, drag and deposit around the contact segment, copy and wash-out elsewhere.
#include "gameplay/shaders/PaintKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"

namespace {

// Material values pass through here before they are clamped, because std::clamp and std::max can
// let NaN through and it would then spread into every shaded pixel.
float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// The deposit's profile over d / rb: 1 to 0.6, then a smooth rim down to 0 at the brush's edge.
constexpr float kDepositCore = 0.6f;

}  // namespace

PaintKernel::PaintKernel(PaintLiquidForm form) : liquidForm(form), look(LookOf(form)) {
    frame.SetClampAtPictureEdge(look.clamped);
}

PaintKernel::Look PaintKernel::LookOf(PaintLiquidForm form) {
    switch (form) {
        case PaintLiquidForm::UnhinderedSpread:
            return {1.0f, 1.0f, 1.0f, false};
        case PaintLiquidForm::ClampedSpread:
            return {1.0f, 1.0f, 1.0f, true};
        case PaintLiquidForm::Coffee:
            return {0.8f, 0.5f, 0.6f, true};
    }
    return {1.0f, 1.0f, 1.0f, false};
}

float PaintKernel::BrushRadius(PaintLiquidForm form, float brushScale, float z) {
    return z * brushScale * kBrushRadiusPerScale * LookOf(form).brushFactor;
}

// With q = 0.8, s is 0.2 x 2.5 = 0.5 and the result 0.5. Up to q = 0.6 the clamp holds s at 1, and
// from q = 1 on at 0.
float PaintKernel::DepositShape(float q) {
    const float s = std::clamp((1.0f - q) * (1.0f / (1.0f - kDepositCore)), 0.0f, 1.0f);
    return s * s * (3.0f - 2.0f * s);
}

void PaintKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    const auto& ids = PaintStroke::PropertyIds::Get();
    PaintStroke::DeclareStrokeDefaults(defaults);
    defaults.SetColor(ids.color, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    defaults.SetInt(ids.isDrawing, liquidForm == PaintLiquidForm::Coffee ? 1 : 0);
    defaults.SetFloat(ids.distortionSpeed, 12.0f);
    defaults.SetFloat(ids.distortionRadius, 3.0f);
    defaults.SetInt(ids.milkCanBlowOut, 0);
}

void PaintKernel::Begin(const Engine::KernelContext& context) {
    const auto& ids = PaintStroke::PropertyIds::Get();
    // Must come first: the time step, radius, strength and follow values used below are all filled
    // in by this call.
    frame.Read(context);
    const float seconds = frame.seconds;
    const float z = std::max(frame.radiusLike, 0.0f);
    const float brushScale = std::max(FiniteOr(context.GetFloat(ids.brushScale), 0.0f), 0.0f);
    brush = BrushRadius(liquidForm, brushScale, z);
    reachUv = std::max(z, brush);
    fade.SetExponent(context.GetFloat(ids.distortionRadius));

    // The product is tested as a whole, so infinity times zero also ends up as no push.
    const float pushSpeed = FiniteOr(context.GetFloat(ids.distortionSpeed) * context.GetFloat(ids.timeScale), 0.0f);
    // With the shipped milk values at 60 fps this is 0.002 x 1320 / 60 x 0.25 = 0.011 uv, before
    // ramp and fade. The lower bound keeps a negative speed from pulling paint inward.
    push = std::clamp(frame.strength * pushSpeed * seconds * kPushGain * look.pushFactor, 0.0f, kMaxPushUv);

    // The cap applies before the form's factor, so coffee follows at most 0.5 x 0.6 = 0.3 of the
    // step.
    const float follow = std::min(std::max(frame.followStrength, 0.0f) * kFollowGain, kMaxFollow) * look.followFactor;
    dragX = frame.followX * follow;
    dragY = frame.followY * follow;
    // Limited to the reach because ShadeRow only copies pixels beyond it; a longer drag would be
    // cut off with a visible edge.
    dragReach = std::min(2.0f * brush, reachUv);
    if (dragReach <= 0.0f) dragX = dragY = 0.0f;

    const Engine::Color color = context.GetColor(ids.color);
    target[0] = std::clamp(FiniteOr(color.r, 0.0f), 0.0f, 1.0f);
    target[1] = std::clamp(FiniteOr(color.g, 0.0f), 0.0f, 1.0f);
    target[2] = std::clamp(FiniteOr(color.b, 0.0f), 0.0f, 1.0f);
    // A colour such as (1, 1, 0) becomes (0.5, 0.5, 0), so blending toward it cannot lift a
    // pixel's channel sum above 1.
    const float sum = target[0] + target[1] + target[2];
    if (sum > 1.0f) {
        for (float& t : target) t /= sum;
    }
    const bool restricted = context.GetInt(ids.restrictOutOfMask) != 0 && context.GetInt(ids.isOutOfMask) != 0;
    depositing = context.GetInt(ids.isDrawing) != 0 && !restricted && sum > 0.0f && brush > 0.0f && seconds > 0.0f;
    // The exponential makes the deposit independent of the frame rate: two frames of 1/120 s leave
    // the same share of old paint, exp(-1/3), as one of 1/60 s.
    deposit = depositing ? 1.0f - std::exp(-kDepositPerSecond * seconds) : 0.0f;

    // Comes last since it needs the final reach and every effect; with none of them active the
    // stroke rectangle stays empty.
    frame.SetStroke(reachUv, push > 0.0f || dragX != 0.0f || dragY != 0.0f || depositing);
}

Engine::PixelRect PaintKernel::Region(const Engine::KernelContext& context) const {
    return frame.Region(context.width(), context.height());
}

void PaintKernel::Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const {
    // Region may be the whole texture while paint washes out, so the smaller stroke rectangle is
    // worked out again to limit the costly shading.
    const Engine::PixelRect stroke = frame.StrokeRect(context.width(), context.height());
    frame.ForEachRow(band, stroke,
                     [this](const Engine::PixelBand& b, int y, int x0, int x1) { ShadeRow(b, y, x0, x1); });
}

void PaintKernel::ShadeRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const {
    using Engine::PixelMath::kByteToUnit;
    const float v = band.V(y);
    const float reachSquared = reachUv * reachUv;
    const float invReach = 1.0f / reachUv;
    const float invBrush = brush > 0.0f ? 1.0f / brush : 0.0f;
    const float invDragReach = dragReach > 0.0f ? 1.0f / dragReach : 0.0f;
    const bool dragging = dragX != 0.0f || dragY != 0.0f;
    const bool readMask = frame.MasksOutside() || frame.washPerFrame > 0.0f;
    const Engine::TextureSampler& source = frame.source;
    uint8_t* out = band.Pixel(xBegin, y);
    for (int x = xBegin; x < xEnd; ++x, out += 4) {
        const float u = band.U(x);
        const PaintStroke::Nearest n = frame.NearestTo(u, v);
        // The rectangle's corners lie beyond the reach. They still go through CopyRow, which also
        // applies the wash-out.
        if (n.distanceSquared >= reachSquared) {
            frame.CopyRow(band, y, x, x + 1);
            continue;
        }
        const float d = std::sqrt(n.distanceSquared);
        float ox = 0.0f;
        float oy = 0.0f;
        // On the segment itself there is no outward direction, and k would divide by zero.
        if (push > 0.0f && d > 0.0f) {
            // At the shipped brush's edge the ramp is 1 and d / R is 0.25, so the fade is 0.75^3 =
            // 0.42 and the push about 0.0046 uv.
            const float ramp = brush > 0.0f ? std::min(d * invBrush, 1.0f) : 1.0f;
            const float k = push * ramp * fade(d * invReach) / d;
            ox = n.dx * k;
            oy = n.dy * k;
        }
        if (dragging && d < dragReach) {
            float g = 1.0f - d * invDragReach;
            g *= g;
            ox += dragX * g;
            oy += dragY * g;
        }
        const float m = readMask ? frame.FullMaskAt(x, y, u, v) : 1.0f;
        const float scale = frame.OutsideScale(m);
        ox *= scale;
        oy *= scale;

        float amount = 0.0f;
        if (depositing && d < brush) amount = deposit * DepositShape(d * invBrush);
        const float wash = frame.WashAt(x, y, m);

        uint8_t texel[4];
        frame.LoadTexel(x, y, texel);
        const bool moved = ox != 0.0f || oy != 0.0f;
        // Nothing changes this pixel, so its bytes are kept without a trip through floats.
        if (!moved && amount <= 0.0f && wash <= 0.0f) {
            std::memcpy(out, texel, 4);
            continue;
        }
        float r, g, b;
        if (moved) {
            // The lookup runs backward: paint arriving here comes from the position minus the
            // displacement, so subtracting carries it along the push and drag.
            const Engine::Color c = source ? source.SampleBilinear(u - ox, v - oy) : source.fallback();
            r = c.r;
            g = c.g;
            b = c.b;
        } else {
            r = kByteToUnit[texel[0]];
            g = kByteToUnit[texel[1]];
            b = kByteToUnit[texel[2]];
        }
        // With amount 0.28 and target (1, 0, 0), a pixel (0, 1, 0) becomes (0.28, 0.72, 0): the
        // new liquid gains what the old one loses.
        if (amount > 0.0f) {
            r += (target[0] - r) * amount;
            g += (target[1] - g) * amount;
            b += (target[2] - b) * amount;
        }
        frame.Store(out, r, g, b, texel[3], wash, x, y);
    }
}
