// The café upgrade reveal's pictures are drawn from the furniture itself: each picture the upgrade table names
// shows the objects of its types ("ChairTableChair2" is a chair, a table and the other chair) at the level the
// upgrade brings (a name ending "_01" is the second upgrade), side by side on a clear background, whole in the
// frame. BREWDOCK_WRITE_UPGRADE_PICTURES=1 redraws the shipped pictures; otherwise they go to the temporary
// folder's "brewdock-cafe-upgrades" and the test checks that they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/enums/EnumNames.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/cafe/CafeUpgradeTemplates.h"
#include "tests/gameplay/CupRig.h"

namespace {

constexpr int kSide = 256;
const char* const kTypeNames[] = {"BarCounter", "CoffeeMachine", "TableFood", "Pictures", "Shelf1", "Shelf2",
                                  "Decor1",     "Decor2",        "Chair2",    "Chair",    "Table",  "Lamp",
                                  "Rug",        "Flags"};

// The types a picture's name runs together, longest name first at each place.
std::vector<UpgradeCafeType> TypesOf(std::string name) {
    if (const size_t suffix = name.find('_'); suffix != std::string::npos) name.resize(suffix);
    std::vector<UpgradeCafeType> types;
    size_t at = 0;
    while (at < name.size()) {
        std::string best;
        for (const char* candidate : kTypeNames) {
            if (name.compare(at, std::strlen(candidate), candidate) == 0 && std::strlen(candidate) > best.size())
                best = candidate;
        }
        if (best.empty()) return {};
        UpgradeCafeType type = UpgradeCafeType::None;
        EXPECT_TRUE(Core::TryParseEnum(best, type)) << best;
        types.push_back(type);
        at += best.size();
    }
    return types;
}

Engine::Bounds BoundsOf(const Engine::Ref<Engine::GameObject>& object) {
    const auto renderers = object->GetComponentsInChildren<Engine::MeshRenderer>();
    Engine::Bounds all = renderers.front()->bounds();
    for (const auto& renderer : renderers) all.Encapsulate(renderer->bounds());
    return all;
}

// Far above the café, so the camera sees the furniture alone.
const Engine::Vector3 kStage(0.0f, 20000.0f, 0.0f);

// The objects in a row along x on the stage, their bases on its floor; the row's bounds.
Engine::Bounds LayOut(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    float x = 0.0f;
    Engine::Bounds row;
    bool first = true;
    for (const auto& object : objects) {
        const Engine::Bounds own = BoundsOf(object);
        object->transform()->SetPosition(kStage + Engine::Vector3(x - own.min().x, -own.min().y, -own.center.z));
        x += own.size().x * 1.1f;
        const Engine::Bounds placed = BoundsOf(object);
        if (first) row = placed; else row.Encapsulate(placed);
        first = false;
    }
    return row;
}

// A camera in front of the row and a little above it, far enough for the whole row to fit.
Engine::Ref<Engine::RenderTexture> Shoot(const Engine::Bounds& row) {
    auto picture = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 24);
    auto eye = Engine::GameObject::Create("UpgradeCamera");
    auto camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(30.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    camera->SetTargetTexture(picture);
    const float radius = row.extents.magnitude();
    const float distance = radius / std::sin(15.0f * 3.14159265f / 180.0f) * 1.05f;
    const Engine::Vector3 direction = Engine::Vector3(0.0f, 0.35f, -1.0f).normalized();
    eye->transform()->SetPosition(row.center + direction * distance);
    eye->transform()->LookAt(row.center);
    camera->SetFarClipPlane(distance + 2.0f * radius);
    camera->Render();
    Engine::Object::Destroy(eye);
    return picture;
}

TEST(CafeUpgradePictures, EveryRevealPictureShowsItsFurnitureWholeOnAClearBackground) {
    GameplayTests::CupRig rig{true};  // the shipped content, for the furniture's materials
    const std::filesystem::path resources = std::filesystem::path(BREWDOCK_ASSETS_DIR) / "Resources";
    std::ifstream file(resources / "Data/CafeUpgrade/Data_CafeUpgrade.json");
    const auto table = nlohmann::json::parse(file);
    const char* write = std::getenv("BREWDOCK_WRITE_UPGRADE_PICTURES");
    const bool intoAssets = write && std::string(write) == "1";
    const auto folder = GameplayTests::PourPngFolder("brewdock-cafe-upgrades");
    ASSERT_FALSE(table.at("upgradePictures").empty());
    for (const auto& [name, path] : table.at("upgradePictures").items()) {
        SCOPED_TRACE(name);
        const auto types = TypesOf(name);
        ASSERT_FALSE(types.empty()) << "a picture name of no furniture type";
        const int level = name.ends_with("_01") ? 3 : 2;
        std::vector<Engine::Ref<Engine::GameObject>> objects;
        for (const auto type : types) objects.push_back(CafeUpgradeTemplates::BuildObject(type, level));
        const auto picture = Shoot(LayOut(objects));
        for (const auto& object : objects) Engine::Object::Destroy(object);
        rig.Frames(1);  // destroyed at the frame's end, before the next picture

        const auto pixels = picture->colorBuffer();
        int covered = 0, onTheEdge = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool drawn = pixels[(size_t(y) * kSide + x) * 4 + 3] > 127;
                covered += drawn;
                onTheEdge += drawn && (x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1);
            }
        }
        EXPECT_GT(covered, kSide * kSide / 20) << "the furniture hardly shows";
        EXPECT_EQ(onTheEdge, 0) << "the furniture runs out of the frame";
        const auto target = intoAssets ? resources / (path.get<std::string>() + ".png") : folder / (name + ".png");
        ASSERT_TRUE(picture->WritePng(target.string()));
    }
}

}  // namespace
