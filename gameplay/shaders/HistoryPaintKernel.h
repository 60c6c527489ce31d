// The earlier painter's pour: the stroke comes as a history of up to 50 points, newest first ("_DistIndex"
// entries of "_DistOut": x, y uv, z the reach-like 0.15, w the strength that decays every frame; and of
// "_Following": x, y the step that led to the point, z its drag strength). Every entry pushes and drags the paint
// and deposits "_Color" as one contact point of the pour kernel (PaintKernel) would, with these differences:
// - the deposit is scaled by the entry's freshness, w / kFreshStrength (at most 1), so old points fade out
//   instead of painting on; a pour of one liquid at a time needs no channel split, so "_Color" is taken as it is
//   (milk white, coffee black by default: the paint texture holds how much milk shows);
// - the drag strength z is the step length x 100000, so it is scaled down by 1000 to the pour kernel's units;
// - outside "_Mask" the displacement is scaled by "_DistortionOuter" unless "_MilkCanBlowOut" is set (coffee
//   always clamps, like the pour kernel's coffee).
// The pushes of all entries add up but never beyond the strongest single one (a pour held in one place stacks up
// to 50 points there and would otherwise flood the cup); the drags add up; one bilinear sample follows; deposits
// combine as 1 - prod(1 - a).
// Without entries the pass writes nothing (Region is empty).
#pragma once

#include <array>

#include "engine/render/ShaderKernel.h"
#include "gameplay/shaders/PaintKernel.h"
#include "gameplay/shaders/PaintStroke.h"

class HistoryPaintKernel : public Engine::ShaderKernel {
public:
    static constexpr int MaxEntries = 50;
    // The strength the earlier painter gives a new point: 0.81 x 0.0015.
    static constexpr float kFreshStrength = 0.001215f;
    // "_Following".z is the step x 100000, the pour kernel's is the step x 100 (at its initial follow of 1).
    static constexpr float kFollowUnits = 0.001f;

    // Milk (PaintLiquidForm::ClampedSpread, blown out with "_MilkCanBlowOut") or Coffee.
    explicit HistoryPaintKernel(PaintLiquidForm form);

    // "_Color" (1, 1, 1, 1) for milk, (0, 0, 0, 1) for coffee; no entries; the pour kernel's liquid values.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    int costPerPixel() const override { return 24; }
    void Begin(const Engine::KernelContext& context) override;
    Engine::PixelRect Region(const Engine::KernelContext& context) const override;
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    // Entries read by the last Begin.
    int entryCount() const noexcept { return count; }

private:
    struct Entry {
        float x, y;
        float push;          // uv at the brush's edge, this frame
        float dragX, dragY;  // uv carried at the point itself
        float deposit;       // share moved to "_Color" at the point itself
    };
    void ShadeRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const;

    PaintLiquidForm form;
    PaintKernel::Look look;
    PaintStroke::Fade fade;
    Engine::TextureSampler source;
    Engine::TextureSampler mask;
    std::array<Entry, MaxEntries> entries{};
    int count = 0;
    float brush = 0.0f;
    float reach = 0.0f;
    float dragReach = 0.0f;
    float outer = 0.0f;
    bool clamped = true;
    float target[3] = {0.0f, 0.0f, 0.0f};
    Engine::PixelRect area;
};
