// A shipped picture poured as a player pours it: the cup's surface tuned by the remote defaults the start-up
// applies, the finger's contact handed over by raycasts onto the surface mesh, one liquid after another; with
// the finger paths the pour tests play (a careful solution computed from the masks, a flood, an offset) and
// a camera that renders the drink for contact sheets.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/LayerManager.h"
#include "gameplay/LiquidData.h"
#include "gameplay/PourSolution.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"

namespace GameplayTests {

// The careful pour and its plan are the game's own.
using ::CarefulPour;
using ::PourPart;
using ::PourPlan;

// The folder pictures of the pour tests go to: $BREWDOCK_PNG_DIR, else the temporary folder's name.
inline std::filesystem::path PourPngFolder(const std::string& name) {
    const char* chosen = std::getenv("BREWDOCK_PNG_DIR");
    std::filesystem::path folder =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

// The drink of a surface seen from above by an orthographic camera, into a side x side texture.
inline Engine::Ref<Engine::RenderTexture> RenderDrink(const CoffeeSurfaceController& controller, int side) {
    auto cameraObject = Engine::GameObject::Create("DrinkCamera");
    const Engine::Vector3 centre = controller.CoffeeSurfaceMesh()->transform()->position();
    cameraObject->transform()->SetPositionAndRotation(centre + Engine::Vector3(0.0f, 10.0f, 0.0f),
                                                      Engine::Quaternion::Euler(Engine::Vector3(90.0f, 0.0f, 0.0f)));
    auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(Data::CoffeeSurface()->SurfaceRadius() * 1.05f);
    camera->SetCullingMask(1 << LayerManager::ResultLayer());
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.93f, 0.91f, 0.88f, 1.0f));
    auto target = Engine::Object::Create<Engine::RenderTexture>(side, side, 24);
    camera->SetTargetTexture(target);
    camera->Render();
    Engine::Object::DestroyImmediate(cameraObject);
    return target;
}

// Square tiles laid out `columns` across, left to right and top to bottom, written as one PNG.
class ContactSheet {
public:
    ContactSheet(int columns, int side) : columns(columns), side(side) {}

    void Add(const Engine::RenderTexture& tile) {
        const auto bytes = tile.colorBuffer();
        tiles.emplace_back(bytes.begin(), bytes.end());
    }

    bool Write(const std::filesystem::path& file) const {
        const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
        const int width = columns * side;
        const int height = std::max(rows, 1) * side;
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        for (size_t t = 0; t < tiles.size(); ++t) {
            const int column = static_cast<int>(t) % columns;
            // Texture rows count from the bottom: the first tile row is the highest.
            const int bottom = (rows - 1 - static_cast<int>(t) / columns) * side;
            for (int y = 0; y < side; ++y) {
                std::memcpy(&pixels[(static_cast<size_t>(bottom + y) * width + column * side) * 4],
                            &tiles[t][static_cast<size_t>(y) * side * 4], static_cast<size_t>(side) * 4);
            }
        }
        auto sheet = Engine::Object::Create<Engine::Texture2D>(width, height);
        sheet->LoadRawTextureData(pixels);
        const bool written = sheet->WritePng(file.string());
        Engine::Object::DestroyImmediate(sheet);
        return written;
    }

private:
    int columns;
    int side;
    std::vector<std::vector<uint8_t>> tiles;
};

class PicturePourRig : public SurfaceRig {
public:
    static constexpr int kSide = 512;
    // Brush radius in uv of each liquid's pour kernel at its brush scale.
    static float BrushRadius(LiquidType liquid) { return PourSolution::BrushRadius(liquid); }

    explicit PicturePourRig(SurfacePictureType type) : SurfaceRig(true), pictureType(type) {
        coffee->SetCurrentToolType(CoffeeToolType::Liquid);
        picture = Data::CoffeeSurface()->GetPictureInfo(type);
        coffee->SetCurrentLiquidType(picture.masksInfos->front()->liquidType);
        controller->SetMask(picture);
        controller->SetSurfaceTheme(*Data::CoffeeSurface()->GetSurfaceByType(CoffeeSurfaceType::Brown));
        State(GameStateType::CoffeeDraw);
    }

    std::string Name() const { return std::string(Core::EnumName(pictureType)); }

    // One frame with the finger at uv, or lifted: the ray from above the surface point down onto the result layer.
    void PourAt(std::optional<Engine::Vector2> uv) {
        if (uv) {
            const Engine::Vector3 target = controller->CalcPositionFromSurfaceUV(*uv);
            Engine::RaycastHit hit;
            if (Engine::Physics::Raycast(target + Engine::Vector3(0.0f, 5.0f, 0.0f), Engine::Vector3::down, hit, 20.0f,
                                         1 << LayerManager::ResultLayer())) {
                controller->UpdateControlPosition(hit);
            }
        }
        Frame();
    }

