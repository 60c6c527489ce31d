// Scales a root canvas to the screen: a constant pixel size, a reference resolution matched by width, height, or
// a blend of the two in log space, or a constant physical size from the screen's dots per inch.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class CanvasScaler final : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const noexcept { return mode; }
    void SetUiScaleMode(ScaleMode value) noexcept { mode = value; }
    // ConstantPixelSize: the canvas's scale factor; 1 by default.
    float scaleFactor() const noexcept { return constantScale; }
    void SetScaleFactor(float value) noexcept { constantScale = value; }
    // Sprite pixels per canvas unit at scale 1; 100 by default.
    float referencePixelsPerUnit() const noexcept { return referencePixels; }
    void SetReferencePixelsPerUnit(float value) noexcept { referencePixels = value; }

    // ScaleWithScreenSize: the design resolution, (800, 600) by default.
    Vector2 referenceResolution() const noexcept { return reference; }
    void SetReferenceResolution(Vector2 value) noexcept { reference = value; }
    ScreenMatchMode screenMatchMode() const noexcept { return matchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) noexcept { matchMode = value; }
    // 0 matches the width, 1 the height, between them a log-space blend; 0 by default.
    float matchWidthOrHeight() const noexcept { return match; }
    void SetMatchWidthOrHeight(float value) noexcept { match = value; }

    // ConstantPhysicalSize: the unit sizes are given in (points by default), the dots per inch assumed when the
    // screen reports none (96) and the dots per inch sprites are drawn for (96).
    Unit physicalUnit() const noexcept { return unit; }
    void SetPhysicalUnit(Unit value) noexcept { unit = value; }
    float fallbackScreenDPI() const noexcept { return fallbackDpi; }
    void SetFallbackScreenDPI(float value) noexcept { fallbackDpi = value; }
    float defaultSpriteDPI() const noexcept { return spriteDpi; }
    void SetDefaultSpriteDPI(float value) noexcept { spriteDpi = value; }

    // World-space canvases: pixels per unit for the texts drawn on them; 1 by default.
    float dynamicPixelsPerUnit() const noexcept { return dynamicPixels; }
    void SetDynamicPixelsPerUnit(float value) noexcept { dynamicPixels = value; }

    // The scale factor this scaler gives a screen-space canvas of that size in pixels.
    float ScaleFactorFor(Vector2 screenSize) const;
    // The reference pixels per unit it gives the canvas.
    float ReferencePixelsPerUnitForCanvas() const;

private:
    ScaleMode mode = ScaleMode::ConstantPixelSize;
    float constantScale = 1.0f;
    float referencePixels = 100.0f;
    Vector2 reference{800.0f, 600.0f};
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0.0f;
    Unit unit = Unit::Points;
    float fallbackDpi = 96.0f;
    float spriteDpi = 96.0f;
    float dynamicPixels = 1.0f;
};

}  // namespace Engine::UI
