// The fill events of the current liquid, each fired once per liquid and drawing.
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "game/flow/Data.h"

namespace {

// Turns the current liquid's fill progress into one-time events, remembering in two lists which
// liquids have already raised each; a reset empties both, so every event can fire again.
bool Contains(const std::vector<LiquidType>& list, LiquidType liquid) {
    return std::find(list.begin(), list.end(), liquid) != list.end();
}

}  // namespace

void CoffeeSurfaceFillMaskHandler::HandleCurrentFillMask(LiquidType liquid, float fillMaskProgress) {
    // The multiplier lets a nearly full mask count as full: at 1.025, progress 0.98 gives 1.0045,
    // clamped to 1. Without the clamp, such a value would miss the equality test below.
    const float value = Engine::Mathf::Clamp01(fillMaskProgress * Data::CoffeeSurface()->ProgressMultiplier());
    if (Engine::Mathf::Approximately(value, 1.0f) && !Contains(fullFilledMasks, liquid)) {
        OnMaskFilled.Raise();
        fullFilledMasks.push_back(liquid);
    }
    if (value >= AlmostFillTriggerPercent && !Contains(triggeredAlmostFillLiquids, liquid)) {
        OnAlmostFilled.Raise(liquid);
        triggeredAlmostFillLiquids.push_back(liquid);
    }
}

void CoffeeSurfaceFillMaskHandler::ResetLiquids() {
    fullFilledMasks.clear();
    triggeredAlmostFillLiquids.clear();
    OnReset.Raise();
}

void CoffeeSurfaceFillMaskHandler::ResetEventsForTests() {
    OnMaskFilled.Clear();
    OnAlmostFilled.Clear();
    OnReset.Clear();
}
