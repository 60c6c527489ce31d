// Turns the current liquid's own mask coverage into once-per-drawing events: the mask filled, and almost filled.
#pragma once

#include <vector>

#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"
#include "gameplay/LiquidType.h"

class CoffeeSurfaceFillMaskHandler : public Engine::SceneComponent {
public:
    // Coverage (after the progress multiplier) from which a liquid counts as almost filled.
    static constexpr float AlmostFillTriggerPercent = 0.95f;

    // Raised at most once per liquid between two ResetLiquids; on the same measurement OnMaskFilled comes first.
    static inline Core::Event<> OnMaskFilled;
    static inline Core::Event<LiquidType> OnAlmostFilled;
    // Raised by ResetLiquids after both lists are cleared.
    static inline Core::Event<> OnReset;

    // fillMaskProgress is the liquid's coverage of its own mask, 0..1; it is multiplied by the coffee-surface data's
    // progress multiplier and clamped before the thresholds are applied.
    void HandleCurrentFillMask(LiquidType liquid, float fillMaskProgress);
    // A new drawing: every liquid may raise its events again.
    void ResetLiquids();

    const std::vector<LiquidType>& FullFilledMasks() const { return fullFilledMasks; }
    const std::vector<LiquidType>& TriggeredAlmostFillLiquids() const { return triggeredAlmostFillLiquids; }

    // Drops every subscriber of the three static events (tests).
    static void ResetEventsForTests();

private:
    std::vector<LiquidType> fullFilledMasks;
    std::vector<LiquidType> triggeredAlmostFillLiquids;
};
