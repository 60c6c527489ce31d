// Draws the shipped latte-art pictures from shapes.txt: per picture the liquid masks and the full mask (8-bit grey
// 512 x 512), a crema height map, a colour icon and the picture asset; the crema surface texture; and a preview
// sheet of every picture in the liquids' colours. Later shapes cover earlier ones, so the masks never overlap.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "ShapeField.h"
#include "ShapeText.h"
#include "gameplay/shaders/DistanceField.h"

namespace {

constexpr int kSize = 512;        // masks: the paint texture's side
constexpr int kHeightSize = 256;  // crema height maps
constexpr int kIconSize = 128;
constexpr int kSurfaceSize = 256;
constexpr const char* kPictureFolder = "Data/CoffeeSurface/Pictures";

// The crema the pictures are poured on, and the brush radius (uv) each liquid's pour kernel paints with at the
// shipped brush scale: a feature must hold a disc of it.
constexpr std::array<float, 3> kCrema = {0.66f, 0.46f, 0.27f};
float BrushRadius(const std::string& liquid) { return liquid == "Coffee" ? 0.03f : 0.0375f; }

struct Shape {
    std::string liquid;  // "None" cuts a gap
    std::string kind;
    std::vector<float> numbers;
};
struct Picture {
    std::string name;
    std::vector<std::string> liquids;  // channel order R, G, B
    bool specular = true;
    std::vector<Shape> shapes;
};
using Image = std::vector<float>;  // kSize x kSize, row 0 = v 0 (the bottom)

std::vector<Picture> Parse(const std::string& path) {
    std::vector<Picture> pictures;
    ShapeText::ForEachStatement(
        path, [&](const std::string& first, std::istringstream& words, const std::string& line) {
            if (first == "picture") {
                Picture picture;
                words >> picture.name;
                for (std::string liquid; words >> liquid;) picture.liquids.push_back(liquid);
                pictures.push_back(picture);
                return;
            }
            if (pictures.empty()) throw std::runtime_error("a shape before the first picture: " + line);
            Shape shape{first, "", {}};
            words >> shape.kind;
            for (float n; words >> n;) shape.numbers.push_back(n);
            auto& liquids = pictures.back().liquids;
            if (first != "None" && std::find(liquids.begin(), liquids.end(), first) == liquids.end()) {
                throw std::runtime_error(pictures.back().name + ": " + first + " is not one of its liquids");
            }
            pictures.back().shapes.push_back(shape);
        });
    return pictures;
}

// Each liquid's coverage 0..1, painted shape after shape: a shape takes its share from everything below it.
std::map<std::string, Image> Layers(const Picture& picture) {
    std::map<std::string, Image> layers;
    for (const auto& liquid : picture.liquids) layers[liquid].assign(static_cast<size_t>(kSize) * kSize, 0.0f);
    for (const Shape& shape : picture.shapes) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const ShapeField::P p{(x + 0.5f) / kSize, (y + 0.5f) / kSize};
                const float d = ShapeField::Distance(shape.kind, shape.numbers, p);
                const float c = std::clamp(0.5f - d * kSize, 0.0f, 1.0f);
                if (c <= 0.0f) continue;
                const size_t i = static_cast<size_t>(y) * kSize + x;
                for (auto& [liquid, layer] : layers) layer[i] *= 1.0f - c;
                if (shape.liquid != "None") layers[shape.liquid][i] += c;
            }
        }
    }
    return layers;
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A grey PNG of an image whose row 0 is the bottom: the file's first row is the top.
void SaveGrey(const std::string& path, const Image& image, int side) {
    std::vector<uint8_t> bytes(static_cast<size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bytes[static_cast<size_t>(side - 1 - y) * side + x] = Byte(image[static_cast<size_t>(y) * side + x]);
    if (!stbi_write_png(path.c_str(), side, side, 1, bytes.data(), side))
        throw std::runtime_error("cannot write " + path);
}

void SaveColour(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Smooth tileable gradient noise of the given period in lattice cells, about -0.5..0.5: no axis-aligned blocks,
// which value noise would emboss into the lit foam.
float Noise(float x, float y, int period, uint32_t seed) {
    auto gradient = [&](int i, int j, float dx, float dy) {
        i = ((i % period) + period) % period;
        j = ((j % period) + period) % period;
        uint32_t h =
            static_cast<uint32_t>(i) * 0x8DA6B343u ^ static_cast<uint32_t>(j) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
        h ^= h >> 13;
        h *= 0x2C1B3C6Du;
        h ^= h >> 15;
        const float angle = static_cast<float>(h & 0xFFFF) / 65536.0f * 6.2831853f;
        return std::cos(angle) * dx + std::sin(angle) * dy;
    };
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fx = x - i, fy = y - j;
    auto fade = [](float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); };
    const float tx = fade(fx), ty = fade(fy);
    const float a = gradient(i, j, fx, fy) + (gradient(i + 1, j, fx - 1.0f, fy) - gradient(i, j, fx, fy)) * tx;
    const float b = gradient(i, j + 1, fx, fy - 1.0f) +
                    (gradient(i + 1, j + 1, fx - 1.0f, fy - 1.0f) - gradient(i, j + 1, fx, fy - 1.0f)) * tx;
    return (a + (b - a) * ty) * 0.7f;
}

// Foam: a few octaves of noise over the unit square, tileable, 0..1 around 0.5.
float Foam(float u, float v, int baseCells, uint32_t seed) {
    float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
    for (int octave = 0, cells = baseCells; octave < 3; ++octave, cells *= 2, amplitude *= 0.5f) {
        sum += amplitude * Noise(u * cells, v * cells, cells, seed + octave);
        weight += amplitude;
    }
    return std::clamp(0.5f + sum / weight, 0.0f, 1.0f);
}

// The full mask blurred by a box of the given radius, twice: the soft swell of the poured foam.
Image Blurred(const Image& image, int radius) {
    Image a = image, b(image.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float s = 0.0f;
                for (int k = -radius; k <= radius; ++k)
                    s += a[static_cast<size_t>(y) * kSize + std::clamp(x + k, 0, kSize - 1)];
                b[static_cast<size_t>(y) * kSize + x] = s / (2 * radius + 1);
            }
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float s = 0.0f;
                for (int k = -radius; k <= radius; ++k)
                    s += b[static_cast<size_t>(std::clamp(y + k, 0, kSize - 1)) * kSize + x];
                a[static_cast<size_t>(y) * kSize + x] = s / (2 * radius + 1);
            }
    }
    return a;
}

