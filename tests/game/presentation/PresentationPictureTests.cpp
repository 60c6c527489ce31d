// Pictures to look at ($BREWDOCK_PNG_DIR, else the temporary folder's "brewdock-presentation"): the game camera's
// view with the order bubble over the front customer's place and the drink's verdict floating on the interface,
// and every effect kind halfway through its life. The floor, wall and counter are plain stand-ins for the café.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/presentation/FloatingMessageService.h"
#include "game/presentation/FloatingMessageTemplate.h"
#include "game/presentation/VfxService.h"
#include "game/presentation/VfxTemplates.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/OrderMessageTemplate.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Draws small scenes into a texture, writes them as PNG files for a person to look at, and counts
// the pixels that differ from the background so that an empty picture fails. The fixture's SetUp
// registers templates and data; each test then calls Cameras, which fills the GameRoots that the
// services and anchors rely on. After that the test places its objects, lets time run with
// Seconds, calls Render and only then reads or writes the picture.
std::filesystem::path PngFolder() {
    const char* chosen = std::getenv("BREWDOCK_PNG_DIR");
    // A variable that is set but empty counts as not set.
    std::filesystem::path folder = chosen && *chosen ? std::filesystem::path(chosen)
                                                     : std::filesystem::temp_directory_path() / "brewdock-presentation";
    std::filesystem::create_directories(folder);
    return folder;
}

// Makes a flat quad with a material of its own, so each slab keeps its colour. The unlit shader
// leaves out lighting, which lets the pixel checks compare against a known colour. The size lies
// in the quad's own plane: turned by 90 degrees about x, its second value runs into the depth.
Ref<GameObject> Slab(const char* name, Vector3 position, Vector3 angles, Vector2 size, Color color) {
    auto object = GameObject::Create(name);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Quad(size.x, size.y));
    auto material = Engine::Object::Create<Engine::Material>(Engine::MeshUnlitKernel::SharedShader());
    material->SetColor("_Color", color);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    object->transform()->SetPositionAndRotation(position, Quaternion::Euler(angles));
    return object;
}

// Counts pixels from x0 and y0 up to but not including x1 and y1. The caller must keep the
// rectangle within the picture, since the bounds go straight into the buffer index.
int PixelsUnlike(const Engine::RenderTexture& picture, Color background, int x0, int y0, int x1, int y1) {
    const auto bytes = picture.colorBuffer();
    const Engine::Color32 bg = background;
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Four bytes per pixel, row after row: in a picture 540 wide, x = 3 and y = 2 begin at
            // (2 * 540 + 3) * 4 = 4332. The fourth byte is not compared.
            const size_t at = (static_cast<size_t>(y) * picture.width() + x) * 4;
            const int d = std::abs(bytes[at] - bg.r) + std::abs(bytes[at + 1] - bg.g) + std::abs(bytes[at + 2] - bg.b);
            // The three channel differences are added up: 20 + 15 + 5 = 40 still passes as
            // background, 41 does not. This keeps slight shifts of colour out of the count.
            if (d > 40) ++count;
        }
    }
    return count;
}

// The game's two cameras over one picture: the scene first, then the interface canvas in front of it.
class PresentationPicture : public ::testing::Test {
protected:
    // The fixture's ContentWorld already exists at this point, as members are built before SetUp.
    // The content root is then pointed at the project's own assets, so the pictures show real
    // templates and data.
    void SetUp() override {
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        Engine::TweenManager::AttachToFrameLoop();
        VfxTemplates::Register();
        FloatingMessageTemplate::Register();
        OrderMessageTemplate::Register();
        Data::Initialize();
        Engine::Screen::SetSize(Width, Height);
    }
    // The screen size is static and outlives the fixture, so it is put back for the tests that
    // follow.
    void TearDown() override { Engine::Screen::SetSize(1080, 1920); }

