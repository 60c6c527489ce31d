// Screenshots: the template camera under its anchor renders the given layers once on the given colour into a new
// 512 x 512 texture and goes away, leaving no render target active.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/RenderTexture.h"
#include "game/flow/Paths.h"
#include "game/presentation/ScreenShotService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector3;

// A coloured square facing the camera 10 units ahead of the origin, on a layer.
void Square(Color color, int layer, float x) {
    auto object = Engine::GameObject::Create("Square");
    object->SetLayer(layer);
    object->transform()->SetPosition(Vector3(x, 0.0f, 10.0f));
    // The two squares of the first test stand 4 units apart, at x = -2 and x = 2, and are 3 wide,
    // so they cannot overlap and a strip of background stays between them.
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Quad(3.0f, 3.0f));
    auto material = Engine::Object::Create<Engine::Material>(Engine::MeshUnlitKernel::SharedShader());
    material->SetColor("_Color", color);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
}

Color32 Pixel(const Engine::Ref<Engine::Texture2D>& texture, int x, int y) { return texture->GetPixel(x, y); }

TEST(ScreenShotService, RendersTheAskedLayersOnceOnTheBackgroundIntoA512Texture) {
    GameplayTests::ContentWorld content;
    // TakeScreenShot looks the camera template up when it is called and throws if there is none,
    // so registering comes first.
    ScreenShotService::RegisterTemplate();
    Square(Color(1.0f, 0.0f, 0.0f, 1.0f), 9, -2.0f);
    Square(Color(0.0f, 0.0f, 1.0f, 1.0f), 10, 2.0f);
    auto anchor = Engine::GameObject::Create("Anchor")->transform();
    const int camerasBefore = Engine::Camera::allCamerasCount();

    // The mask has a single bit set, so only layer 9 with the red square is drawn. The blue square
    // on layer 10 stands in view but must not show.
    auto picture = ScreenShotService::TakeScreenShot(anchor, 1 << 9, Color(0.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), ScreenShotService::TextureSide);
    EXPECT_EQ(picture->height(), ScreenShotService::TextureSide);
    EXPECT_EQ(picture->format(), Engine::TextureFormat::RGB24);
    EXPECT_EQ(picture->mipmapCount(), 1);
    // Both pixels lie on the middle row, 96 columns either side of the centre column: 160 falls on
    // the red square and 352 where the blue one would be. Reading the green background at 352
    // shows that the layer was left out.
    const Color32 left = Pixel(picture, 256 - 96, 256);
    const Color32 right = Pixel(picture, 256 + 96, 256);
    EXPECT_EQ((std::array<int, 3>{left.r, left.g, left.b}), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ((std::array<int, 3>{right.r, right.g, right.b}), (std::array<int, 3>{0, 255, 0}));  // other layer
    // No frame is stepped between the call and these checks, so the camera has to be gone when
    // TakeScreenShot returns, not at the end of a later frame.
    EXPECT_EQ(anchor->childCount(), 0);
    EXPECT_EQ(Engine::Camera::allCamerasCount(), camerasBefore);
    EXPECT_FALSE(Engine::RenderTexture::active());
}

TEST(ScreenShotService, WithoutAColourTheTemplatesBackgroundShowsAndWithoutTheTemplateItFailsNamingIt) {
    GameplayTests::ContentWorld content;
    auto anchor = Engine::GameObject::Create("Anchor")->transform();
    // The template is not registered yet in this test, and the check relies on the registration of
    // other tests not carrying over.
    try {
        ScreenShotService::TakeScreenShot(anchor, -1);
        ADD_FAILURE() << "a screenshot without its camera template";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "No template at \"" + std::string(Paths::ScreenShot::ScreenShotCamera) + "\".");
    }
    ScreenShotService::RegisterTemplate();
    // Nothing stands in this world, so even with every layer asked for (-1) the corner shows the
    // plain background. The sum is 0 only when red, green and blue are all 0, which makes the
    // template's own colour black.
    const Color32 corner = Pixel(ScreenShotService::TakeScreenShot(anchor, -1), 0, 0);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
}

}  // namespace