// Heights of the poured drink: the picture's foam stands a little proud, with a fine microfoam grain on it.
Image CremaHeights(const Image& full, uint32_t seed) {
    const Image swell = Blurred(full, 5);
    Image heights(static_cast<size_t>(kHeightSize) * kHeightSize);
    const int step = kSize / kHeightSize;
    for (int y = 0; y < kHeightSize; ++y)
        for (int x = 0; x < kHeightSize; ++x) {
            const float u = (x + 0.5f) / kHeightSize, v = (y + 0.5f) / kHeightSize;
            const float raised = swell[static_cast<size_t>(y * step) * kSize + x * step];
            heights[static_cast<size_t>(y) * kHeightSize + x] =
                0.4f + 0.2f * raised + 0.12f * (Foam(u, v, 32, seed) - 0.5f);
        }
    return heights;
}

using Colours = std::map<std::string, std::array<float, 3>>;

Colours LiquidColours(const std::string& resources) {
    std::ifstream in(resources + "/Data/Liquid/Data_Liquid.json");
    if (!in) throw std::runtime_error("cannot read the liquid data under " + resources);
    const auto document = nlohmann::json::parse(in);
    Colours colours;
    for (const auto& [liquid, info] : document.at("liquidsInfos").items()) {
        const auto& c = info.at("resultColor");
        colours[liquid] = {c.at("r").get<float>(), c.at("g").get<float>(), c.at("b").get<float>()};
    }
    return colours;
}

