// The UA scene hooks: colour backups and overrides, the café camera's layers and the interface switch after the
// game reports initialised.
#include <gtest/gtest.h>

#include "devtools/ua/UaColorHooks.h"
#include "devtools/ua/UaInitializedHooks.h"
#include "devtools/ua/UaService.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/ProjectLayers.h"
#include "game/flow/Services.h"
#include "gameplay/LayerManager.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Color;

// The hooks under test find the service through Services, so it is registered before any hook
// exists. Setters on ua then drive them: a hook answers a change by asking for its override again
// and repainting its material, image, camera or canvas. The colour hooks for objects and graphics
// work at once, while the camera and interface hooks wait for GameManager's OnInitialized, which
// ReportInitialized raises by hand in place of a real start-up.
class UaHooks : public ::testing::Test {
protected:
    UaHooks() {
        RegisterProjectLayers();
        Services::SetUa(ua);
    }
    // GameManager keeps static state, which would otherwise pass into the next test.
    ~UaHooks() override { GameManager::ResetForTests(); }

    void ReportInitialized() { GameManager::OnInitialized.Raise(*GameManager::Instance()); }

    GameplayTests::ContentWorld content;
    std::shared_ptr<UaService> ua = std::make_shared<UaService>();
};

// Culling masks hold one bit per layer: layer 3 gives 8.
int Bit(int layer) { return 1 << layer; }

TEST_F(UaHooks, ADestroyedCafeColourHookRestoresColourAndTexture) {
    const Color own(0.5f, 0.25f, 0.125f, 1.0f);
    auto texture = Engine::Object::Create<Engine::Texture2D>(2, 2);
    auto wall = Engine::GameObject::Create("Wall");
    // Inactive while it is set up, so the hook wakes with its material, its type and the override
    // already there.
    wall->SetActive(false);
    auto renderer = wall->AddComponent<Engine::MeshRenderer>();
    renderer->SetMaterial(Engine::Object::Create<Engine::Material>());
    renderer->material()->SetColor(UaCafeObjectColor::ColorProperty, own);
    renderer->material()->SetTexture(UaCafeObjectColor::TextureProperty, texture);
    wall->AddComponent<UaCafeObjectColor>()->cafeObjectType = CafeObjectType::Wall;
    ua->SetColorOverride(UaService::ColorOverride::Wall, Color(0, 1, 0, 1));
    ua->SetColorOverrideEnabled(UaService::ColorOverride::Wall, true);
    wall->SetActive(true);  // wakes with the override already on

    // Kept in a local so the same material can be checked after the hook is gone.
    auto material = renderer->material();
    EXPECT_EQ(material->GetColor(UaCafeObjectColor::ColorProperty), Color(0, 1, 0, 1));
    // The override takes the texture off as well, leaving the plain colour.
    EXPECT_FALSE(material->GetTexture(UaCafeObjectColor::TextureProperty));
    ua->SetColorOverrideEnabled(UaService::ColorOverride::Floor, true);  // another type's switch keeps it painted
    EXPECT_EQ(material->GetColor(UaCafeObjectColor::ColorProperty), Color(0, 1, 0, 1));

    Engine::Object::Destroy(wall->GetComponent<UaCafeObjectColor>());
    // Destroy takes effect during the frame, so the restored values can be read only after a step.
    Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(material->GetColor(UaCafeObjectColor::ColorProperty), own);
    EXPECT_EQ(material->GetTexture(UaCafeObjectColor::TextureProperty), texture);
    ua->SetColorOverride(UaService::ColorOverride::Wall, Color(1, 0, 0, 1));  // a destroyed hook hears nothing
    EXPECT_EQ(material->GetColor(UaCafeObjectColor::ColorProperty), own);
}

TEST_F(UaHooks, TheGraphicHookFollowsItsSwitch) {
    auto image = Engine::GameObject::Create("Logo")->AddComponent<Engine::UI::Image>();
    image->SetColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Added after the colour is set, so the backup holds that colour, alpha included.
    image->gameObject()->AddComponent<UaGraphicColor>();
    // The alpha of 0.2 is not used: the image turns fully opaque, and its own 0.4 returns when the
    // switch goes off.
    ua->SetColorOverride(UaService::ColorOverride::Graphic, Color(1, 0, 1, 0.2f));
    ua->SetColorOverrideEnabled(UaService::ColorOverride::Graphic, true);
    EXPECT_EQ(image->color(), Color(1, 0, 1, 1));
    ua->SetColorOverrideEnabled(UaService::ColorOverride::Graphic, false);
    EXPECT_EQ(image->color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(UaHooks, TheCameraShowsOnlyTheResultAtFirstAndTheCharactersFromTheNextUpdate) {
    auto camera = Engine::GameObject::Create("GameCamera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(Color(0.9f, 0.8f, 0.7f, 1.0f));
    // -1 has every bit set, so the camera starts out drawing all layers.
    camera->SetCullingMask(-1);
    camera->gameObject()->AddComponent<UaCameraBackgroundColor>();
    ua->SetColorOverride(UaService::ColorOverride::CafeBackground, Color(0, 0, 1, 1));
    ua->SetColorOverrideEnabled(UaService::ColorOverride::CafeBackground, true);
    EXPECT_EQ(camera->cullingMask(), -1);  // nothing before the game reports initialised

    ReportInitialized();
    const int result = Bit(LayerManager::ResultLayer());
    const int character = Bit(LayerManager::CharacterLayer());
    EXPECT_EQ(camera->backgroundColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(camera->cullingMask(), result);

    // This is already the default value. The call matters for the update it raises, which adds the
    // character layer to the mask.
    ua->SetShowCafeObjects(true);
    EXPECT_EQ(camera->cullingMask(), result | character);
    ua->SetShowCharacterOnBackground(false);
    EXPECT_EQ(camera->cullingMask(), result);
    // The colour and the mask are restored separately. The mask goes back to all layers, less the
    // character bit, since characters are still switched off: for layer 3 that is -1 & ~8 = -9.
    ua->SetColorOverrideEnabled(UaService::ColorOverride::CafeBackground, false);
    EXPECT_EQ(camera->backgroundColor(), Color(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(camera->cullingMask(), -1 & ~character);
}

TEST_F(UaHooks, AStoredInterfaceSwitchOfZeroHidesTheCanvasOnceTheGameIsInitialized) {
    Engine::PlayerPrefs::SetInt(UaService::IsGuiEnabledKey, 0);
    auto root = Engine::GameObject::Create("GuiRoot");
    auto canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<UaGuiRootSwitch>()->guiRoot = canvas;
    // The stored 0 has no effect until the report, so the canvas is visible during start-up.
    EXPECT_TRUE(canvas->enabled());
    ReportInitialized();
    EXPECT_FALSE(canvas->enabled());
    // After the report the hook also follows later changes of the switch.
    ua->SetGuiEnabled(true);
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(UaHooks, AHookDisabledAtTheEndOfStartUpStaysPassive) {
    auto root = Engine::GameObject::Create("GuiRoot");
    auto canvas = root->AddComponent<Engine::Canvas>();
    auto hook = root->AddComponent<UaGuiRootSwitch>();
    hook->guiRoot = canvas;
    // Disabled before the report, the hook ignores both the report and the change that follows, so
    // the canvas stays visible.
    hook->SetEnabled(false);
    ReportInitialized();
    ua->SetGuiEnabled(false);
    EXPECT_TRUE(canvas->enabled());
}

}  // namespace