    // Each part with its liquid selected first, as the liquid buttons do; before each part `beforePart` runs.
    template <class BeforePart>
    void Pour(const PourPlan& plan, BeforePart&& beforePart) {
        for (const PourPart& part : plan) {
            coffee->SetCurrentLiquidType(part.liquid);
            Frame();
            beforePart(part);
            for (const auto& uv : part.frames) PourAt(uv);
            Frame();
        }
    }
    void Pour(const PourPlan& plan) {
        Pour(plan, [](const PourPart&) {});
    }

    void Wait(float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0f)); ++frame) Frame();
    }

    // The solution: every liquid in the picture's order, each poured carefully inside its own mask.
    PourPlan Solution(const CarefulPour& how = {}) const { return PourSolution::Solution(picture, how); }

    // The whole cup poured with the first liquid, the finger moving `spacing` uv a frame.
    PourPlan Flood(float spacing = 0.03f) const {
        return {{picture.masksInfos->front()->liquidType,
                 PourSolution::Walk(spacing, 1, std::vector<float>(kSide * kSide, 1.0f), kSide)}};
    }

    // The plan with every contact moved by (du, dv); contacts that leave the cup become lifted frames.
    static PourPlan Offset(PourPlan plan, float du, float dv) {
        for (PourPart& part : plan) {
            for (auto& uv : part.frames) {
                if (!uv) continue;
                const Engine::Vector2 moved(uv->x + du, uv->y + dv);
                uv = PourSolution::OnTheCup(moved) ? std::optional<Engine::Vector2>(moved) : std::nullopt;
            }
        }
        return plan;
    }

    Engine::Ref<Engine::RenderTexture> Render(int side) const { return RenderDrink(*controller, side); }

    // Where the score goes, counted on the newest paint as the coverage pass counts it (a channel of at least a
    // half is painted): per liquid its mask and its paint inside and outside it, and the spill's share of the
    // penalty's reference area (the pixels outside the full mask).
    std::string Breakdown() const {
        auto shown = controller->ResultMaterialProperty()->GetTexture("_Texture").As<Engine::RenderTexture>();
        if (!shown) return "no paint";
        const auto paint = shown->colorBuffer();
        const auto full = picture.fullMask->GetRawTextureData();
        int reference = 0;
        for (uint8_t b : full) reference += b <= 242;
        std::string text;
        int spill = 0;
        for (size_t channel = 0; channel < picture.masksInfos->size(); ++channel) {
            const auto& info = (*picture.masksInfos)[channel];
            const auto mask = info->mask->GetRawTextureData();
            int inside = 0, in = 0, out = 0, outFar = 0;
            for (size_t i = 0; i < mask.size(); ++i) {
                const bool painted = paint[i * 4 + channel] >= 128;
                inside += mask[i] > 242;
                in += painted && mask[i] > 242;
                out += painted && mask[i] <= 242;
                outFar += painted && full[i] <= 242;
            }
            spill += out;
            text += std::string(Core::EnumName(info->liquidType)) + ": " + std::to_string(in) + " of " +
                    std::to_string(inside) + " painted, " + std::to_string(out) + " outside its mask (" +
                    std::to_string(outFar) + " outside the picture); ";
        }
        return text + "spill " + std::to_string(static_cast<float>(spill) / static_cast<float>(reference)) +
               " of the reference area";
    }

    // A map of the coverage as the score counts it, for finding what a path misses: grey where a mask's pixel
    // is painted with its liquid, red where it is not, blue where a liquid lies outside its mask.
    bool WriteCoverage(const std::filesystem::path& file) const {
        auto shown = controller->ResultMaterialProperty()->GetTexture("_Texture").As<Engine::RenderTexture>();
        if (!shown) return false;
        const auto paint = shown->colorBuffer();
        std::vector<Engine::Color32> colours(static_cast<size_t>(kSide) * kSide, Engine::Color32(0, 0, 0, 255));
        for (size_t channel = 0; channel < picture.masksInfos->size(); ++channel) {
            const auto mask = (*picture.masksInfos)[channel]->mask->GetRawTextureData();
            for (size_t i = 0; i < colours.size(); ++i) {
                const bool painted = paint[i * 4 + channel] >= 128;
                if (mask[i] > 242) {
                    colours[i] = painted ? Engine::Color32(160, 160, 160, 255) : Engine::Color32(255, 40, 40, 255);
                } else if (painted) {
                    colours[i] = Engine::Color32(60, 90, 255, 255);
                }
            }
        }
        auto map = Engine::Object::Create<Engine::Texture2D>(kSide, kSide);
        map->SetPixels32(colours);
        const bool written = map->WritePng(file.string());
        Engine::Object::DestroyImmediate(map);
        return written;
    }

    SurfacePictureType pictureType;
    CoffeeSurfaceData::PictureInfo picture;
};

}  // namespace GameplayTests