// The picture as poured, in the liquids' colours on the crema, over a square of `side` pixels (rows top first):
// transparent outside the cup's disc.
std::vector<uint8_t> Preview(const std::map<std::string, Image>& layers, const Colours& colours, int side) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    for (int row = 0; row < side; ++row)
        for (int x = 0; x < side; ++x) {
            const float u = (x + 0.5f) / side, v = 1.0f - (row + 0.5f) / side;
            const int mx = std::min(kSize - 1, static_cast<int>(u * kSize)),
                      my = std::min(kSize - 1, static_cast<int>(v * kSize));
            std::array<float, 3> c = kCrema;
            for (const auto& [liquid, layer] : layers) {
                const float a = layer[static_cast<size_t>(my) * kSize + mx];
                const auto found = colours.find(liquid);
                if (found == colours.end()) continue;
                for (int k = 0; k < 3; ++k) c[k] += (found->second[k] - c[k]) * a;
            }
            const float r = 2.0f * std::hypot(u - 0.5f, v - 0.5f);
            const float alpha = std::clamp((1.0f - r) * side * 0.5f + 0.5f, 0.0f, 1.0f);
            uint8_t* p = &rgba[(static_cast<size_t>(row) * side + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = Byte(c[k]);
            p[3] = Byte(alpha);
        }
    return rgba;
}

// The share of a mask's pixels that no brush-sized disc inside the mask reaches: the parts too thin to pour.
float ThinShare(const Image& layer, float brushRadiusUv) {
    std::vector<uint8_t> outside(layer.size()), centres(layer.size());
    int inside = 0;
    for (size_t i = 0; i < layer.size(); ++i) {
        outside[i] = Byte(layer[i]) <= 242;
        inside += !outside[i];
    }
    if (inside == 0) return 0.0f;
    const float r = brushRadiusUv * kSize;
    const auto toOutside = DistanceField::SquaredToMarked(outside, kSize, kSize);
    for (size_t i = 0; i < layer.size(); ++i) centres[i] = toOutside[i] >= r * r;
    const auto toCentre = DistanceField::SquaredToMarked(centres, kSize, kSize);
    int thin = 0;
    for (size_t i = 0; i < layer.size(); ++i) thin += !outside[i] && toCentre[i] > r * r;
    return static_cast<float>(thin) / static_cast<float>(inside);
}

nlohmann::ordered_json PictureAsset(const Picture& picture) {
    const std::string base = std::string(kPictureFolder) + "/Picture_" + picture.name;
    nlohmann::ordered_json asset;
    asset["$type"] = "PictureData";
    asset["fullMask"] = base + "_FullMask";
    asset["masksInfos"] = nlohmann::ordered_json::array();
    for (const auto& liquid : picture.liquids) {
        asset["masksInfos"].push_back({{"mask", base + "_" + liquid}, {"liquidType", liquid}});
    }
    asset["normalMapTexture"] = base + "_Normal";
    asset["isSpecular"] = picture.specular;
    return asset;
}

// The drink surfaces the levels name, each a crema of its own colour: every one light enough that coffee and
// chocolate read on it and dark enough that milk does.
struct Surface {
    const char* name;
    std::array<float, 3> colour;
};
constexpr std::array<Surface, 8> kSurfaces{{{"Brown", kCrema},
                                            {"Light", {0.80f, 0.66f, 0.48f}},
                                            {"Dark", {0.56f, 0.40f, 0.26f}},
                                            {"Pink", {0.86f, 0.58f, 0.60f}},
                                            {"Gold", {0.84f, 0.64f, 0.30f}},
                                            {"Green", {0.56f, 0.66f, 0.36f}},
                                            {"Pancake", {0.86f, 0.66f, 0.40f}},
                                            {"Dark_red", {0.70f, 0.36f, 0.32f}}}};

// A tileable crema of the given colour, mottled a little lighter and darker.
void SaveSurface(const std::string& path, const std::array<float, 3>& colour) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSurfaceSize) * kSurfaceSize * 4);
    for (int y = 0; y < kSurfaceSize; ++y)
        for (int x = 0; x < kSurfaceSize; ++x) {
            const float u = (x + 0.5f) / kSurfaceSize, v = (y + 0.5f) / kSurfaceSize;
            const float mottle = 0.9f + 0.2f * Foam(u, v, 4, 77u);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kSurfaceSize + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = Byte(colour[k] * mottle);
            p[3] = 255;
        }
    SaveColour(path, rgba, kSurfaceSize, kSurfaceSize);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: MaskGenerator <shapes.txt> <Resources dir> [preview sheet png]\n";
        return 2;
    }
    try {
        const std::vector<Picture> pictures = Parse(argv[1]);
        const std::string resources = argv[2];
        const Colours colours = LiquidColours(resources);
        const std::string folder = resources + "/" + kPictureFolder;
        constexpr int kTile = 160;
        const int columns = std::min(12, static_cast<int>(pictures.size()));
        const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
        std::vector<uint8_t> sheet(static_cast<size_t>(kTile) * columns * kTile * rows * 4, 255);
        bool thin = false;
        for (size_t index = 0; index < pictures.size(); ++index) {
            const Picture& picture = pictures[index];
            const auto layers = Layers(picture);
            Image full(static_cast<size_t>(kSize) * kSize, 0.0f);
            const std::string base = folder + "/Picture_" + picture.name;
            for (const auto& [liquid, layer] : layers) {
                for (size_t i = 0; i < full.size(); ++i) full[i] += layer[i];
                SaveGrey(base + "_" + liquid + ".png", layer, kSize);
                const float share = ThinShare(layer, BrushRadius(liquid));
                std::cout << picture.name << " " << liquid << ": " << share * 100.0f << " % thinner than the brush\n";
                thin = thin || share > 0.03f;
            }
            SaveGrey(base + "_FullMask.png", full, kSize);
            SaveGrey(base + "_Normal.png", CremaHeights(full, static_cast<uint32_t>(index) * 17u + 3u), kHeightSize);
            SaveColour(base + "_Icon.png", Preview(layers, colours, kIconSize), kIconSize, kIconSize);
            std::ofstream(base + ".json") << PictureAsset(picture).dump(2) << "\n";
            const auto tile = Preview(layers, colours, kTile);
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) {
                    const uint8_t* from = &tile[(static_cast<size_t>(y) * kTile + x) * 4];
                    const size_t sheetRow = (index / columns) * kTile + y, sheetColumn = (index % columns) * kTile + x;
                    uint8_t* to = &sheet[(sheetRow * kTile * columns + sheetColumn) * 4];
                    for (int k = 0; k < 3; ++k)
                        to[k] = static_cast<uint8_t>((from[k] * from[3] + 255 * (255 - from[3])) / 255);
                    to[3] = 255;
                }
        }
        for (const Surface& surface : kSurfaces) {
            SaveSurface(resources + "/Data/CoffeeSurface/Surface_" + surface.name + ".png", surface.colour);
        }
        // The crema grain alone, for pictures without their own height map.
        SaveGrey(resources + "/Data/CoffeeSurface/Crema_Normal.png",
                 CremaHeights(Image(static_cast<size_t>(kSize) * kSize, 0.0f), 1u), kHeightSize);
        if (argc > 3) SaveColour(argv[3], sheet, kTile * columns, kTile * rows);
        std::cout << "wrote " << pictures.size() << " pictures\n";
        return thin ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "MaskGenerator: " << error.what() << "\n";
        return 1;
    }
}