    // Width and height should match the current Screen size, as both tests arrange, because
    // positions on the screen are later used as pixel positions in the picture.
    void Cameras(int width, int height, Color background) {
        picture = Engine::Object::Create<Engine::RenderTexture>(width, height, 24);
        auto eye = GameObject::Create("GameCamera");
        game = eye->AddComponent<Engine::Camera>();
        game->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        game->SetBackgroundColor(background);
        game->SetFieldOfView(50.0f);
        game->SetTargetTexture(picture);
        // The two masks are complements: this camera draws everything except the UI layer and the
        // other one only that layer, so nothing is drawn twice.
        game->SetCullingMask(~Engine::LayerMask::GetMask({"UI"}));
        GameRoots::SetGameCamera(game);
        auto root = GameObject::Create("GameRoot");
        GameRoots::SetGameRoot(root->transform());

        auto guiEye = GameObject::Create("GuiCamera");
        // Far below the scene, so the interface and the café objects do not share the same space.
        guiEye->transform()->SetPosition(Vector3(0, -500, 0));
        gui = guiEye->AddComponent<Engine::Camera>();
        // Clears depth but keeps the colours already drawn. The scene stays visible, yet none of
        // its surfaces can hide the interface.
        gui->SetClearFlags(Engine::CameraClearFlags::Depth);
        gui->SetCullingMask(Engine::LayerMask::GetMask({"UI"}));
        gui->SetTargetTexture(picture);
        auto canvasObject = GameObject::Create("GuiRoot");
        auto canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(gui);
        auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // At 540 by 960 both sides are half the reference, so the interface is drawn at half size.
        // For the square effect pictures the two ratios differ, and there the match value below
        // matters.
        scaler->SetReferenceResolution(Vector2(1080, 1920));
        scaler->SetMatchWidthOrHeight(0.0f);
        GameRoots::SetGuiRoot(canvasObject->transform());
        // The interface is laid out before anything appears on it.
        Engine::Canvas::ForceUpdateCanvases();
    }
    // The order is fixed: the game camera clears the whole picture to its background colour and
    // would wipe out an interface drawn earlier.
    void Render() const {
        game->Render();
        gui->Render();
    }
    static void Seconds(float seconds) {
        // Rounds to the nearest number of frames, 0.5 s being 25. Plain truncation could lose a
        // frame when the float division lands just below a whole number.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) Engine::FrameLoop::Step(0.02f);
    }

    static constexpr int Width = 540;
    static constexpr int Height = 960;
    // Declared before the picture and the cameras, so it is destroyed after them.
    GameplayTests::ContentWorld content;
    Ref<Engine::RenderTexture> picture;
    Ref<Engine::Camera> game;
    Ref<Engine::Camera> gui;
};

TEST_F(PresentationPicture, TheCafeViewWithTheOrderBubbleAndTheDrinksVerdict) {
    // The wall slab and the camera's background share this colour, so the pixel checks below
    // ignore both and count only what stands in front.
    const Color wall(0.93f, 0.84f, 0.72f, 1.0f);
    Cameras(Width, Height, wall);
    game->transform()->SetPosition(Vector3(0, 2.6f, -6.5f));
    game->transform()->LookAt(Vector3(0, 1.7f, 0));
    Slab("Floor", Vector3(0, 0, 2), Vector3(90, 0, 0), Vector2(12, 12), Color(0.55f, 0.38f, 0.26f, 1.0f));
    Slab("Wall", Vector3(0, 3, 4), Vector3::zero, Vector2(12, 6), wall);
    Slab("CounterFront", Vector3(0, 0.55f, -1.2f), Vector3::zero, Vector2(5, 1.1f), Color(0.42f, 0.27f, 0.18f, 1));
    Slab("CounterTop", Vector3(0, 1.1f, -0.9f), Vector3(90, 0, 0), Vector2(5.2f, 0.7f), Color(0.78f, 0.7f, 0.6f, 1));
    Slab("CustomerSpot", Vector3(0, 0.01f, 1.0f), Vector3(90, 0, 0), Vector2(0.9f, 0.9f), Color(0.7f, 0.5f, 0.35f, 1));
    auto customerAnchor = GameObject::Create("OrderMessageRoot")->transform();
    customerAnchor->SetPosition(Vector3(0, 2.9f, 1.0f));

    Services::SetPlayerData(std::make_shared<PlayerDataService>());
    // ShowMessage takes no star count, so the stars are stored in the player data before the
    // verdict is requested.
    Services::PlayerData()->SetLastGetStars(3);
    FloatingMessageService messages;
    LevelInfo level;
    level.themeType = ThemeType::First;
    messages.ShowMessageOrder(level, customerAnchor);
    auto bubble = messages.ActiveOrderMessage();
    ASSERT_TRUE(bubble);
    // The coffee preview's picture of the order stands in for the rendered cup.
    auto icon = Engine::Resources::Load<Engine::Texture2D>("Data/CoffeeSurface/Pictures/Picture_Heart_Icon");
    ASSERT_TRUE(icon);
    bubble->orderIcon->SetSprite(Engine::Sprite::Create(icon));
    auto verdict = messages.ShowMessage(FloatingMessagesData::Type::CoffeeResult, Vector2(0.5f, 0.8f), Vector2::zero);
    ASSERT_TRUE(verdict);
    // Gives the bubble and the verdict 25 frames to appear before the picture is taken.
    Seconds(0.5f);
    Render();
    ASSERT_TRUE(picture->WritePng((PngFolder() / "cafe_order_and_verdict.png").string()));

    // The anchor's place is projected through the same camera, so the check follows the bubble if
    // the view is changed. The square around it holds 60 * 60 = 3600 pixels, of which more than
    // 1000 must differ.
    const Vector3 onScreen = game->WorldToScreenPoint(customerAnchor->position());
    const int bx = static_cast<int>(onScreen.x), by = static_cast<int>(onScreen.y);
    EXPECT_GT(PixelsUnlike(*picture, wall, bx - 30, by - 30, bx + 30, by + 30), 1000) << "the bubble";
    // The verdict was placed at 0.8 of the height, which is row 768; the strip covers rows 728 to
    // 807 and leaves 60 pixels free on each side.
    EXPECT_GT(PixelsUnlike(*picture, wall, 60, Height * 8 / 10 - 40, Width - 60, Height * 8 / 10 + 40), 400)
        << "the verdict";
}

