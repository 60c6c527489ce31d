// Laying the screenshots out: box-averaged tiles, labels in stb_easy_font's blocky letters.
#include "tests/app/ContactSheetImage.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <array>

#include "engine/render/ImageCodec.h"

namespace {

// Collects labelled tiles and lays them out into one PNG. Add shrinks a frame at once and keeps
// only the small pixels; AddMissing keeps a reason and no pixels, and that emptiness is what Write
// later goes by. Write paints every tile onto a white Picture in the order added, then turns the
// rows over for the encoder. Up to that last step, tiles and sheet both keep their top row first.
constexpr int kTextScale = 2;  // stb_easy_font's letters are 7 pixels high

// RGB pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    // Widened to size_t before multiplying, so the byte count is not worked out in int.
    Picture(int w, int h, uint8_t grey) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, grey) {}

    // Clipped to the picture on all four sides, so text that runs past an edge is cut off there
    // instead of writing outside rgb.
    void Fill(int x0, int y0, int w, int h, uint8_t grey) {
        for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y) {
            for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) {
                std::fill_n(&rgb[(static_cast<size_t>(y) * width + x) * 3], 3, grey);
            }
        }
    }
    // Unlike Fill this does not clip: the whole w x h tile must lie inside the picture, and tile
    // must hold w * h * 3 bytes.
    void Paste(const std::vector<uint8_t>& tile, int w, int h, int x0, int y0) {
        for (int y = 0; y < h; ++y) {
            std::copy_n(&tile[static_cast<size_t>(y) * w * 3], static_cast<size_t>(w) * 3,
                        &rgb[(static_cast<size_t>(y0 + y) * width + x0) * 3]);
        }
    }
    // The letters come as small rectangles, each painted with Fill, so text is clipped like any
    // other fill. The buffer is shared by all calls and overwritten by each. At 64 bytes a quad it
    // holds 937, and the font stops adding quads when it is full.
    void Text(const std::string& text, int x0, int y0, uint8_t grey) {
        static std::array<char, 60000> quadBuffer;
        const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, quadBuffer.data(),
                                              static_cast<int>(quadBuffer.size()));
        // Four vertices of x, y, z and a packed colour per quad: the first and the third are opposite corners.
        const float* vertex = reinterpret_cast<const float*>(quadBuffer.data());
        // One quad is 4 vertices of 16 bytes, which is 16 floats; vertex[8] and vertex[9] are x
        // and y of the third corner.
        for (int q = 0; q < quads; ++q, vertex += 16) {
            const int x = static_cast<int>(vertex[0]) * kTextScale, y = static_cast<int>(vertex[1]) * kTextScale;
            const int w = static_cast<int>(vertex[8] - vertex[0]) * kTextScale;
            const int h = static_cast<int>(vertex[9] - vertex[1]) * kTextScale;
            Fill(x0 + x, y0 + y, w, h, grey);
        }
    }
};

// The frame's pixels averaged over the block each tile pixel covers; alpha is dropped, as the screen shows it.
std::vector<uint8_t> Shrink(const Engine::RenderTexture& frame, int width, int height) {
    const std::span<const uint8_t> pixels = frame.colorBuffer();
    const int sourceWidth = frame.width(), sourceHeight = frame.height();
    std::vector<uint8_t> tile(static_cast<size_t>(width) * height * 3);
    // A 1080 x 1920 frame on a 270 x 480 tile gives blocks of 4 x 4: tile row 0 averages frame
    // rows 1916 to 1919.
    for (int y = 0; y < height; ++y) {
        // Tile rows run top down; the frame's row 0 is its bottom.
        const int top = sourceHeight - (y + 1) * sourceHeight / height;
        const int bottom = sourceHeight - y * sourceHeight / height;
        for (int x = 0; x < width; ++x) {
            // Each block starts where the one before ends, so uneven ratios leave no gap: from
            // 1000 columns to 270, the first blocks cover 0 to 2 and 3 to 6. A frame narrower than
            // the tile still gives one column.
            const int left = x * sourceWidth / width, right = std::max(left + 1, (x + 1) * sourceWidth / width);
            std::array<uint32_t, 3> sum{};
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const uint8_t* p = &pixels[(static_cast<size_t>(sy) * sourceWidth + sx) * 4];
                    for (int k = 0; k < 3; ++k) sum[k] += p[k];
                }
            }
            // At least 1, since a frame with fewer rows than the tile can give an empty row range.
            const uint32_t count = static_cast<uint32_t>(std::max(1, (bottom - top) * (right - left)));
            for (int k = 0; k < 3; ++k) {
                tile[(static_cast<size_t>(y) * width + x) * 3 + k] = static_cast<uint8_t>(sum[k] / count);
            }
        }
    }
    return tile;
}

}  // namespace

// The frame is not kept, so the caller may draw over it afterwards.
void ContactSheetImage::Add(const std::string& label, const Engine::RenderTexture& frame) {
    tiles.push_back({label, {}, Shrink(frame, TileWidth, TileHeight)});
}

void ContactSheetImage::AddMissing(const std::string& label, const std::string& reason) {
    tiles.push_back({label, reason, {}});
}

bool ContactSheetImage::Write(const std::string& path, std::string& error) const {
    const int cellWidth = TileWidth + 2 * Margin, cellHeight = TileHeight + LabelHeight + 2 * Margin;
    // Rounded up: 13 tiles in 6 columns need (13 + 5) / 6 = 3 rows. An empty sheet still gets one
    // blank row.
    const int rows = (TileCount() + Columns - 1) / Columns;
    Picture sheet(cellWidth * Columns, cellHeight * std::max(rows, 1), 255);
    for (int i = 0; i < TileCount(); ++i) {
        const Tile& tile = tiles[static_cast<size_t>(i)];
        // Cells are 286 x 526, so tile 7 (second row, second column) goes to x = 286 + 8 = 294, y
        // = 526 + 8 = 534.
        const int x = (i % Columns) * cellWidth + Margin, y = (i / Columns) * cellHeight + Margin;
        if (tile.rgb.empty()) {
            sheet.Fill(x, y, TileWidth, TileHeight, 200);
            // The reason in lines of 20 letters, which fill the tile's width.
            for (size_t start = 0, line = 0; start < tile.note.size(); start += 20, ++line) {
                sheet.Text(tile.note.substr(start, 20), x + 8, y + 16 + static_cast<int>(line) * 18, 40);
            }
        } else {
            sheet.Paste(tile.rgb, TileWidth, TileHeight, x, y);
        }
        // Numbered from 1, which matches the tile count the test uses to name the full-size
        // frames.
        sheet.Text(std::to_string(i + 1) + " " + tile.label, x, y + TileHeight + 6, 0);
    }
    // The encoder takes the bottom row first.
    std::vector<uint8_t> flipped(sheet.rgb.size());
    const size_t stride = static_cast<size_t>(sheet.width) * 3;
    for (int y = 0; y < sheet.height; ++y) {
        std::copy_n(&sheet.rgb[static_cast<size_t>(y) * stride], stride,
                    &flipped[static_cast<size_t>(sheet.height - 1 - y) * stride]);
    }
    const std::vector<uint8_t> png = Engine::Detail::EncodePng(flipped.data(), sheet.width, sheet.height, 3);
    return Engine::Detail::WriteFileBytes(path, png, error);
}
