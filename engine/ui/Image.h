// A sprite drawn over the element's rectangle: stretched, nine-sliced by the sprite's border, tiled, or filled
// partway (horizontally, vertically or radially) by its fill amount. Without a sprite it is a plain rectangle of
// its colour. Its preferred layout size is the sprite's size in canvas units.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // The fillOrigin values of each method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Ref<Sprite> sprite() const { return picture; }
    void SetSprite(Ref<Sprite> value);
    Type type() const noexcept { return drawType; }
    void SetType(Type value);
    // Simple and filled images keep the sprite's proportions inside the rectangle (placed by the pivot).
    bool preserveAspect() const noexcept { return keepAspect; }
    void SetPreserveAspect(bool value);
    // Sliced: draws the middle part; true by default.
    bool fillCenter() const noexcept { return drawCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const noexcept { return method; }
    void SetFillMethod(FillMethod value);
    // 0..1 (clamped, NaN is 0): the part drawn when filled; 1 by default.
    float fillAmount() const noexcept { return amount; }
    void SetFillAmount(float value);
    // Radial fills turn clockwise by default.
    bool fillClockwise() const noexcept { return clockwise; }
    void SetFillClockwise(bool value);
    // Where the fill starts, one of the Origin enumerations of the method (as an int); 0 by default.
    int fillOrigin() const noexcept { return origin; }
    void SetFillOrigin(int value);
    // Scales the sprite's pixels per unit for sliced and tiled drawing; 1 by default.
    float pixelsPerUnitMultiplier() const noexcept { return unitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference (1 without sprite).
    float pixelsPerUnit() const;
    // The rectangle's size becomes the sprite's size in canvas units.
    void SetNativeSize();

    Ref<Texture> mainTexture() const override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    void PopulateSliced(VertexHelper& vh) const;
    void PopulateTiled(VertexHelper& vh) const;
    void PopulateFilled(VertexHelper& vh) const;

    Ref<Sprite> picture;
    Type drawType = Type::Simple;
    bool keepAspect = false;
    bool drawCenter = true;
    FillMethod method = FillMethod::Radial360;
    float amount = 1.0f;
    bool clockwise = true;
    int origin = 0;
    float unitMultiplier = 1.0f;
};

}  // namespace Engine::UI
