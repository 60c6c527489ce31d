// The UA menu's camera tool, added as a widget: hidden controls without cameras, and the size slider.
#include <gtest/gtest.h>

#include "devtools/devmenu/CameraPresets.h"
#include "devtools/uamenu/CameraUtilitiesView.h"
#include "tests/devtools/uamenu/ToolRig.h"

using namespace UaMenuTests;

namespace {

// Drives the camera tool through the view that the menu binds to a freshly added model, clicking
// buttons and setting values on its controls. Presets live in static storage, so the fixture
// clears them before and after each test to keep one test's presets out of the next. A test
// creates its cameras first and then invokes the enumerate button, which fills the controls.
class CameraUtilitiesViewTest : public ToolRig {
protected:
    CameraUtilitiesViewTest() { StaticCameraPresetsStorage::ResetForTests(); }
    ~CameraUtilitiesViewTest() override { StaticCameraPresetsStorage::ResetForTests(); }

    Engine::Ref<CameraUtilitiesView> Tool() {
        auto model = std::make_shared<CameraUtilitiesModel>();
        Menu()->AddWidget(model);
        // The cast gives null if the menu bound another kind of view.
        return Engine::Ref<CameraUtilitiesView>(dynamic_cast<CameraUtilitiesView*>(model->widgetInstance.Get()));
    }
};

}  // namespace

TEST_F(CameraUtilitiesViewTest, InASceneWithoutCamerasTheDropdownHides) {
    auto tool = Tool();
    ASSERT_TRUE(tool);
    tool->enumerateCamerasButton->onClick().Invoke();
    EXPECT_FALSE(tool->cameraDropdown->gameObject()->activeSelf());
    EXPECT_FALSE(tool->cameraSizeSlider->gameObject()->activeSelf());
    EXPECT_FALSE(tool->presetsDropdown->gameObject()->activeSelf());
}

TEST_F(CameraUtilitiesViewTest, TheSizeSliderSetsTheSelectedCamerasFieldOfViewOrOrthographicSize) {
    auto flat = Engine::GameObject::Create("Flat")->AddComponent<Engine::Camera>();
    flat->SetOrthographic(true);
    auto deep = Engine::GameObject::Create("Deep")->AddComponent<Engine::Camera>();
    auto tool = Tool();
    tool->enumerateCamerasButton->onClick().Invoke();
    ASSERT_TRUE(tool->cameraDropdown->gameObject()->activeSelf());
    // Entry 0 is the orthographic camera. Its size was never set, so 5.0 is the engine's starting
    // size.
    EXPECT_EQ(tool->cameraSizeLabel->text(), "5.0");
    tool->cameraSizeSlider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(flat->orthographicSize(), 2.5f);
    // Entry 1 is the perspective camera, so the same slider now writes a field of view, and the
    // first camera must keep 2.5.
    tool->cameraDropdown->SetValue(1);
    tool->cameraSizeSlider->SetValue(75.0f);
    EXPECT_FLOAT_EQ(deep->fieldOfView(), 75.0f);
    EXPECT_FLOAT_EQ(flat->orthographicSize(), 2.5f);
    EXPECT_FALSE(tool->presetsDropdown->gameObject()->activeSelf()) << "no presets stored";
}
