// The auto help's target and pull.
#include "gameplay/PitcherAutoHelp.h"

#include <limits>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "gameplay/CoffeeSurfaceController.h"

using Engine::Vector2;

namespace PitcherAutoHelp {

namespace {

// Each frame Step turns the root's position into mask uv, asks FindTarget for a better point and
// moves the root part of the way there. Direction returns zero for a vector too short to
// normalize, so coinciding points give no offset.
Vector2 Direction(Vector2 v) { return v.magnitude() < 0.00001f ? Vector2::zero : v.normalized(); }

}  // namespace

std::optional<Vector2> FindTarget(const PitchersData::AutoHelpInfo& settings, const CoffeeSurfaceController& surface,
                                  Vector2 uv) {
    if (surface.CalcIsInCurrentMask(uv)) {
        Vector2 empty;
        if (!surface.FindEmptyPixelInMask(uv, settings.radius, empty)) return std::nullopt;
        const Vector2 inwards = Direction(uv - empty);
        const int steps = settings.steps;
        for (int i = 1; i <= steps; ++i) {
            // With 4 steps and radius 0.1 the probes lie 0.025, 0.05, 0.075 and 0.1 from the empty
            // point; the first inside the mask sets how far the pitcher is shifted.
            const float e = static_cast<float>(i) / static_cast<float>(steps) * settings.radius;
            const Vector2 target = uv + inwards * e;
            if (!surface.CalcIsInCurrentMask(empty + inwards * e)) continue;
            // Empty on both sides: a narrow part of the mask, where no pull helps.
            Vector2 other;
            if (surface.FindEmptyPixelInMask(target, settings.radius, other)) return std::nullopt;
            return target;
        }
        // No probe reached the mask, so the full radius is used, as it is when steps is 0 or less.
        return uv + inwards * settings.radius;
    }
    // Zero and negative areas stop here.
    if (settings.area < std::numeric_limits<float>::denorm_min()) return std::nullopt;
    Vector2 nearest;
    if (!surface.CalcCurrentMaskNearestUV(uv, settings.area, nearest)) return std::nullopt;
    const float distance = (nearest - uv).magnitude();
    // A mask point 0.03 away with radius 0.02 puts the target 0.05 away, 0.02 past it.
    return uv + Direction(nearest - uv) * (distance + settings.radius);
}

void Step(const PitchersData::AutoHelpInfo& settings, const CoffeeSurfaceController& surface,
          const Engine::Ref<Engine::Transform>& moveRoot) {
    if (!settings.enabled || !surface.WasMaskHit() || !moveRoot) return;
    const Engine::Vector3 position = moveRoot->position();
    const auto target = FindTarget(settings, surface, surface.CalcCurrentMaskUV(position));
    if (!target) return;
    Engine::Vector3 goal = surface.CalcPositionFromSurfaceUV(*target);
    goal.y = position.y;
    // Force 5 over a 0.02 second frame covers a tenth of the gap; the clamp prevents overshooting.
    const float pull = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * static_cast<float>(settings.force));
    moveRoot->SetPosition(Engine::Vector3::Lerp(position, goal, pull));
}

}  // namespace PitcherAutoHelp
