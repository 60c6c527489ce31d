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
#include "gameplay/shaders/DistanceField.h"
#include "gameplay/shaders/PaintKernel.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"

namespace GameplayTests {

// One liquid's part of a pour: the finger's uv on each frame, none while it is lifted.
struct PourPart {
    LiquidType liquid = LiquidType::None;
    std::vector<std::optional<Engine::Vector2>> frames;
};
using PourPlan = std::vector<PourPart>;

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

// How a careful player pours each liquid of a picture: one stroke through the points `spacing` brushes apart
// (the finger's step each frame) where the stream lands at least `inset` brushes inside the liquid's own mask
// and `clearance` brushes away from the picture's other liquids; a stream that `slip`s also lands up to that
// many brushes over the mask's edge wherever no other liquid is within `slipClearance` brushes.
struct CarefulPour {
    float spacing = 0.6f;
    float inset = 0.4f;
    float clearance = 0.5f;
    float slip = 0.0f;
    float slipClearance = 2.0f;
    // Frames a short dab is held, so every run of the lane lays paint (a one-frame contact only starts a stroke).
    int shortestRun = 3;
};

class PicturePourRig : public SurfaceRig {
public:
    static constexpr int kSide = 512;
    // Brush radius in uv of each liquid's pour kernel at its brush scale.
    static float BrushRadius(LiquidType liquid) {
        const LiquidInfo* info = Data::Liquid()->GetLiquidInfoByType(liquid).get();
        const float scale = info ? info->BrushScale() : 0.5f;
        return PaintKernel::BrushRadius(
            liquid == LiquidType::Coffee ? PaintLiquidForm::Coffee : PaintLiquidForm::ClampedSpread, scale);
    }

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
    PourPlan Solution(const CarefulPour& how = {}) const {
        PourPlan plan;
        for (const auto& info : *picture.masksInfos) {
            std::vector<uint8_t> others(static_cast<size_t>(kSide) * kSide, 0);
            for (const auto& other : *picture.masksInfos) {
                if (other == info) continue;
                const auto bytes = other->mask->GetRawTextureData();
                for (size_t i = 0; i < others.size(); ++i) others[i] |= bytes[i] > 242;
            }
            const float brush = BrushRadius(info->liquidType) * static_cast<float>(kSide);
            const auto edge = SignedDistances(*info->mask);
            const auto toOthers = DistanceField::SquaredToMarked(others, kSide, kSide);
            std::vector<float> margin(edge.size());
            for (size_t i = 0; i < margin.size(); ++i) {
                // In brushes: the tighter of the two limits decides.
                const float fromOthers = std::sqrt(toOthers[i]) / brush;
                margin[i] = std::min(edge[i] / brush - how.inset, fromOthers - how.clearance);
                if (how.slip > 0.0f) {
                    margin[i] =
                        std::max(margin[i], std::min(edge[i] / brush + how.slip, fromOthers - how.slipClearance));
                }
            }
            plan.push_back(
                {info->liquidType, Walk(how.spacing * BrushRadius(info->liquidType), how.shortestRun, margin)});
        }
        return plan;
    }

    // The whole cup poured with the first liquid, the finger moving `spacing` uv a frame.
    PourPlan Flood(float spacing = 0.03f) const {
        return {{picture.masksInfos->front()->liquidType, Walk(spacing, 1, std::vector<float>(kSide * kSide, 1.0f))}};
    }

