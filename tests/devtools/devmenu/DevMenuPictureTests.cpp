// A picture of the older developer menu open over the colour-scheme example scene, to look at: the shipped
// schemes recolour the scene's line and badge through their markers.
#include <gtest/gtest.h>

#include <vector>

#include "devtools/devmenu/ColorSchemeStorage.h"
#include "devtools/devmenu/ColorSchemeTargetMarker.h"
#include "devtools/devmenu/ColorSchemeTestMain.h"
#include "devtools/devmenu/UIColorSchemesWidget.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "tests/devtools/devmenu/DevMenuRig.h"
#include "tests/ui/UiTestSupport.h"

using namespace DevMenuTests;

namespace {

using DevMenuPicture = DevMenuRig;

// Puts a marker on the target's own object and returns the target, so a component can be created
// and marked in one expression. The id has to match the target id of a stored scheme for the
// scheme to find it.
template <class T>
Engine::Ref<T> Marked(Engine::Ref<T> target, int id) {
    auto marker = target->gameObject()->template AddComponent<ColorSchemeTargetMarker>();
    marker->target = target;
    marker->id = id;
    return target;
}

}  // namespace

TEST_F(DevMenuPicture, TheOlderMenuOverTheColourSchemeExampleScene) {
    // The same size as the screen set by the test rig, so the menu's layout and the picture agree.
    constexpr int Width = 1080, Height = 1920;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    auto eye = Engine::GameObject::Create("Main Camera");
    eye->transform()->SetPosition(Engine::Vector3(0, 0, -10));
    auto camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.93f, 0.9f, 0.84f, 1.0f));
    // The camera draws into a texture, which can be written to a file afterwards.
    camera->SetTargetTexture(Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24));
    auto line = Marked(Engine::GameObject::Create("Line")->AddComponent<Engine::LineRenderer>(), 1);
    std::vector<Engine::Vector3> zigzag;
    // Nine points from x = -2.2 to 2.2 in steps of 0.55. Even points lie at y = -3.2 and odd ones
    // at -1.2.
    for (int i = 0; i <= 8; ++i) zigzag.emplace_back(-2.2f + 0.55f * i, (i % 2 ? 1.0f : -1.0f) - 2.2f, 0.0f);
    line->SetPositions(zigzag);
    line->startWidth = 0.35f;
    line->endWidth = 0.15f;
    auto cup = Engine::GameObject::Create("Cup")->AddComponent<Engine::SpriteRenderer>();
    cup->transform()->SetPosition(Engine::Vector3(0, -3.9f, 0));
    cup->size = Engine::Vector2(1.6f, 0.6f);
    cup->color = Engine::Color(0.35f, 0.22f, 0.15f, 1.0f);
    Engine::GameObject::Create("ColorSchemeTestMain")->AddComponent<ColorSchemeTestMain>();

    Frame();  // starts the example, which makes the menu
    Frame();  // the colour-scheme widget's first frame applies its first preset
    auto canvas = DevCanvas::Template().Instance();
    ASSERT_TRUE(canvas);
    canvas->ChangeDevMenuVisibility(true);
    // Below full opacity, the scene stays visible behind the open menu.
    canvas->DevMenu()->SetOpacity(0.55f);
    Frame();
    // The line was given no colour here, so finding the first scheme's first colour on it shows
    // that the scheme reached it through its marker.
    EXPECT_EQ(line->startColor, ColorSchemeStorage::Instance()->Schemes()[0].Presets()[0].Colors[0]);

    // Brings the canvases up to date, as the menu has changed since it was opened.
    Engine::Canvas::ForceUpdateCanvases();
    camera->Render();
    auto picture = camera->targetTexture();
    // The overlays go on after the camera, into the same texture. The other way round, the
    // camera's clear to a solid colour would wipe the menu out.
    Engine::UI::CanvasRendering::DrawOverlays(picture);
    // Only the writing of the file is checked; how the picture looks is left to the person who
    // opens it.
    ASSERT_TRUE(picture->WritePng((UiTests::PngFolder() / "dev_menu_color_schemes.png").string()));
}
