// The stick: swirls the paint already on the drink around the contact segment and drags it along the
// stroke; it adds no liquid.
//
// Per destination pixel P with c the nearest point of the segment, d = |P - c| and reach R = z (0.15 uv):
// - Angle theta(d) = "_TwistingPower" x "_DistortionSpeed" x "_TimeScale" x dt x kTwistGain x
//   (1 - d / R)^"_DistortionRadius" (radians, at most kMaxAngle per frame); the surface hands "_TimeScale"
//   already corrected for the frame rate. With the stick's defaults (power 1, speed 7, radius 7) that is
//   about 0.32 rad per frame at the contact, halved some 7 pixels away: a tight swirl behind the stick; a small
//   radius value (0.3) turns a wide area instead.
// - The sample point is c + rotate(P - c, -theta), minus the drag "_Following".xy x min("_Following".z x
//   kFollowGain, kMaxFollow) x (1 - d / R)^2, so paint is carried round and along the stick.
// - Outside "_FullMask" the displacement is scaled by "_DistortionOuter" unless "_MilkCanBlowOut" (1 on the
//   stick's material) lets the stick drag paint out of the picture.
// - The source is sampled bilinearly there (a texel copy where nothing moves); alpha is kept; wash-out as
//   for the pour kernels.
#pragma once

#include "engine/render/ShaderKernel.h"
#include "gameplay/shaders/PaintStroke.h"

class TwistKernel : public Engine::ShaderKernel {
public:
    static constexpr float kTwistGain = 0.025f;
    static constexpr float kMaxAngle = 1.0f;
    // The stick drags harder than a pour: half its step for a 0.02 uv step, at most 0.8 of it.
    static constexpr float kFollowGain = 0.25f;
    static constexpr float kMaxFollow = 0.8f;

    // Power 1, radius 7, speed 7 (the stick's starting values), "_MilkCanBlowOut" 1, and the stroke defaults.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    int costPerPixel() const override { return 10; }
    void Begin(const Engine::KernelContext& context) override;
    Engine::PixelRect Region(const Engine::KernelContext& context) const override;
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    // The angle at the contact of the last Begin, in radians per frame.
    float angleAtContact() const noexcept { return angle; }

private:
    void ShadeRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const;

    PaintStroke::Frame frame;
    PaintStroke::Fade fade;
    float reachUv = 0.0f;
    float angle = 0.0f;
    float dragX = 0.0f;
    float dragY = 0.0f;
};
