// The earlier painter's pour kernel: every history entry as one contact point of the pour kernel.
#include "gameplay/shaders/HistoryPaintKernel.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"

namespace {

// Paints a pour in which contact points push the paint outward, drag it along and replace part of
// it with the liquid's colour. Begin turns the context's arrays into compact entries, shared radii
// and a pixel area; Region returns that area, and Run shades a band row by row. Begin must come
// before both, since they only read what it stored. Shading works backwards: a pixel sums the
// offsets of the entries in reach and fetches the source colour from where its paint came.
bool Finite(const Engine::Vector4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Pixel column of a uv edge, kept inside [-1, size + 1] so far-off coordinates stay representable.
int PixelOf(float uv, int size) {
    // Pixel centres lie at half positions, hence the 0.5: uv 0.5 on 100 pixels gives 49.5, so
    // column 49.
    const float pixel = uv * static_cast<float>(size) - 0.5f;
    return static_cast<int>(std::floor(std::clamp(pixel, -1.0f, static_cast<float>(size) + 1.0f)));
}

}  // namespace

// Forms other than Coffee are treated as ClampedSpread. look is built from the form stored here,
// so form has to be declared before look.
HistoryPaintKernel::HistoryPaintKernel(PaintLiquidForm liquidForm)
    : form(liquidForm == PaintLiquidForm::Coffee ? PaintLiquidForm::Coffee : PaintLiquidForm::ClampedSpread),
      look(PaintKernel::LookOf(form)) {}

void HistoryPaintKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    const auto& ids = PaintStroke::PropertyIds::Get();
    PaintStroke::DeclareStrokeDefaults(defaults);
    const bool coffee = form == PaintLiquidForm::Coffee;
    defaults.SetColor(ids.color,
                      coffee ? Engine::Color(0.0f, 0.0f, 0.0f, 1.0f) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // With no entries by default, a material that nobody has fed paints nothing.
    defaults.SetInt(ids.distIndex, 0);
    defaults.SetFloat(ids.distortionSpeed, 12.0f);
    defaults.SetFloat(ids.distortionRadius, 3.0f);
    defaults.SetInt(ids.milkCanBlowOut, 0);
}

void HistoryPaintKernel::Begin(const Engine::KernelContext& context) {
    const auto& ids = PaintStroke::PropertyIds::Get();
    const float seconds = PaintStroke::FrameSeconds();
    const std::span<const Engine::Vector4> points = context.GetVectorArray(ids.distOut);
    const std::span<const Engine::Vector4> follows = context.GetVectorArray(ids.following);
    const int asked = std::max(context.GetInt(ids.distIndex), 0);
    const int available = static_cast<int>(std::min<size_t>(points.size(), MaxEntries));

    float z = 0.0f;
    for (int i = 0; i < std::min(asked, available); ++i) {
        // The largest finite z sets the radii for all entries, so one wide point widens the others
        // too.
        if (Finite(points[static_cast<size_t>(i)])) z = std::max(z, points[static_cast<size_t>(i)].z);
    }
    const float brushScale = std::max(FiniteOr(context.GetFloat(ids.brushScale), 0.0f), 0.0f);
    brush = PaintKernel::BrushRadius(form, brushScale, z);
    reach = std::max(z, brush);
    // Kept within reach, because shading skips pixels beyond it and the area is sized by it.
    dragReach = std::min(2.0f * brush, reach);
    fade.SetExponent(context.GetFloat(ids.distortionRadius));

    const float pushSpeed = FiniteOr(context.GetFloat(ids.distortionSpeed) * context.GetFloat(ids.timeScale), 0.0f);
    // The exponential makes the deposit independent of the frame rate: two half-length frames
    // leave the same share of old paint as one full frame at full strength.
    const float depositRate =
        seconds > 0.0f && brush > 0.0f ? 1.0f - std::exp(-PaintKernel::kDepositPerSecond * seconds) : 0.0f;
    // The start values lie outside 0 to 1 on the wrong sides, so points on the surface replace
    // them; points farther out can only leave the area larger than needed.
    float uMin = 2.0f, uMax = -1.0f, vMin = 2.0f, vMax = -1.0f;
    count = 0;
    // A reach of 0 leaves count at 0, so the shading loop never uses its reciprocal.
    for (int i = 0; i < std::min(asked, available) && reach > 0.0f; ++i) {
        const Engine::Vector4 point = points[static_cast<size_t>(i)];
        Engine::Vector4 follow = static_cast<size_t>(i) < follows.size() ? follows[static_cast<size_t>(i)]
                                                                         : Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
        // Broken points are skipped without taking a slot: if the second of three is not finite,
        // the third becomes entry 1.
        if (!Finite(point)) continue;
        if (!Finite(follow)) follow = Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
        Entry& entry = entries[static_cast<size_t>(count++)];
        entry.x = point.x;
        entry.y = point.y;
        const float strength = std::max(point.w, 0.0f);
        entry.push = std::clamp(strength * pushSpeed * seconds * PaintKernel::kPushGain * look.pushFactor, 0.0f,
                                PaintKernel::kMaxPushUv);
        // The limit applies to the factor, not to the final drag, which still grows with follow.x
        // and follow.y.
        const float drag =
            std::min(std::max(follow.z, 0.0f) * PaintKernel::kFollowGain * kFollowUnits, PaintKernel::kMaxFollow) *
            look.followFactor;
        entry.dragX = dragReach > 0.0f ? follow.x * drag : 0.0f;
        entry.dragY = dragReach > 0.0f ? follow.y * drag : 0.0f;
        entry.deposit = depositRate * std::min(strength / kFreshStrength, 1.0f);
        uMin = std::min(uMin, point.x);
        uMax = std::max(uMax, point.x);
        vMin = std::min(vMin, point.y);
        vMax = std::max(vMax, point.y);
    }

    const Engine::Color color = context.GetColor(ids.color);
    target[0] = std::clamp(FiniteOr(color.r, 0.0f), 0.0f, 1.0f);
    target[1] = std::clamp(FiniteOr(color.g, 0.0f), 0.0f, 1.0f);
    target[2] = std::clamp(FiniteOr(color.b, 0.0f), 0.0f, 1.0f);
    outer = std::clamp(FiniteOr(context.GetFloat(ids.distortionOuter), 0.0f), 0.0f, 1.0f);
    clamped = look.clamped && context.GetInt(ids.milkCanBlowOut) == 0;
    source = context.mainTexture();
    mask = context.Sampler(ids.mask);

    const int width = context.width();
    const int height = context.height();
    if (count == 0) {
        area = {};
        return;
    }
    // One pixel more on each side for the centres right at the reach.
    const int x0 = PixelOf(uMin - reach, width) - 1;
    // The right end is exclusive, hence 2 rather than 1. A point at u = 0.5 with reach 0.1 on 100
    // pixels gives x0 = 38 and x1 = 61, so columns 38 to 60.
    const int x1 = PixelOf(uMax + reach, width) + 2;
    const int y0 = PixelOf(vMin - reach, height) - 1;
    const int y1 = PixelOf(vMax + reach, height) + 2;
    area = Engine::PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, width, height});
}

