// The gameplay core on shipped content: a finger path poured through the real surface, template, kernels and
// picture, with the contact coming from raycasts against the surface mesh as the pitcher's stream hands it over.
// Both drinks are rendered by the camera through the display kernel and written as PNGs to look at
// ($BREWDOCK_PNG_DIR, else the temporary folder's "brewdock-first-pour").
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "gameplay/LayerManager.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"
#include "tests/gameplay/PicturePourRig.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using GameplayTests::SurfaceRig;

// The drawing of the shipped Heart with the milk selected and the cup's own look, tuned as the game starts.
struct PourRig : SurfaceRig {
    PourRig() : SurfaceRig(true) {
        coffee->SetCurrentToolType(CoffeeToolType::Liquid);
        coffee->SetCurrentLiquidType(LiquidType::Milk);
        picture = Data::CoffeeSurface()->GetPictureInfo(SurfacePictureType::Heart);
        controller->SetMask(picture);
        controller->SetSurfaceTheme(*Data::CoffeeSurface()->GetSurfaceByType(CoffeeSurfaceType::Brown));
        State(GameStateType::CoffeeDraw);
        mask = picture.masksInfos->front()->mask;
    }

    bool Inside(Vector2 uv) const {
        const auto bytes = mask->GetRawTextureData();
        const int x = std::clamp(static_cast<int>(uv.x * 512.0f), 0, 511);
        const int y = std::clamp(static_cast<int>(uv.y * 512.0f), 0, 511);
        return bytes[static_cast<size_t>(y) * 512 + x] > 242;
    }

    // One frame with the finger at uv: the ray from above the surface point down onto the result layer.
    void PourAt(Vector2 uv) {
        const Vector3 target = controller->CalcPositionFromSurfaceUV(uv);
        Engine::RaycastHit hit;
        const bool hitSurface = Engine::Physics::Raycast(target + Vector3(0.0f, 5.0f, 0.0f), Vector3::down, hit, 20.0f,
                                                         1 << LayerManager::ResultLayer());
        ASSERT_TRUE(hitSurface) << uv.x << ", " << uv.y;
        controller->UpdateControlPosition(hit);
        Frame();
    }

    // Lanes across the mask, bottom to top, pouring only over the mask and lifting the finger between its parts.
    void PourAlongTheMask(float laneSpacing, float step) {
        for (float v = laneSpacing * 0.5f; v < 1.0f; v += laneSpacing) {
            bool pouring = false;
            for (float u = 0.0f; u <= 1.0f; u += step) {
                // Stay a little inside the edge, where a careful player's stream lands.
                const bool inside =
                    Inside(Vector2(u - step, v)) && Inside(Vector2(u, v)) && Inside(Vector2(u + step, v));
                if (inside) {
                    PourAt(Vector2(u, v));
                    pouring = true;
                } else if (pouring) {
                    Frame();
                    pouring = false;
                }
            }
            if (pouring) Frame();
        }
    }

    void WriteDrink(const std::string& name) {
        const auto file = GameplayTests::PourPngFolder("brewdock-first-pour") / (name + ".png");
        EXPECT_TRUE(GameplayTests::RenderDrink(*controller, 512)->WritePng(file.string()));
    }

    CoffeeSurfaceData::PictureInfo picture;
    Engine::Ref<Engine::Texture2D> mask;
};

TEST(FirstPour, APathAlongTheHeartScoresHigh) {
    PourRig rig;
    // The player sees where the milk goes: the mask shown before the pour.
    Services::Ua()->SetShouldShowMask(true);
    Services::Ua()->SetCustomMaskShowEnabled(true);
    // A developer switch starts the level's drawing over: the heart again.
    rig.controller->SetMask(rig.picture);
    rig.Frame();
    rig.WriteDrink("heart-mask-shown");
    rig.PourAlongTheMask(0.03f, 0.015f);
    EXPECT_GT(rig.controller->AccumulatedProgress(), Data::CoffeeSurface()->EnoughProgress());
    rig.WriteDrink("heart-along-the-mask");
    const float score = rig.controller->GetFinalProgress();
    EXPECT_GT(score, 0.8f);
    RecordProperty("score", std::to_string(score));
}

TEST(FirstPour, AScribbleBesideTheHeartScoresLow) {
    PourRig rig;
    // Zig-zags over the cup's lower right, where the heart is not.
    for (int pass = 0; pass < 6; ++pass) {
        for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
            const float u = 0.62f + 0.2f * t;
            const float v = 0.18f + 0.12f * (pass % 2 == 0 ? t : 1.0f - t) + 0.02f * static_cast<float>(pass);
            rig.PourAt(Vector2(u, v));
        }
    }
    rig.Frame();
    rig.WriteDrink("heart-scribble");
    const float score = rig.controller->GetFinalProgress();
    EXPECT_LT(score, 0.3f);
    RecordProperty("score", std::to_string(score));
}

}  // namespace
