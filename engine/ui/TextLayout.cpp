// Greedy line breaking and block placement.
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "core/text/Utf8.h"

namespace Engine::UI::Detail {

namespace {

// Decodes text into code points, breaks them into lines in one pass, then places the glyphs of the
// lines that are shown. Run clears the results of the previous run first, and EndLine records each
// line and the widest width as breaks are found. The fitted flag starts true and drops when a word
// is split, an unwrapped line is too wide or lines are cut off, which is what a best-fit search
// reads.
constexpr float kTolerance = 0.001f;  // pixels of rounding a fit may be off by

}  // namespace

float TextLayout::Advance(char32_t code) const { return current->font->Advance(code, current->pixelSize); }

// Trailing spaces are left out, so they do not shift centred or right-aligned lines.
float TextLayout::MeasuredWidth(int begin, int end) const {
    while (end > begin && codes[static_cast<size_t>(end - 1)] == U' ') --end;
    float width = 0.0f;
    for (int i = begin; i < end; ++i) width += Advance(codes[static_cast<size_t>(i)]);
    return width;
}

void TextLayout::EndLine(int begin, int end) {
    const float width = MeasuredWidth(begin, end);
    lines.push_back({begin, end, width});
    widest = std::max(widest, width);
}

void TextLayout::Run(std::string_view text, const TextSettings& settings) {
    // Advance reads the font and pixel size through this pointer, so it must be set before any
    // measuring.
    current = &settings;
    codes.clear();
    lines.clear();
    placed.clear();
    widest = 0.0f;
    blockHeight = 0.0f;
    fitted = true;
    if (!settings.font || !settings.font->isValid()) return;

    for (std::size_t at = 0; at < text.size();) {
        const Core::Utf8Char decoded = Core::DecodeUtf8(text, at);
        at += decoded.length;
        // Dropping carriage returns makes CR LF count as one line break.
        if (decoded.code != U'\r') codes.push_back(decoded.code);
    }

    const int count = static_cast<int>(codes.size());
    int lineBegin = 0;
    int lastSpace = -1;
    float pen = 0.0f;
    for (int i = 0; i < count; ++i) {
        const char32_t code = codes[static_cast<size_t>(i)];
        if (code == U'\n') {
            EndLine(lineBegin, i);
            lineBegin = i + 1;
            lastSpace = -1;
            pen = 0.0f;
            continue;
        }
        const float advance = Advance(code);
        // Spaces may hang past the edge, and a line keeps at least one character however narrow
        // the width.
        if (settings.wrap && code != U' ' && i > lineBegin && pen + advance > settings.width + kTolerance) {
            // The space at the break belongs to neither line. With advances of 10 and width 45,
            // "ab cd" overflows at d and becomes "ab" and "cd".
            if (lastSpace >= lineBegin) {
                EndLine(lineBegin, lastSpace);
                lineBegin = lastSpace + 1;
            } else {
                EndLine(lineBegin, i);
                lineBegin = i;
                fitted = false;
            }
            lastSpace = -1;
            pen = 0.0f;
            // The characters carried over already take up room on the new line.
            for (int j = lineBegin; j < i; ++j) pen += Advance(codes[static_cast<size_t>(j)]);
        }
        if (code == U' ') lastSpace = i;
        pen += advance;
    }
    // Runs for empty text too, which therefore counts as one line.
    EndLine(lineBegin, count);
    if (!settings.wrap && widest > settings.width + kTolerance) fitted = false;

    const Font::Metrics metrics = settings.font->MetricsAt(settings.pixelSize);
    const float lineAdvance = metrics.lineHeight() * settings.lineSpacing;
    const float glyphHeight = metrics.ascent - metrics.descent;
    int shown = static_cast<int>(lines.size());
    if (settings.truncate) {
        // The first line needs the glyph height and later ones a line advance each: height 50,
        // glyphs 16 and advance 20 leave room 34, so 2 lines fit.
        const float room = settings.height + kTolerance - glyphHeight;
        const int fitting = room < 0.0f ? 0 : 1 + static_cast<int>(std::floor(room / std::max(lineAdvance, 1e-6f)));
        if (fitting < shown) {
            shown = fitting;
            fitted = false;
        }
    }
    blockHeight = shown > 0 ? glyphHeight + lineAdvance * static_cast<float>(shown - 1) : 0.0f;
    // With height 50 and a block of 36, the top lands at 50, 43 or 36 for upper, middle or lower.
    const float spare = settings.height - blockHeight;
    // Whole pixels for the block and each line start keep glyph bitmaps on the pixel grid.
    const float top = std::round(settings.height - spare * (1.0f - VerticalPlace(settings.alignment)));
    const float across = HorizontalPlace(settings.alignment);
    for (int line = 0; line < shown; ++line) {
        const Line& span = lines[static_cast<size_t>(line)];
        const float baseline = top - metrics.ascent - lineAdvance * static_cast<float>(line);
        // Negative when a line is wider than the rectangle and not left-aligned, so centred text
        // overflows on both sides.
        float x = std::round((settings.width - span.width) * across);
        for (int i = span.begin; i < span.end; ++i) {
            const char32_t code = codes[static_cast<size_t>(i)];
            placed.push_back({code, x, std::round(baseline)});
            x += Advance(code);
        }
    }
}

}  // namespace Engine::UI::Detail