Engine::PixelRect HistoryPaintKernel::Region(const Engine::KernelContext&) const { return area; }

void HistoryPaintKernel::Run(const Engine::KernelContext&, const Engine::PixelBand& band) const {
    for (int y = band.yBegin; y < band.yEnd; ++y) ShadeRow(band, y, band.xBegin, band.xEnd);
}

void HistoryPaintKernel::ShadeRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const {
    const float v = band.V(y);
    const float reachSquared = reach * reach;
    const float invReach = 1.0f / reach;
    const float invBrush = brush > 0.0f ? 1.0f / brush : 0.0f;
    const float invDragReach = dragReach > 0.0f ? 1.0f / dragReach : 0.0f;
    for (int x = xBegin; x < xEnd; ++x) {
        const float u = band.U(x);
        float px = 0.0f;  // the pushes, summed
        float py = 0.0f;
        float strongest = 0.0f;  // the longest single push
        float ox = 0.0f;         // the drags
        float oy = 0.0f;
        float keep = 1.0f;  // share of the paint not replaced by "_Color"
        for (int i = 0; i < count; ++i) {
            const Entry& entry = entries[static_cast<size_t>(i)];
            const float dx = u - entry.x;
            const float dy = v - entry.y;
            const float distanceSquared = dx * dx + dy * dy;
            if (distanceSquared >= reachSquared) continue;
            const float d = std::sqrt(distanceSquared);
            // Exactly on the point there is no direction to push in, and the division by d would
            // fail.
            if (entry.push > 0.0f && d > 0.0f) {
                // The push rises from nothing at the centre to full at the brush's edge; with a
                // brush of 0.1, a pixel 0.05 away gets half.
                const float ramp = brush > 0.0f ? std::min(d * invBrush, 1.0f) : 1.0f;
                const float length = entry.push * ramp * fade(d * invReach);
                px += dx * (length / d);
                py += dy * (length / d);
                strongest = std::max(strongest, length);
            }
            if (d < dragReach) {
                // Squared, the drag falls off quickly: halfway to dragReach a quarter of it is
                // left.
                float g = 1.0f - d * invDragReach;
                g *= g;
                ox += entry.dragX * g;
                oy += entry.dragY * g;
            }
            // Multiplying the remaining shares makes the order of entries irrelevant: two deposits
            // of 0.5 leave 0.25 of the old paint.
            if (entry.deposit > 0.0f && d < brush)
                keep *= 1.0f - entry.deposit * PaintKernel::DepositShape(d * invBrush);
        }
        // A held pour stacks many points on one spot; together they push no farther than the strongest alone.
        const float pushed = std::sqrt(px * px + py * py);
        // Two equal pushes of 0.02 in one direction sum to 0.04 and are halved; opposing ones
        // cancel and need no cap. The drags are not limited here.
        const float cap = pushed > strongest && pushed > 0.0f ? strongest / pushed : 1.0f;
        ox += px * cap;
        oy += py * cap;
        if (clamped && mask) {
            const float m = mask.SampleBilinear(u, v).r;
            if (m < 1.0f) {
                // Full motion where the mask is 1, only the outer share where it is 0: with outer
                // 0.2 and a mask of 0.5 the offset is scaled by 0.6. The deposit is not affected.
                const float scale = outer + (1.0f - outer) * m;
                ox *= scale;
                oy *= scale;
            }
        }
        // Pixels that did not move load their texel directly, so resting paint is not blurred by
        // filtering draw after draw.
        const Engine::Color c = !source                      ? source.fallback()
                                : (ox != 0.0f || oy != 0.0f) ? source.SampleBilinear(u - ox, v - oy)
                                                             : source.Load(x * source.width() / band.targetWidth,
                                                                           y * source.height() / band.targetHeight);
        // Blends towards the liquid's colour by the replaced share; alpha stays that of the
        // fetched paint.
        const float amount = 1.0f - keep;
        band.Set(x, y,
                 Engine::Color(c.r + (target[0] - c.r) * amount, c.g + (target[1] - c.g) * amount,
                               c.b + (target[2] - c.b) * amount, c.a));
    }
}
