// A label: UTF-8 text in one font at a size in canvas units, rasterized at the canvas's pixel size so glyphs
// stay sharp, placed in the rectangle by its alignment, wrapped and truncated as set, and with best fit the
// largest whole size from the minimum to the maximum at which it all fits. Its preferred layout size is the
// text's own size.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const noexcept { return content; }
    void SetText(std::string value);
    // Font::Default() unless set; none draws nothing.
    Ref<Font> font() const;
    void SetFont(Ref<Font> value);
    // 14 by default; sizes below 0 count as 0.
    int fontSize() const noexcept { return size; }
    void SetFontSize(int value);
    // Times the font's line height; 1 by default.
    float lineSpacing() const noexcept { return spacing; }
    void SetLineSpacing(float value);
    // UpperLeft by default.
    TextAnchor alignment() const noexcept { return anchor; }
    void SetAlignment(TextAnchor value);
    // By the member's name; an unknown name is ArgumentException (see ParseTextAnchor).
    void SetAlignment(std::string_view name) { SetAlignment(ParseTextAnchor(name)); }
    HorizontalWrapMode horizontalOverflow() const noexcept { return horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const noexcept { return vertical; }
    void SetVerticalOverflow(VerticalWrapMode value);
    // Best fit: false by default, sizes 10 to 40.
    bool resizeTextForBestFit() const noexcept { return bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const noexcept { return minSize; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const noexcept { return maxSize; }
    void SetResizeTextMaxSize(int value);
    // The size the last build used (the best fit's choice, or fontSize).
    int fontSizeUsedForBestFit() const noexcept { return usedSize; }

    Ref<Texture> mainTexture() const override;
    bool mainTextureIsCoverage() const override { return true; }

    float minWidth() const override { return 0.0f; }
    // The width of the longest line unwrapped, in canvas units.
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    // The height of the text wrapped at the rectangle's current width.
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshOutdated() const override;

private:
    Detail::TextSettings SettingsFor(int fontSize, float scale, float width, float height) const;
    float CanvasScale() const;
    void Changed();

    std::string content;
    Ref<Font> chosenFont;
    bool fontChosen = false;
    int size = 14;
    float spacing = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    int usedSize = 14;
    uint32_t builtAtlasVersion = 0;
    mutable Detail::TextLayout measure;  // for the layout sizes
    Detail::TextLayout layout;           // for the mesh
};

}  // namespace Engine::UI