// One effect, the time after its creation at which the picture is taken, and whether its anchor
// belongs on the canvas or in the scene.
struct EffectCase {
    VfxType type;
    float seconds;
    bool onInterface;
};

class EffectPicture : public PresentationPicture, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectPicture, HalfwayThroughItsLife) {
    const EffectCase c = GetParam();
    const Color background(0.16f, 0.13f, 0.12f, 1.0f);
    // Replaces the size from SetUp and has to come before Cameras, which lays out the canvas.
    Engine::Screen::SetSize(320, 320);
    Cameras(320, 320, background);
    game->transform()->SetPosition(Vector3(0, 1.2f, -4.0f));
    game->transform()->LookAt(Vector3(0, 0.8f, 0));
    auto service = std::make_shared<VfxService>();
    Ref<Engine::Transform> root;
    // An interface effect gets a point without size under the canvas root, which Cameras has
    // registered by now. A scene effect gets a plain anchor near the height the camera looks at,
    // except the cup steam, which starts at zero.
    if (c.onInterface) {
        auto element = GameObject::Create("Anchor");
        element->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2::zero);
        element->transform()->SetParent(GameRoots::GuiRoot(), false);
        root = element->transform();
    } else {
        root = GameObject::Create("Anchor")->transform();
        root->SetPosition(Vector3(0, c.type == VfxType::CupSteamInGame ? 0.0f : 0.7f, 0));
    }
    ASSERT_FALSE(service->CreateVfx(c.type, root, -1.0f, false).empty());
    Seconds(c.seconds);
    Render();
    const std::string name = "vfx_" + Core::EnumName(c.type) + ".png";
    ASSERT_TRUE(picture->WritePng((PngFolder() / name).string()));
    // Only 150 of the 102400 pixels are asked for, as the check is about something being drawn,
    // not about its look.
    EXPECT_GT(PixelsUnlike(*picture, background, 0, 0, 320, 320), 150) << name;
}

// The time is chosen per kind, from 0.3 s for Poof to 2.5 s for the steam. The naming function
// uses the same EnumName as the PNG, so a failed test leads straight to its picture.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, EffectPicture,
    ::testing::Values(EffectCase{VfxType::ConfettiUi, 0.5f, true}, EffectCase{VfxType::CupSteamInGame, 2.5f, false},
                      EffectCase{VfxType::ConfettiKey, 0.6f, false}, EffectCase{VfxType::ShinesKey, 1.0f, false},
                      EffectCase{VfxType::ConfettiNewGallery, 0.6f, true}, EffectCase{VfxType::Poof, 0.3f, false}),
    [](const auto& info) { return Core::EnumName(info.param.type); });

}  // namespace
