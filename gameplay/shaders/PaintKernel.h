// Pouring a liquid onto the drink: the previous paint texture ("_MainTex", each of R, G, B the amount 0..1 of
// the liquid bound to it) is carried outward and along the stroke, and the current liquid ("_Color") is added
// around the contact segment "_DistOut0".xy -> "_DistOut1".xy. One kernel, three looks: milk that spreads
// freely, milk clamped at the picture's edge, and coffee.
//
// The model, per destination pixel P (uv), with c the nearest point of the segment and d = |P - c|:
// - Brush radius rb = z x "_BrushScale" x kBrushRadiusPerScale (z the segments' 0.15): 0.0375 uv, about 19 pixels
//   of 512, with the shipped brush 0.5. Reach of the stroke R = max(z, rb); nothing beyond R changes.
// - Fade f(d) = (1 - d / R)^"_DistortionRadius" (the liquid's radius decrease, 3 shipped).
// - Push: P is advected by D = (P - c) / d x s x min(d / rb, 1) x f(d), s = w x "_DistortionSpeed" x
//   "_TimeScale" x dt x kPushGain (at most kMaxPushUv). The ramp leaves the fresh paint on the segment in
//   place and pushes the brush's rim out: with the shipped values (w 0.002, speed 12, time scale 110, 60 fps)
//   about 2.4 pixels per frame at the brush's edge, a fraction of a pixel at twice its radius, so a pour held
//   in one place grows a blob of about twice the brush radius instead of flooding the cup.
// - Drag: D += "_Following".xy x min("_Following".z x kFollowGain, kMaxFollow) x (1 - d / 2rb)^2: the paint
//   under the finger follows a fraction of its step (a tenth for a 0.02 step, half at most for fast swipes).
// - The clamped forms scale D by "_DistortionOuter" outside "_FullMask" (smoothly on its soft edge), unless
//   "_MilkCanBlowOut" is set, so with 0 no paint is pushed out of the picture.
// - Every channel is the source sampled bilinearly at P - D (a plain texel copy where D is 0).
// - Deposit, while "_IsDrawing" and not ("_RestrictOutOfMask" and "_IsOutOfMask"): within rb every channel moves
//   toward "_Color" by a = (1 - exp(-kDepositPerSecond x dt)) x shape(d / rb), a flat core to 0.6 rb with a
//   smooth rim. The current liquid thus gains what the others lose (and fills the empty part), the channel sum
//   stays <= 1; about 0.28 per frame at 60 fps, so one pass of a finger at 0.01-0.03 uv per frame paints its
//   lane to 0.7-0.9 and a second pass saturates it. A colour without any channel ((0, 0, 0, 1), a liquid with
//   no mask) deposits nothing; a colour whose channels sum above 1 is scaled to sum 1.
// - Wash-out: outside "_FullMask", within a band one milk brush wide around it (0.075 uv at brush 0.5, fading
//   over a quarter more), every channel loses "_WashOutSpeed" x dt per frame (dithered rounding, so amounts below
//   a byte step still count); paint farther out stays. Without a full mask nothing washes out.
// - Alpha is the source's byte, untouched. "_Mask" (the current liquid's) is not read: paint lands where it is
//   poured, and the surface tells the kernel through "_IsOutOfMask" whether the contact is inside it.
// Coffee is thinner: a smaller brush, half the push and a weaker drag, clamped at the picture's edge; its
// material receives no drawing flag from the surface, so its "_IsDrawing" defaults to 1 and the segment alone
// decides (reset vectors lie far outside the texture).
// A frame without contact (reset vectors) writes nothing (Region is empty) unless something washes out, and
// then pixels inside the full mask are copied byte for byte.
#pragma once

#include <cstdint>

#include "engine/render/ShaderKernel.h"
#include "gameplay/shaders/PaintStroke.h"

enum class PaintLiquidForm {
    UnhinderedSpread,  // milk; spreads over the picture's edge
    ClampedSpread,     // milk; outside the full mask the spread is scaled by "_DistortionOuter"
    Coffee,            // coffee; thinner, clamped like ClampedSpread
};

class PaintKernel : public Engine::ShaderKernel {
public:
    static constexpr float kBrushRadiusPerScale = 0.5f;
    static constexpr float kPushGain = 0.25f;
    static constexpr float kMaxPushUv = 0.02f;
    static constexpr float kFollowGain = 0.05f;
    static constexpr float kMaxFollow = 0.5f;
    static constexpr float kDepositPerSecond = 20.0f;

    // The z of the segments the surface sends: the stroke's radius-like value.
    static constexpr float kSurfaceSegmentRadius = 0.15f;

    explicit PaintKernel(PaintLiquidForm form);

    // The brush radius in uv a form paints with: z x "_BrushScale" x kBrushRadiusPerScale, coffee's a fifth less.
    static float BrushRadius(PaintLiquidForm form, float brushScale, float z = kSurfaceSegmentRadius);

    PaintLiquidForm form() const noexcept { return liquidForm; }

    // The shipped liquid values (brush 0.5, speed 12, radius decrease 3, time scale 110), outer 0, no wash-out,
    // reset vectors, "_Color" (0, 0, 0, 1); "_IsDrawing" 1 for coffee, 0 for milk.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    // A few texel reads and a little arithmetic per pixel of the stroke's rectangle.
    int costPerPixel() const override { return 8; }
    void Begin(const Engine::KernelContext& context) override;
    Engine::PixelRect Region(const Engine::KernelContext& context) const override;
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    // Brush radius and reach of the last Begin, in uv (for tests and tools).
    float brushRadius() const noexcept { return brush; }
    float reach() const noexcept { return reachUv; }

    // How a form departs from plain milk: brush, push and drag factors and whether it clamps at the picture.
    struct Look {
        float brushFactor;
        float pushFactor;
        float followFactor;
        bool clamped;
    };
    static Look LookOf(PaintLiquidForm form);
    // The deposit's profile at q = d / brush radius: 1 to 0.6, then a smooth rim down to 0 at 1.
    static float DepositShape(float q);

private:
    void ShadeRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const;

    PaintLiquidForm liquidForm;
    Look look;
    PaintStroke::Frame frame;
    PaintStroke::Fade fade;
    float brush = 0.0f;
    float reachUv = 0.0f;
    float push = 0.0f;
    float dragX = 0.0f;
    float dragY = 0.0f;
    float dragReach = 0.0f;
    bool depositing = false;
    float deposit = 0.0f;
    float target[3] = {0.0f, 0.0f, 0.0f};
};
