// The three scale modes' formulas.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Screen.h"

namespace Engine::UI {

namespace {

// These formulas turn a scaler's settings into the two numbers its canvas uses: the scale factor
// for a given screen size and the reference pixels per unit. Both go through this table of units
// per inch in the physical mode, where dots per inch divided by units per inch gives pixels per
// unit.
float UnitDpi(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters:
            return 2.54f;
        case CanvasScaler::Unit::Millimeters:
            return 25.4f;
        case CanvasScaler::Unit::Inches:
            return 1.0f;
        case CanvasScaler::Unit::Points:
            return 72.0f;
        case CanvasScaler::Unit::Picas:
            return 6.0f;
    }
    return 72.0f;
}

float ScreenDpi(float fallback) {
    // Zero, a negative value or NaN all fail the comparison and select the fallback.
    const float dpi = Screen::dpi();
    return dpi > 0.0f ? dpi : fallback;
}

}  // namespace

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    switch (mode) {
        case ScaleMode::ConstantPixelSize:
            return constantScale;
        case ScaleMode::ScaleWithScreenSize: {
            // The negated comparisons also turn away NaN, before the divisions below.
            if (!(reference.x > 0.0f) || !(reference.y > 0.0f)) return 1.0f;
            const float widthRatio = screenSize.x / reference.x;
            const float heightRatio = screenSize.y / reference.y;
            switch (matchMode) {
                case ScreenMatchMode::Expand:
                    // A 1600 x 900 screen against 800 x 600 has ratios 2 and 1.5: Expand takes
                    // 1.5, Shrink takes 2.
                    return std::min(widthRatio, heightRatio);
                case ScreenMatchMode::Shrink:
                    return std::max(widthRatio, heightRatio);
                case ScreenMatchMode::MatchWidthOrHeight:
                    break;
            }
            // Blending the logarithms makes a half match scale the same whether the screen is twice as wide or
            // half as tall as the reference.
            const float logWidth = std::log2(widthRatio);
            const float logHeight = std::log2(heightRatio);
            // Ratios 2 and 0.5 have logarithms 1 and -1; a match of 0.5 gives 0, so the scale is
            // 1.
            return std::exp2(logWidth + (logHeight - logWidth) * match);
        }
        case ScaleMode::ConstantPhysicalSize:
            return ScreenDpi(fallbackDpi) / UnitDpi(unit);
    }
    return 1.0f;
}

float CanvasScaler::ReferencePixelsPerUnitForCanvas() const {
    // With the defaults this is 100 * 72 / 96 = 75.
    if (mode == ScaleMode::ConstantPhysicalSize) return referencePixels * UnitDpi(unit) / spriteDpi;
    return referencePixels;
}

}  // namespace Engine::UI
