// Lays text out in pixels: UTF-8 decoded (bad bytes become the replacement character), lines broken at
// newlines and, when wrapping, before the word that would pass the width (inside a word only when the word
// alone is wider), lines dropped from the bottom when truncating, and each line and the block placed by the
// alignment. Its buffers are reused from one layout to the next.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI::Detail {

struct TextSettings {
    const Font* font = nullptr;
    int pixelSize = 14;
    float lineSpacing = 1.0f;  // times the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    float width = 0.0f;  // the rectangle, in pixels
    float height = 0.0f;
};

// A code point to draw with its pen position: x from the rectangle's left, baseline from its bottom (pixels).
struct PlacedGlyph {
    char32_t code;
    float x;
    float baseline;
};

class TextLayout {
public:
    void Run(std::string_view text, const TextSettings& settings);

    const std::vector<PlacedGlyph>& glyphs() const noexcept { return placed; }
    int lineCount() const noexcept { return static_cast<int>(lines.size()); }
    // The widest line (trailing spaces left out) and the height of all lines, in pixels.
    float width() const noexcept { return widest; }
    float height() const noexcept { return blockHeight; }
    // Every line shown, no word broken, and (without wrapping) no line wider than the rectangle.
    bool fits() const noexcept { return fitted; }

private:
    struct Line {
        int begin;
        int end;
        float width;
    };
    float Advance(char32_t code) const;
    float MeasuredWidth(int begin, int end) const;
    void EndLine(int begin, int end);

    const TextSettings* current = nullptr;
    std::vector<char32_t> codes;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> placed;
    float widest = 0.0f;
    float blockHeight = 0.0f;
    bool fitted = true;
};

}  // namespace Engine::UI::Detail
