// A picture of the open UA menu holding one widget of every kind built here, to look at.
#include <gtest/gtest.h>

#include "devtools/uamenu/DevContent.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "tests/devtools/uamenu/MenuRig.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using namespace UaMenuTests;

using UaMenuPicture = MenuRig;

// Fills a menu with configured widgets, opens it, draws its canvases into a texture and writes
// that as a PNG for a person to judge. Each model gets its label, options and value before it is
// added, so the views start out with their final content. The automatic checks are few: the number
// of widgets, the success of the write and one pixel that must stay empty.
TEST_F(UaMenuPicture, TheOpenMenuWithOneWidgetOfEachKind) {
    constexpr int Width = 1080, Height = 3600;
    Engine::Screen::SetSize(Width, Height);
    // The safe area is set to the full picture as well, so that no cut-out insets the menu.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, Width, Height));
    auto menu = Menu();
    // The tabs are made before any widget. Adding the second selects the first again, so the first
    // is the one in the picture.
    menu->tabs->AddTab(Tabs::TabIcon::Gear);
    menu->tabs->AddTab(Tabs::TabIcon::Palette);

    auto separator = std::make_shared<SeparatorModel>();
    separator->SetLabel("Одна штука каждого вида");
    menu->AddWidget(separator);
    auto button = std::make_shared<ButtonModel>();
    button->SetLabel("Button");
    button->SetButton("Press");
    menu->AddWidget(button);
    // This adds a single widget that carries both buttons, so it counts once in the total below.
    menu->AddSaveLoadButtons();
    auto dropdown = std::make_shared<DropdownModel>();
    dropdown->SetLabel("Dropdown");
    dropdown->SetOptions({"Latte", "Mocha", "Cortado"});
    // Options come before the chosen index here and in the next two widgets, so the index points
    // at an existing entry when it is set: 1 is "Mocha".
    dropdown->SetValue(1);
    menu->AddWidget(dropdown);
    auto radio = std::make_shared<RadioModel>();
    radio->SetLabel("Radio");
    radio->SetOptions({"Hot", "Warm", "Iced"});
    radio->SetValue(2);
    menu->AddWidget(radio);
    auto choice = std::make_shared<SwitchModel>();
    choice->SetLabel("Switch");
    choice->SetOptions({"First", "Second"});
    choice->SetValue(1);
    menu->AddWidget(choice);
    auto tumbler = std::make_shared<TumblerModel>();
    tumbler->SetLabel("Tumbler");
    tumbler->SetValue(true);
    menu->AddWidget(tumbler);
    auto slider = std::make_shared<SliderModel>();
    slider->SetLabel("Slider");
    // The upper limit is raised first, so 7 lies within the range when it is written.
    slider->SetMax(10.0f);
    slider->SetValue(7.0f);
    menu->AddWidget(slider);
    auto input = std::make_shared<InputModel>();
    input->SetLabel("Input");
    input->SetValue("brewdock");
    menu->AddWidget(input);
    auto number = std::make_shared<IntInputModel>();
    number->SetLabel("Int input");
    // No value is set here, unlike in the input fields around it.
    number->SetPlaceholder("a whole number");
    menu->AddWidget(number);
    auto real = std::make_shared<FloatInputModel>();
    real->SetLabel("Float input");
    real->SetValue(0.25f);
    menu->AddWidget(real);
    auto color = std::make_shared<ColorModel>();
    color->SetLabel("Colour");
    color->SetValue(Engine::Color(0.9f, 0.45f, 0.2f, 1.0f));
    // Opened on purpose, so that the picture has an expanded widget as well as the collapsed group
    // further down.
    color->SetIsCollapsed(false);
    menu->AddWidget(color);
    auto vector2 = std::make_shared<Vector2Model>();
    vector2->SetLabel("Vector2");
    vector2->SetValue(Engine::Vector2(1.5f, -2.0f));
    menu->AddWidget(vector2);
    auto vector3 = std::make_shared<Vector3Model>();
    vector3->SetLabel("Vector3");
    vector3->SetValue(Engine::Vector3(1, 2, 3));
    menu->AddWidget(vector3);
    auto target = Engine::GameObject::Create("Cup");
    // The target is placed before the model takes its transform, so the widget starts from these
    // numbers.
    target->transform()->SetLocalPosition(Engine::Vector3(0.5f, 1.0f, -2.0f));
    auto transform = std::make_shared<TransformModel>();
    transform->SetTransform(target->transform());
    menu->AddWidget(transform);
    auto group = std::make_shared<WidgetGroupModel>();
    group->SetLabel("Group (collapsed)");
    group->SetIsCollapsed(true);
    menu->AddWidget(group);
    menu->AddBuildInfoWidget();
    // Fourteen models are added directly before the group, counting the transform; with the group,
    // the save and load buttons and the build information that makes 17.
    EXPECT_EQ(menu->Widgets().size(), 17u);

    menu->SetActive(true);
    Frame();
    // The frame lets the opened menu run once, and the forced update then brings the canvases up
    // to date before they are drawn into the texture.
    Engine::Canvas::ForceUpdateCanvases();
    auto picture = Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24);
    Engine::UI::CanvasRendering::DrawOverlays(picture);
    ASSERT_TRUE(picture->WritePng((UiTests::PngFolder() / "ua_menu_open.png").string()));
    // The sample is in the middle column, 540, at row 40, and index 3 is alpha. A menu that grew
    // down to this row would fail here, and the picture height would have to grow with it.
    const auto corner = UiTests::PixelAt(*picture, Width / 2, 40);
    EXPECT_EQ(corner[3], 0) << "below the menu the screen stays clear";
}

}  // namespace
