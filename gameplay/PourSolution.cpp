// The careful pour: margins from the masks' distance fields, then one walk over the grid points they allow.
#include "gameplay/PourSolution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/flow/Data.h"
#include "gameplay/LiquidData.h"
#include "gameplay/shaders/DistanceField.h"
#include "gameplay/shaders/PaintKernel.h"

namespace {

// Inside is a byte above 242, as the coverage counts it.
bool Inside(uint8_t byte) { return byte > 242; }

// Signed distance in pixels to the mask's edge: positive inside (to the nearest outside pixel), negative outside
// (to the nearest inside pixel).
std::vector<float> SignedDistances(const Engine::Texture2D& mask) {
    // One byte per pixel is expected: the marks get one entry per byte and are then measured as
    // width x height.
    const auto bytes = mask.GetRawTextureData();
    std::vector<uint8_t> inside(bytes.size()), outside(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        inside[i] = Inside(bytes[i]);
        outside[i] = !inside[i];
    }
    // Two fields are needed because each gives distances to marked pixels: the first serves the
    // inside pixels, the second the outside ones.
    const auto toOutside = DistanceField::SquaredToMarked(outside, mask.width(), mask.height());
    const auto toInside = DistanceField::SquaredToMarked(inside, mask.width(), mask.height());
    std::vector<float> signedDistance(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        signedDistance[i] = inside[i] ? std::sqrt(toOutside[i]) : -std::sqrt(toInside[i]);
    }
    return signedDistance;
}

}  // namespace

namespace PourSolution {

// Without the data hub or an entry for the liquid the scale falls back to 0.5. Coffee has its own
// kernel form; the other liquids share the clamped spread.
float BrushRadius(LiquidType liquid) {
    auto liquids = Data::Liquid();
    const LiquidInfo* info = liquids ? liquids->GetLiquidInfoByType(liquid).get() : nullptr;
    const float scale = info ? info->BrushScale() : 0.5f;
    return PaintKernel::BrushRadius(
        liquid == LiquidType::Coffee ? PaintLiquidForm::Coffee : PaintLiquidForm::ClampedSpread, scale);
}

bool OnTheCup(Engine::Vector2 uv) { return std::hypot(uv.x - 0.5f, uv.y - 0.5f) < 0.48f; }

// Builds a margin per pixel for each liquid and hands it to Walk, which accepts pixels at zero or
// above. A picture without mask infos gives an empty plan; each entry must carry a mask.
PourPlan Solution(const CoffeeSurfaceData::PictureInfo& picture, const CarefulPour& how) {
    PourPlan plan;
    if (!picture.masksInfos) return plan;
    for (const auto& info : *picture.masksInfos) {
        const int side = info->mask->width();
        std::vector<uint8_t> others(static_cast<size_t>(side) * side, 0);
        for (const auto& other : *picture.masksInfos) {
            // Entries are compared, not liquid types, so a second entry of the same liquid also
            // counts as one to stay clear of.
            if (other == info) continue;
            const auto bytes = other->mask->GetRawTextureData();
            for (size_t i = 0; i < others.size() && i < bytes.size(); ++i) others[i] |= Inside(bytes[i]);
        }
        // The radius turns from uv into mask pixels, the unit of the distance fields: 0.05 uv on a
        // 512 pixel mask is 25.6 pixels.
        const float brush = BrushRadius(info->liquidType) * static_cast<float>(side);
        const auto edge = SignedDistances(*info->mask);
        const auto toOthers = DistanceField::SquaredToMarked(others, side, side);
        std::vector<float> margin(edge.size());
        for (size_t i = 0; i < margin.size(); ++i) {
            // In brushes: the tighter of the two limits decides.
            const float fromOthers = std::sqrt(toOthers[i]) / brush;
            // With inset 0.4 and clearance 0.5, a pixel 1 brush inside and 0.7 from the others
            // gets min(0.6, 0.2) = 0.2 and is allowed; at 0.3 from the others it gets -0.2 and is
            // refused.
            margin[i] = std::min(edge[i] / brush - how.inset, fromOthers - how.clearance);
            if (how.slip > 0.0f) {
                // The larger margin wins, so slipping can open pixels but not close them. With
                // slip 0.5, a pixel 0.3 brushes outside the edge and 3 from the others gets
                // min(0.2, 1.0) = 0.2.
                margin[i] = std::max(margin[i], std::min(edge[i] / brush + how.slip, fromOthers - how.slipClearance));
            }
        }
        plan.push_back(
            {info->liquidType, Walk(how.spacing * BrushRadius(info->liquidType), how.shortestRun, margin, side)});
    }
    return plan;
}

// Collects the allowed grid points, then visits each once, greedily. Spacing must be above zero,
// or the grid loops would not advance.
std::vector<std::optional<Engine::Vector2>> Walk(float spacing, int shortestRun, const std::vector<float>& margin,
                                                 int side) {
    std::vector<Engine::Vector2> points;
    for (float v = spacing * 0.5f; v < 1.0f; v += spacing) {
        for (float u = spacing * 0.5f; u < 1.0f; u += spacing) {
            const int x = std::clamp(static_cast<int>(u * static_cast<float>(side)), 0, side - 1);
            const int y = std::clamp(static_cast<int>(v * static_cast<float>(side)), 0, side - 1);
            if (OnTheCup(Engine::Vector2(u, v)) && margin[static_cast<size_t>(y) * side + x] >= 0.0f) {
                points.emplace_back(u, v);
            }
        }
    }
    std::vector<std::optional<Engine::Vector2>> frames;
    std::vector<bool> visited(points.size(), false);
    int run = 0;
    auto lift = [&] {
        // A run of one point with shortestRun 3 repeats that point twice before the lifted frame.
        // With no run open nothing is added, so the stroke does not begin with a lifted frame.
        for (; run > 0 && run < shortestRun; ++run) frames.push_back(frames.back());
        if (run > 0) frames.emplace_back(std::nullopt);
        run = 0;
    };
    int current = -1;
    Engine::Vector2 heading(1.0f, 0.0f);
    for (size_t left = points.size(); left > 0; --left) {
        int next = -1;
        float best = std::numeric_limits<float>::max();
        for (size_t j = 0; current >= 0 && j < points.size(); ++j) {
            if (visited[j]) continue;
            const Engine::Vector2 step = points[j] - points[current];
            const float d = step.magnitude();
            // The limit of 1.5 admits the eight surrounding grid points (a diagonal is about 1.41
            // spacings) and shuts out those two steps away.
            if (d > 1.5f * spacing) continue;
            const float turn = 1.0f - (step.x * heading.x + step.y * heading.y) / d;
            // In spacings, straight on costs 1, a forward diagonal about 1.41 x 1.29 = 1.83, a
            // right angle 2 and a reversal 3, so gentle turns win.
            const float cost = d * (1.0f + turn);
            if (cost < best) best = cost, next = static_cast<int>(j);
        }
        if (next < 0) {
            lift();
            // A jump: the nearest part not yet poured (the first point when starting).
            for (size_t j = 0; j < points.size(); ++j) {
                if (visited[j]) continue;
                const float d = current < 0 ? 0.0f : (points[j] - points[current]).magnitude();
                if (next < 0 || d < best) best = d, next = static_cast<int>(j);
            }
            heading = Engine::Vector2(1.0f, 0.0f);
        } else {
            heading = (points[next] - points[current]).normalized();
        }
        visited[next] = true;
        frames.emplace_back(points[next]);
        ++run;
        current = next;
    }
    // Closes the last run too, so a stroke with points ends on a lifted frame.
    lift();
    return frames;
}

}  // namespace PourSolution
