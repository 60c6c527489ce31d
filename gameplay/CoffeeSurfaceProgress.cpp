// The drink surface's coverage: one checker per picture liquid, the running total and the final score.
#include <algorithm>

#include "devtools/ua/UaService.h"
#include "engine/math/Mathf.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"

namespace {

// The share of the out-of-mask reference area whose painting costs the whole score.
constexpr float kDefaultLosePercent = 0.1f;

float ProgressMultiplier() {
    auto surfaceData = Data::CoffeeSurface();
    return surfaceData ? surfaceData->ProgressMultiplier() : 1.0f;
}

}  // namespace

std::vector<std::pair<LiquidType, ProgressChecker*>> CoffeeSurfaceController::ProgressCheckers() const {
    std::vector<std::pair<LiquidType, ProgressChecker*>> result;
    for (const auto& [liquid, checker] : progressCheckers) result.emplace_back(liquid, checker.get());
    return result;
}

void CoffeeSurfaceController::CreateProgressCheckers() {
    // A picture replaces the previous one's checkers.
    ClearProgressCheckers();
    for (const LiquidMask& entry : liquidMasks) {
        auto checker = std::make_unique<ProgressChecker>(rt1, entry.mask, fullMask, entry.channel);
        int mask = 0;
        int inmask = 0;
        int outmask = 0;
        // The first reading sees the fresh target and starts the first pass; the second reads that pass.
        checker->GetCurrentProgress(mask, inmask, outmask);
        checker->GetCurrentProgress(mask, inmask, outmask);
        fullMaskPixels += mask;
        progressCheckers.emplace_back(entry.liquid, std::move(checker));
    }
}

void CoffeeSurfaceController::ClearProgressCheckers() {
    for (auto& [liquid, checker] : progressCheckers) checker->DisposeBuffers();
    progressCheckers.clear();
    masksFilled.clear();
}

float CoffeeSurfaceController::GetTotalProgress() {
    const LiquidType current = CurrentLiquidType();
    float sum = 0.0f;
    for (auto& [liquid, checker] : progressCheckers) {
        int inmask = 0;
        if (liquid == current) {
            int mask = 0;
            int outmask = 0;
            const float progress = checker->GetCurrentProgress(mask, inmask, outmask);
            if (coffeeSurfaceFillMaskHandler) coffeeSurfaceFillMaskHandler->HandleCurrentFillMask(liquid, progress);
            masksFilled[liquid] = inmask;
        } else {
            auto found = masksFilled.find(liquid);
            if (found == masksFilled.end()) continue;
            inmask = found->second;
        }
        // Without a loaded picture's pixel count there is nothing to be a share of.
        if (fullMaskPixels > 0) sum += static_cast<float>(inmask) / static_cast<float>(fullMaskPixels);
    }
    return sum * ProgressMultiplier();
}

float CoffeeSurfaceController::GetFinalProgress() {
    int sumOutOut = 0;
    int sumOut = 0;
    float inShare = 0.0f;
    for (auto& [liquid, checker] : progressCheckers) {
        int mask = 0;
        int inmask = 0;
        int outmask = 0;
        int outOutMask = 0;
        checker->GetFinalProgress(mask, inmask, outmask, outOutMask);
        sumOutOut += outOutMask;
        sumOut += outmask;
        if (fullMaskPixels > 0) inShare += static_cast<float>(inmask) / static_cast<float>(fullMaskPixels);
        checker->DisposeBuffers();
    }
    const int liquidsCount = static_cast<int>(liquidMasks.size());
    progressCheckers.clear();
    masksFilled.clear();

    const float multiplier = ProgressMultiplier();
    float lose = kDefaultLosePercent;
    if (auto ua = Services::Ua()) {
        float value = 0.0f;
        if (ua->TryGetLosePercent(value)) lose = value;
    }

    // With no reference area outside the masks (or no liquids) nothing can be spilled onto it: no penalty.
    float penalty = 0.0f;
    if (lose != 0.0f && sumOutOut > 0 && liquidsCount > 0) {
        const float meanReference = static_cast<float>(sumOutOut) / static_cast<float>(liquidsCount);
        const float q = static_cast<float>(sumOut) / meanReference / lose;
        penalty = q > 0.0f ? std::min(q, 1.0f) : 0.0f;  // also 0 for a quotient that is not a number
    }
    DisableAllMasks();
    if (fullMaskPixels <= 0) return 0.0f;
    return Engine::Mathf::Clamp01(inShare * multiplier - penalty);
}
