// Lays every picture of shapes.txt out on one PNG for a person to look over: the target (the picture's icon, its
// masks in the liquids' colours) beside the finished drink the drawing harness left in the drinks folder
// ("<name>.png"), with the picture's name under each pair; a picture without a drink shows its target alone.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include "../maskgen/ShapeText.h"

namespace {

constexpr int kTile = 160;   // each of the pair's images
constexpr int kLabel = 18;   // the name's strip under a pair
constexpr int kColumns = 6;  // pairs across
constexpr int kMargin = 6;

struct Sheet {
    int width, height;
    std::vector<uint8_t> rgb;
    void Fill(int x0, int y0, int w, int h, uint8_t grey) {
        for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x)
                for (int k = 0; k < 3; ++k) rgb[(static_cast<size_t>(y) * width + x) * 3 + k] = grey;
    }
    // An image scaled to kTile x kTile (nearest pixel), blended over white by its alpha.
    bool Paste(const std::string& file, int x0, int y0) {
        int w = 0, h = 0, channels = 0;
        uint8_t* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
        if (!pixels) return false;
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                const uint8_t* p = &pixels[(static_cast<size_t>(y * h / kTile) * w + x * w / kTile) * 4];
                uint8_t* to = &rgb[(static_cast<size_t>(y0 + y) * width + x0 + x) * 3];
                for (int k = 0; k < 3; ++k) to[k] = static_cast<uint8_t>((p[k] * p[3] + to[k] * (255 - p[3])) / 255);
            }
        stbi_image_free(pixels);
        return true;
    }
    // Text in stb_easy_font's quads, black, at twice its size.
    void Text(const std::string& text, int x0, int y0) {
        static char buffer[60000];
        const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
        const float* v = reinterpret_cast<const float*>(buffer);
        for (int q = 0; q < quads; ++q, v += 16) {
            const int x = static_cast<int>(v[0]) * 2, y = static_cast<int>(v[1]) * 2;
            const int w = static_cast<int>(v[8] - v[0]) * 2, h = static_cast<int>(v[9] - v[1]) * 2;
            Fill(x0 + x, y0 + y, w, h, 0);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: ContactSheet <shapes.txt> <Resources dir> <drinks folder> [sheet png]\n";
        return 2;
    }
    try {
        std::vector<std::string> names;
        ShapeText::ForEachStatement(argv[1],
                                    [&](const std::string& first, std::istringstream& words, const std::string&) {
                                        std::string name;
                                        if (first == "picture" && words >> name) names.push_back(name);
                                    });
        const std::string pictures = std::string(argv[2]) + "/Data/CoffeeSurface/Pictures/Picture_";
        const std::string drinks = argv[3];
        const int pairWidth = 2 * kTile + 3 * kMargin, pairHeight = kTile + kLabel + 2 * kMargin;
        const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
        Sheet sheet{pairWidth * kColumns, pairHeight * rows, {}};
        sheet.rgb.assign(static_cast<size_t>(sheet.width) * sheet.height * 3, 255);
        int withoutDrink = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            const int x = static_cast<int>(i % kColumns) * pairWidth, y = static_cast<int>(i / kColumns) * pairHeight;
            sheet.Fill(x, y, pairWidth, pairHeight, i % 2 ? 236 : 246);
            if (!sheet.Paste(pictures + names[i] + "_Icon.png", x + kMargin, y + kMargin)) {
                throw std::runtime_error("no icon of " + names[i]);
            }
            if (!sheet.Paste(drinks + "/" + names[i] + ".png", x + 2 * kMargin + kTile, y + kMargin)) ++withoutDrink;
            // The label in ASCII: the Cyrillic capital Es reads as a C.
            std::string label = names[i];
            if (label.rfind("\u0421", 0) == 0) label = "C" + label.substr(std::string("\u0421").size()) + " (Es)";
            sheet.Text(std::to_string(i) + " " + label, x + kMargin, y + kMargin + kTile + 2);
        }
        const std::string out = argc > 4 ? argv[4] : "/tmp/brewdock-contact-sheet.png";
        if (!stbi_write_png(out.c_str(), sheet.width, sheet.height, 3, sheet.rgb.data(), sheet.width * 3)) {
            throw std::runtime_error("cannot write " + out);
        }
        std::cout << "wrote " << out << ": " << names.size() << " pictures, " << withoutDrink << " without a drink\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "ContactSheet: " << error.what() << "\n";
        return 1;
    }
}
