// The stick's kernel: rotation of the sample point around the contact segment plus the drag.
#include "gameplay/shaders/TwistKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"

namespace {

// Moves existing paint by working out, for each pixel near the stick, the point its colour should
// be fetched from. Begin turns the material's values into a reach, a contact angle and a drag
// vector; Region, Run and ShadeRow are const and only read them, so Begin has to come first in
// each pass. ShadeRow adds swirl and drag into one displacement, scales it by the mask, then
// samples and stores.
float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

void TwistKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    const auto& ids = PaintStroke::PropertyIds::Get();
    PaintStroke::DeclareStrokeDefaults(defaults);
    defaults.SetFloat(ids.twistingPower, 1.0f);
    defaults.SetFloat(ids.distortionRadius, 7.0f);
    defaults.SetFloat(ids.distortionSpeed, 7.0f);
    defaults.SetInt(ids.milkCanBlowOut, 1);
}

void TwistKernel::Begin(const Engine::KernelContext& context) {
    const auto& ids = PaintStroke::PropertyIds::Get();
    frame.Read(context);
    frame.SetClampAtPictureEdge(true);
    reachUv = std::max(frame.radiusLike, 0.0f);
    fade.SetExponent(context.GetFloat(ids.distortionRadius));
    // With power 1 and speed 7 this is 0.175 x time scale x seconds, in radians. A product that is
    // not finite becomes 0, because the clamp below would let a NaN through into every sample
    // position.
    const float turn = FiniteOr(context.GetFloat(ids.twistingPower) * context.GetFloat(ids.distortionSpeed) *
                                    context.GetFloat(ids.timeScale) * frame.seconds * kTwistGain,
                                0.0f);
    angle = std::clamp(turn, -kMaxAngle, kMaxAngle);
    // A strength of 2 gives 0.5 of the step, 3.2 and above give the cap of 0.8, and a negative
    // strength gives no drag.
    const float follow = std::min(std::max(frame.followStrength, 0.0f) * kFollowGain, kMaxFollow);
    dragX = frame.followX * follow;
    dragY = frame.followY * follow;
    // Turning alone passes true as well, so a stick that twists without being dragged still
    // counts.
    frame.SetStroke(reachUv, angle != 0.0f || dragX != 0.0f || dragY != 0.0f);
}

Engine::PixelRect TwistKernel::Region(const Engine::KernelContext& context) const {
    return frame.Region(context.width(), context.height());
}

void TwistKernel::Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const {
    const Engine::PixelRect stroke = frame.StrokeRect(context.width(), context.height());
    frame.ForEachRow(band, stroke,
                     [this](const Engine::PixelBand& b, int y, int x0, int x1) { ShadeRow(b, y, x0, x1); });
}

void TwistKernel::ShadeRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const {
    using Engine::PixelMath::kByteToUnit;
    const float v = band.V(y);
    const float reachSquared = reachUv * reachUv;
    // With a reach of 0 this quotient has no use: every squared distance is then at least 0, so
    // the loop copies each pixel before reading it.
    const float invReach = 1.0f / reachUv;
    // The mask is looked up only if it can change the result; otherwise 1 stands in, as for a
    // pixel inside the picture.
    const bool readMask = frame.MasksOutside() || frame.washPerFrame > 0.0f;
    const Engine::TextureSampler& source = frame.source;
    uint8_t* out = band.Pixel(xBegin, y);
    for (int x = xBegin; x < xEnd; ++x, out += 4) {
        const float u = band.U(x);
        const PaintStroke::Nearest n = frame.NearestTo(u, v);
        if (n.distanceSquared >= reachSquared) {
            frame.CopyRow(band, y, x, x + 1);
            continue;
        }
        const float q = std::sqrt(n.distanceSquared) * invReach;
        float ox = 0.0f;
        float oy = 0.0f;
        if (angle != 0.0f) {
            const float theta = angle * fade(q);
            const float cosT = std::cos(theta);
            const float sinT = std::sin(theta);
            // Sample where the paint comes from: the offset turned back by theta.
            const float sx = cosT * n.dx + sinT * n.dy;
            const float sy = -sinT * n.dx + cosT * n.dy;
            // Subtracting this difference from the pixel gives the contact point plus the
            // turned-back offset. For offset (0.1, 0) and theta 0.5 the turned-back one is (0.088,
            // -0.048), so the displacement is (0.012, 0.048).
            ox = n.dx - sx;
            oy = n.dy - sy;
        }
        // The drag falls with the square of the remaining distance: halfway to the edge, q = 0.5
        // leaves a quarter of it.
        float g = 1.0f - q;
        g *= g;
        ox += dragX * g;
        oy += dragY * g;
        const float m = readMask ? frame.FullMaskAt(x, y, u, v) : 1.0f;
        const float scale = frame.OutsideScale(m);
        ox *= scale;
        oy *= scale;
        const float wash = frame.WashAt(x, y, m);

        uint8_t texel[4];
        frame.LoadTexel(x, y, texel);
        // Tested after the mask's scale, so a pixel whose displacement was scaled to 0 keeps its
        // exact bytes instead of passing through the filter.
        const bool moved = ox != 0.0f || oy != 0.0f;
        if (!moved && wash <= 0.0f) {
            std::memcpy(out, texel, 4);
            continue;
        }
        float r = kByteToUnit[texel[0]];
        float gr = kByteToUnit[texel[1]];
        float b = kByteToUnit[texel[2]];
        if (moved) {
            const Engine::Color c = source ? source.SampleBilinear(u - ox, v - oy) : source.fallback();
            r = c.r;
            gr = c.g;
            b = c.b;
        }
        // Alpha comes from the texel loaded for this pixel, not from the sampled point, so only
        // colour travels.
        frame.Store(out, r, gr, b, texel[3], wash, x, y);
    }
}
