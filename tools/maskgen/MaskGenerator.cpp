// Draws the latte-art picture masks (8-bit grey 512x512 PNGs) from shapes.txt, plus a contact sheet of them all.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {
constexpr int kSize = 512;
struct Shape {
    std::string liquid, kind;
    float cx, cy, size;
};
struct Picture {
    std::string name;
    std::vector<Shape> shapes;
};

float Disc(float x, float y, float r) { return std::sqrt(x * x + y * y) - r; }
// Signed distance to a heart, point up-side at the top; x, y in shape units (size 1).
float Heart(float x, float y) {
    x = std::fabs(x);
    y = -y + 0.5f;
    if (y + x > 1.0f) return std::sqrt((x - 0.25f) * (x - 0.25f) + (y - 0.75f) * (y - 0.75f)) - 0.3536f;
    float a = x * x + (y - 1.0f) * (y - 1.0f);
    float m = 0.5f * std::max(x + y, 0.0f);
    float b = (x - m) * (x - m) + (y - m) * (y - m);
    return std::sqrt(std::min(a, b)) * (x - y > 0 ? 1.0f : -1.0f);
}
float Tulip(float x, float y) {
    float cup = std::max(Disc(x, y - 0.1f, 0.5f), y - 0.3f);
    float petals = std::min(Disc(x - 0.25f, y + 0.3f, 0.25f), Disc(x + 0.25f, y + 0.3f, 0.25f));
    float stem = std::max(std::fabs(x) - 0.06f, std::fabs(y - 0.55f) - 0.35f);
    return std::min({cup, petals, stem});
}
float Rosetta(float x, float y) {
    float d = std::max(std::fabs(x) - 0.05f, std::fabs(y) - 0.95f);
    for (int i = 0; i < 6; ++i) {
        float ly = -0.7f + i * 0.28f, w = 0.25f + i * 0.08f;
        d = std::min(d,
                     std::max(std::fabs(std::sqrt(x * x / (w * w) + (y - ly) * (y - ly) / 0.01f) - 1.0f) * 0.1f - 0.02f,
                              -(y - ly + 0.05f)));
    }
    return d;
}
float Ring(float x, float y) { return std::fabs(Disc(x, y, 0.9f)) - 0.08f; }
float LetterS(float x, float y) {
    float top = std::fabs(Disc(x, y + 0.45f, 0.45f)) - 0.12f;
    top = std::max(top, std::min(x, y + 0.45f));  // open on the lower right
    float bottom = std::fabs(Disc(x, y - 0.45f, 0.45f)) - 0.12f;
    bottom = std::max(bottom, std::min(-x, 0.45f - y));  // open on the upper left
    return std::min(top, bottom);
}
float Distance(const Shape& s, float px, float py) {
    float x = (px - s.cx) / s.size, y = (py - s.cy) / s.size;
    float d = 1.0f;
    if (s.kind == "heart")
        d = Heart(x, y);
    else if (s.kind == "tulip")
        d = Tulip(x, y);
    else if (s.kind == "rosetta")
        d = Rosetta(x, y);
    else if (s.kind == "ring")
        d = Ring(x, y);
    else if (s.kind == "disc")
        d = Disc(x, y, 1.0f);
    else if (s.kind == "letter-S")
        d = LetterS(x, y);
    else
        throw std::runtime_error("unknown shape " + s.kind);
    return d * s.size;
}
// Anti-aliased coverage from a distance in 0..1 image units.
unsigned char Coverage(float d) {
    float px = d * kSize;
    return static_cast<unsigned char>(std::clamp(0.5f - px, 0.0f, 1.0f) * 255.0f + 0.5f);
}
void Save(const std::string& path, const std::vector<unsigned char>& pixels, int w, int h) {
    if (!stbi_write_png(path.c_str(), w, h, 1, pixels.data(), w)) throw std::runtime_error("cannot write " + path);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: MaskGenerator <shapes.txt> <output Pictures dir> [contact sheet png]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<Picture> pictures;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "picture") {
            pictures.push_back({});
            words >> pictures.back().name;
            continue;
        }
        Shape s;
        s.liquid = first;
        words >> s.kind >> s.cx >> s.cy >> s.size;
        pictures.back().shapes.push_back(s);
    }
    std::string out = argv[2];
    std::vector<unsigned char> sheet(kSize / 2 * 6 * kSize / 2 * 4, 0);
    const int sheetW = kSize / 2 * 6, sheetH = kSize / 2 * 4;
    for (size_t p = 0; p < pictures.size(); ++p) {
        const auto& pic = pictures[p];
        std::map<std::string, std::vector<unsigned char>> masks;
        std::vector<unsigned char> full(kSize * kSize, 0);
        for (const auto& s : pic.shapes) {
            auto& m = masks[s.liquid];
            m.resize(kSize * kSize, 0);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    unsigned char c = Coverage(Distance(s, (x + 0.5f) / kSize, (y + 0.5f) / kSize));
                    m[y * kSize + x] = std::max(m[y * kSize + x], c);
                    full[y * kSize + x] = std::max(full[y * kSize + x], c);
                }
        }
        std::string base = out + "/Picture_" + pic.name;
        Save(base + "_FullMask.png", full, kSize, kSize);
        std::vector<unsigned char> normal(kSize / 8 * kSize / 8, 128);
        Save(base + "_Normal.png", normal, kSize / 8, kSize / 8);
        std::vector<unsigned char> icon(128 * 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) icon[y * 128 + x] = full[(y * 4) * kSize + x * 4];
        Save(base + "_Icon.png", icon, 128, 128);
        // Contact sheet row p: full mask then each liquid mask, half size.
        int column = 0;
        auto blit = [&](const std::vector<unsigned char>& img) {
            if (column >= 4 || p >= 6) return;
            for (int y = 0; y < kSize / 2; ++y)
                for (int x = 0; x < kSize / 2; ++x)
                    sheet[(column * kSize / 2 + y) * sheetW + p * kSize / 2 + x] = img[(y * 2) * kSize + x * 2];
            ++column;
        };
        blit(full);
        for (const auto& [liquid, m] : masks) {
            Save(base + "_" + liquid + ".png", m, kSize, kSize);
            blit(m);
        }
    }
    // The plain surface texture the pack's single surface uses; the liquid colours are applied by the material.
    Save(out + "/../Surface_Brown.png", std::vector<unsigned char>(64 * 64, 96), 64, 64);
    if (argc > 3) Save(argv[3], sheet, sheetW, sheetH);
    std::cout << "wrote " << pictures.size() << " pictures\n";
    return 0;
}