    // The plan with every contact moved by (du, dv); contacts that leave the cup become lifted frames.
    static PourPlan Offset(PourPlan plan, float du, float dv) {
        for (PourPart& part : plan) {
            for (auto& uv : part.frames) {
                if (!uv) continue;
                const Engine::Vector2 moved(uv->x + du, uv->y + dv);
                uv = OnTheCup(moved) ? std::optional<Engine::Vector2>(moved) : std::nullopt;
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

private:
    static bool OnTheCup(Engine::Vector2 uv) { return std::hypot(uv.x - 0.5f, uv.y - 0.5f) < 0.48f; }

    // Signed distance in pixels to the mask's edge: positive inside (to the nearest outside pixel), negative
    // outside (to the nearest inside pixel). Inside is a byte above 242, as the coverage counts it.
    static std::vector<float> SignedDistances(const Engine::Texture2D& mask) {
        const auto bytes = mask.GetRawTextureData();
        std::vector<uint8_t> inside(bytes.size()), outside(bytes.size());
        for (size_t i = 0; i < bytes.size(); ++i) {
            inside[i] = bytes[i] > 242;
            outside[i] = !inside[i];
        }
        const auto toOutside = DistanceField::SquaredToMarked(outside, mask.width(), mask.height());
        const auto toInside = DistanceField::SquaredToMarked(inside, mask.width(), mask.height());
        std::vector<float> signedDistance(bytes.size());
        for (size_t i = 0; i < bytes.size(); ++i) {
            signedDistance[i] = inside[i] ? std::sqrt(toOutside[i]) : -std::sqrt(toInside[i]);
        }
        return signedDistance;
    }

    // One continuous careful stroke over the points of a grid `spacing` uv apart where the margin is not
    // negative: from each point on to the nearest unvisited neighbour, preferring to keep its heading (so wide
    // parts fill in rows and thin ones are followed along), the finger lifted only to jump to a part not yet
    // poured.
    static std::vector<std::optional<Engine::Vector2>> Walk(float spacing, int shortestRun,
                                                            const std::vector<float>& margin) {
        std::vector<Engine::Vector2> points;
        for (float v = spacing * 0.5f; v < 1.0f; v += spacing) {
            for (float u = spacing * 0.5f; u < 1.0f; u += spacing) {
                const int x = std::clamp(static_cast<int>(u * kSide), 0, kSide - 1);
                const int y = std::clamp(static_cast<int>(v * kSide), 0, kSide - 1);
                if (OnTheCup(Engine::Vector2(u, v)) && margin[static_cast<size_t>(y) * kSide + x] >= 0.0f) {
                    points.emplace_back(u, v);
                }
            }
        }
        std::vector<std::optional<Engine::Vector2>> frames;
        std::vector<bool> visited(points.size(), false);
        int run = 0;
        auto lift = [&] {
            for (; run > 0 && run < shortestRun; ++run) frames.push_back(frames.back());
            if (run > 0) frames.emplace_back(std::nullopt);
            run = 0;
        };
        int current = -1;
        Engine::Vector2 heading(1.0f, 0.0f);
        for (size_t left = points.size(); left > 0; --left) {
            int next = -1;
            float best = std::numeric_limits<float>::max();
            for (size_t j = 0; current >= 0 && j < points.size(); ++j) {
                if (visited[j]) continue;
                const Engine::Vector2 step = points[j] - points[current];
                const float d = step.magnitude();
                if (d > 1.5f * spacing) continue;
                const float turn = 1.0f - (step.x * heading.x + step.y * heading.y) / d;
                const float cost = d * (1.0f + turn);
                if (cost < best) best = cost, next = static_cast<int>(j);
            }
            if (next < 0) {
                lift();
                // A jump: the nearest part not yet poured (the first point when starting).
                for (size_t j = 0; j < points.size(); ++j) {
                    if (visited[j]) continue;
                    const float d = current < 0 ? 0.0f : (points[j] - points[current]).magnitude();
                    if (next < 0 || d < best) best = d, next = static_cast<int>(j);
                }
                heading = Engine::Vector2(1.0f, 0.0f);
            } else {
                heading = (points[next] - points[current]).normalized();
            }
            visited[next] = true;
            frames.emplace_back(points[next]);
            ++run;
            current = next;
        }
        lift();
        return frames;
    }
};

}  // namespace GameplayTests
