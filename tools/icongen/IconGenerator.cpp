// Draws the shop icons of icons.txt (toppings, cups) as anti-aliased RGBA PNGs: shapes painted in order, each in
// its colour, over a transparent square.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "../maskgen/ShapeField.h"
#include "../maskgen/ShapeText.h"

namespace {

// Turns a text list of icons into PNG files. Parse reads the statements into icons, each an
// ordered list of strokes; main then gives every icon a transparent float canvas, lets Paint lay
// the strokes on it one by one, and converts the result to bytes. Order matters twice: later
// strokes cover earlier ones, and an icon can reuse only icons read before it. Errors travel as
// exceptions to main, which prints them and returns 1; icons written by then stay on disk.
struct Stroke {
    std::array<float, 4> colour;
    std::string kind;
    std::vector<float> numbers;
};
struct Icon {
    std::string path;  // under the Resources folder, without ".png"
    // Stays 256 when the icon's line ends after the path, since the read then leaves it untouched.
    int size = 256;
    std::vector<Stroke> strokes;
};

std::vector<Icon> Parse(const std::string& file) {
    std::vector<Icon> icons;
    // Holds positions instead of pointers, because the icons move in memory as the vector grows.
    std::map<std::string, size_t> byPath;
    ShapeText::ForEachStatement(
        file, [&](const std::string& first, std::istringstream& words, const std::string& line) {
            if (first == "icon") {
                Icon icon;
                words >> icon.path >> icon.size;
                // Taken before the push, so it is the new icon's own position. A repeated path
                // makes later draws use the newer icon.
                byPath[icon.path] = icons.size();
                icons.push_back(icon);
                return;
            }
            if (icons.empty()) throw std::runtime_error("a shape before the first icon: " + line);
            if (first == "draw") {
                // "draw <icon> <scale> <du> <dv>": that icon's shapes, scaled about the centre and moved.
                std::string other;
                // Values left off the end of the line keep these defaults: full size, not moved.
                float scale = 1.0f, du = 0.0f, dv = 0.0f;
                words >> other >> scale >> du >> dv;
                const auto found = byPath.find(other);
                if (found == byPath.end()) throw std::runtime_error("draw of an unknown icon " + other);
                // Each stroke is copied, so the source icon keeps its own numbers. The colour is
                // carried over unchanged.
                for (Stroke stroke : icons[found->second].strokes) {
                    stroke.numbers = ShapeField::Scaled(stroke.kind, stroke.numbers, scale, du, dv);
                    icons.back().strokes.push_back(stroke);
                }
                return;
            }
            Stroke stroke;
            // The statement's first word is already taken off the stream and serves as the red
            // part. A word that is no number makes stof throw.
            stroke.colour[0] = std::stof(first);
            words >> stroke.colour[1] >> stroke.colour[2] >> stroke.colour[3] >> stroke.kind;
            for (float n; words >> n;) stroke.numbers.push_back(n);
            icons.back().strokes.push_back(stroke);
        });
    return icons;
}

// Straight alpha over: the icon's pixels start transparent.
void Paint(std::vector<float>& rgba, int size, const Stroke& stroke) {
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre and turns the rows over, as y grows upwards in shape
            // space: at size 256, row 0 gives y = 1 - 0.5 / 256 = 0.998.
            const ShapeField::P p{(x + 0.5f) / size, 1.0f - (row + 0.5f) / size};
            const float d = ShapeField::Distance(stroke.kind, stroke.numbers, p);
            // The distance times the size is in pixels, negative inside. Coverage is 1 from half a
            // pixel inside, 0.5 on the edge and 0 from half a pixel outside; 0.25 pixel outside
            // gives 0.25.
            const float a = std::clamp(0.5f - d * size, 0.0f, 1.0f) * stroke.colour[3];
            // Also keeps the division below from meeting zero: with a above 0, out is above 0 too.
            if (a <= 0.0f) continue;
            float* c = &rgba[(static_cast<size_t>(row) * size + x) * 4];
            const float out = a + c[3] * (1.0f - a);
            // Uses the old alpha, so c[3] may be replaced only after this loop. Half-opaque over
            // half-opaque gives out = 0.5 + 0.5 * 0.5 = 0.75, and the new colour weighs 0.5 /
            // 0.75, two thirds.
            for (int k = 0; k < 3; ++k) c[k] = (stroke.colour[k] * a + c[k] * c[3] * (1.0f - a)) / out;
            c[3] = out;
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: IconGenerator <icons.txt> <Resources dir>\n";
        return 2;
    }
    try {
        for (const Icon& icon : Parse(argv[1])) {
            std::vector<float> rgba(static_cast<size_t>(icon.size) * icon.size * 4, 0.0f);
            for (const Stroke& stroke : icon.strokes) Paint(rgba, icon.size, stroke);
            std::vector<uint8_t> bytes(rgba.size());
            for (size_t i = 0; i < rgba.size(); ++i) {
                // Adding a half rounds to the nearest byte: 0.5 becomes 128, and 1.0 stays at 255.
                bytes[i] = static_cast<uint8_t>(std::clamp(rgba[i], 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            const std::string path = std::string(argv[2]) + "/" + icon.path + ".png";
            // The last argument is the length of a row in bytes, four per pixel. The target folder
            // must already exist, as the writer only opens the file.
            if (!stbi_write_png(path.c_str(), icon.size, icon.size, 4, bytes.data(), icon.size * 4)) {
                throw std::runtime_error("cannot write " + path);
            }
            std::cout << "wrote " << icon.path << "\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "IconGenerator: " << error.what() << "\n";
        return 1;
    }
}
