// The drink's own views look at the drink alone: in the drawing view no piece of the café rises over the counter's
// top, in the observation view none rises between the camera and the drink; pictures of both ($BREWDOCK_PNG_DIR,
// else the temporary folder's "brewdock-cafe") show the painted cup.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "tests/gameplay/CupRig.h"

namespace {

// As the game's camera is set up, on a portrait picture of the window's shape.
Engine::Ref<Engine::Camera> CameraAt(const Engine::Ref<Engine::Transform>& view,
                                     const Engine::Ref<Engine::RenderTexture>& picture) {
    auto eye = Engine::GameObject::Create("GameCamera");
    eye->transform()->SetPositionAndRotation(view->position(), view->rotation());
    auto camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(45.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.2f, 0.2f, 0.22f, 1.0f));
    camera->SetTargetTexture(picture);
    return camera;
}

bool IsPartOf(const Engine::Ref<Engine::Transform>& child, const Engine::Ref<Engine::Transform>& root) {
    for (auto at = child; at; at = at->parent()) {
        if (at == root) return true;
    }
    return false;
}

std::string NameWithRoots(Engine::Ref<Engine::Transform> at) {
    std::string name = at->gameObject()->name();
    for (int i = 0; i < 3 && (at = at->parent()); ++i) name = at->gameObject()->name() + "/" + name;
    return name;
}

struct DrinkView {
    const char* name;
    Engine::Ref<Engine::Transform> (*root)(const GameplayTests::CupRig&);
    bool backdropAllowed;  // café pieces beyond the drink may show
};

const DrinkView kViews[] = {
    {"drawing", [](const GameplayTests::CupRig& rig) { return rig.cup->GameCameraRoot(); }, false},
    {"observation", [](const GameplayTests::CupRig&) { return CafeRoots::ObservationCameraLookRoot(); }, true},
};

TEST(CafeDrinkViews, NothingOfTheCafeRisesIntoTheDrinksViews) {
    GameplayTests::CupRig rig{true};
    rig.PaintPicture();
    for (const auto& drinkView : kViews) {
        SCOPED_TRACE(drinkView.name);
        auto picture = Engine::Object::Create<Engine::RenderTexture>(540, 960, 24);
        auto camera = CameraAt(drinkView.root(rig), picture);
        const float drinkDepth = camera->WorldToViewportPoint(rig.cup->transform()->position()).z;
        constexpr float counterTop = 0.5f;  // the tray stands at 0; the counter's top lies just under it
        auto cafe = Services::Cafe()->ActiveCafe();
        for (const auto& renderer : cafe->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>()) {
            if (IsPartOf(renderer->transform(), rig.tray)) continue;
            const auto bounds = renderer->bounds();
            // A grid through the whole box: a long slab can cross the view with every corner outside it.
            constexpr int steps = 8;
            bool intrudes = false;
            float height = 0;
            for (int i = 0; i <= steps && !intrudes; ++i) {
                for (int j = 0; j <= steps && !intrudes; ++j) {
                    for (int k = 0; k <= steps && !intrudes; ++k) {
                        const Engine::Vector3 at =
                            bounds.min() +
                            Engine::Vector3(bounds.size().x * i, bounds.size().y * j, bounds.size().z * k) / steps;
                        const auto seen = camera->WorldToViewportPoint(at);
                        const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
                        const bool hidden = drinkView.backdropAllowed && seen.z >= drinkDepth;
                        intrudes = inView && !hidden && at.y > counterTop;
                        height = at.y;
                    }
                }
            }
            EXPECT_FALSE(intrudes) << NameWithRoots(renderer->transform()) << " rises into the view at height "
                                   << height;
        }
        camera->Render();
        Engine::Object::Destroy(camera->gameObject());
        ASSERT_TRUE(picture->WritePng(
            (GameplayTests::PourPngFolder("brewdock-cafe") / ("cafe_" + std::string(drinkView.name) + "_view.png"))
                .string()));
    }
}

}  // namespace
