// Label settings, best-fit search and the glyph quads.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// Turns a string and its settings into glyph quads, working in pixels and dividing by the scale to
// get back to canvas units. Setters store a value and mark the vertices dirty; OnPopulateMesh
// later picks the size, lays the text out, fills the font atlas and emits the quads. The preferred
// sizes use the same settings builder but their own layout object, so measuring leaves the mesh's
// layout alone. The atlas version recorded at a build lets MeshOutdated tell when the quads' uv
// may be stale.
constexpr float kUnbounded = std::numeric_limits<float>::max();

// At least one pixel, even for font size 0. Size 14 at scale 1.25 is 17.5, which rounds to 18.
int PixelSize(int fontSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}

}  // namespace

Text::Text() { SetColor(Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f)); }

void Text::Changed() { SetVerticesDirty(); }

void Text::SetText(std::string value) {
    if (value == content) return;
    content = std::move(value);
    Changed();
}

// The flag separates a font never set, which gives the default, from one set to none, which stays
// none.
Ref<Font> Text::font() const { return fontChosen ? chosenFont : Font::Default(); }

void Text::SetFont(Ref<Font> value) {
    chosenFont = std::move(value);
    fontChosen = true;
    Changed();
}

void Text::SetFontSize(int value) {
    size = std::max(0, value);
    Changed();
}

void Text::SetLineSpacing(float value) {
    spacing = value;
    Changed();
}

void Text::SetAlignment(TextAnchor value) {
    anchor = value;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    horizontal = value;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
    vertical = value;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    bestFit = value;
    Changed();
}

void Text::SetResizeTextMinSize(int value) {
    minSize = std::max(0, value);
    Changed();
}

void Text::SetResizeTextMaxSize(int value) {
    maxSize = std::max(0, value);
    Changed();
}

Ref<Texture> Text::mainTexture() const {
    if (auto shown = font(); shown && shown->isValid()) return shown->atlas();
    return Graphic::mainTexture();
}

float Text::CanvasScale() const {
    auto drawnIn = canvas();
    const float scale = drawnIn ? drawnIn->scaleFactor() : 1.0f;
    // Callers divide by this, so a zero or negative scale becomes 1.
    return scale > 0.0f ? scale : 1.0f;
}

Detail::TextSettings Text::SettingsFor(int fontSize, float scale, float width, float height) const {
    Detail::TextSettings settings;
    settings.font = font().Get();
    settings.pixelSize = PixelSize(fontSize, scale);
    settings.lineSpacing = spacing;
    settings.alignment = anchor;
    settings.wrap = horizontal == HorizontalWrapMode::Wrap;
    settings.truncate = vertical == VerticalWrapMode::Truncate;
    settings.width = width;
    settings.height = height;
    return settings;
}

// Measured at the rasterized size, then scaled back: at scale 1.5, a line of 210 pixels is
// reported as 140. It uses the set size even when best fit is on.
float Text::preferredWidth() const {
    const float scale = CanvasScale();
    Detail::TextSettings settings = SettingsFor(size, scale, kUnbounded, kUnbounded);
    settings.wrap = false;
    settings.truncate = false;
    measure.Run(content, settings);
    return measure.width() / scale;
}

float Text::preferredHeight() const {
    const float scale = CanvasScale();
    auto rect = rectTransform();
    // The layout wraps in pixels, so the rectangle's width is scaled up first.
    const float width = rect ? rect->rect().width * scale : 0.0f;
    Detail::TextSettings settings = SettingsFor(size, scale, width, kUnbounded);
    settings.truncate = false;
    measure.Run(content, settings);
    return measure.height() / scale;
}

bool Text::MeshOutdated() const {
    const Font* shown = font().Get();
    return shown && shown->isValid() && shown->atlasVersion() != builtAtlasVersion;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Set before the early return, so a label that draws nothing still reports its set size.
    usedSize = size;
    Font* shown = font().Get();
    if (!shown || !shown->isValid() || content.empty()) return;
    const float scale = geometryContext().scaleFactor > 0.0f ? geometryContext().scaleFactor : 1.0f;
    const Rect area = meshRect();
    const float width = area.width * scale;
    const float height = area.height * scale;

    if (bestFit) {
        // The limits are ordered here, as the setters accept a minimum above the maximum.
        int low = std::min(minSize, maxSize);
        int high = std::max(minSize, maxSize);
        int chosen = low;
        // Binary search that takes a smaller size to fit whenever a larger one does. From 10 to 40
        // with 20 the largest that fits, it tries 25, 17, 21, 19 and 20. If nothing fits, the
        // lowest size stays chosen.
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            Detail::TextSettings trial = SettingsFor(middle, scale, width, height);
            // Forced on so that height counts towards fits() even when the label lets text
            // overflow downwards.
            trial.truncate = true;
            layout.Run(content, trial);
            if (layout.fits()) {
                chosen = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        usedSize = chosen;
    }
    const Detail::TextSettings settings = SettingsFor(usedSize, scale, width, height);
    // Laid out again because the last trial need not be the chosen size.
    layout.Run(content, settings);

    // Every glyph goes into the atlas before any quad is made: a full atlas is cleared while adding, which
    // would leave the uv of glyphs taken earlier stale.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t before = shown->atlasVersion();
        for (const Detail::PlacedGlyph& placed : layout.glyphs()) shown->GlyphAt(placed.code, settings.pixelSize);
        // An unchanged version means no glyph was displaced during the pass; otherwise a second
        // pass puts them all back.
        if (shown->atlasVersion() == before) break;
    }
    builtAtlasVersion = shown->atlasVersion();

    const Color tint = color();
    for (const Detail::PlacedGlyph& placed : layout.glyphs()) {
        const Font::Glyph glyph = shown->GlyphAt(placed.code, settings.pixelSize);
        if (glyph.empty()) continue;
        // Rounded in pixels before dividing by the scale, to keep bitmaps sharp: at scale 2, x
        // 10.4 with x0 1 lands 5.5 units from the left edge.
        const float x = std::round(placed.x);
        const Vector2 low(area.x + (x + static_cast<float>(glyph.x0)) / scale,
                          area.y + (placed.baseline + static_cast<float>(glyph.y0)) / scale);
        const Vector2 high(area.x + (x + static_cast<float>(glyph.x1)) / scale,
                           area.y + (placed.baseline + static_cast<float>(glyph.y1)) / scale);
        vh.AddRect(low, high, Vector2(glyph.u0, glyph.v0), Vector2(glyph.u1, glyph.v1), tint);
    }
}

}  // namespace Engine::UI
