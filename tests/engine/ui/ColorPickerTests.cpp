// The colour picker: channels, sliders and the change event.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/ColorPicker.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class ColorPickerTest : public ::testing::Test {
protected:
    ColorPickerTest() {
        picker = GameObject::Create("Picker")->AddComponent<ColorPicker>();
        hue = GameObject::Create("Hue")->AddComponent<Slider>();
        picker->SetHueSlider(hue);
        preview = GameObject::Create("Preview")->AddComponent<Image>();
        picker->SetPreview(preview);
        picker->onValueChanged().AddListener([this](Color color) { heard.push_back(color); });
    }
    RenderTests::RenderWorld world;
    Ref<ColorPicker> picker;
    Ref<Slider> hue;
    Ref<Image> preview;
    std::vector<Color> heard;
};

TEST_F(ColorPickerTest, AColourSetIsSplitIntoItsChannelsAndShown) {
    picker->SetCurrentColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(picker->H(), 0.0f);
    EXPECT_FLOAT_EQ(picker->S(), 1.0f);
    EXPECT_FLOAT_EQ(picker->V(), 1.0f);
    EXPECT_FLOAT_EQ(picker->A(), 0.5f);
    EXPECT_EQ(preview->color(), Color(1.0f, 0.0f, 0.0f, 0.5f));
    ASSERT_EQ(heard.size(), 1u);
    picker->SetCurrentColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(heard.size(), 1u) << "the same colour again is no change";
}

TEST_F(ColorPickerTest, MovingTheHueSliderChangesTheColour) {
    picker->SetCurrentColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    hue->SetValue(1.0f / 3.0f);
    const Color green = picker->CurrentColor();
    EXPECT_NEAR(green.r, 0.0f, 1e-4f);
    EXPECT_NEAR(green.g, 1.0f, 1e-4f);
    EXPECT_EQ(heard.size(), 2u);
    picker->SetH(2.0f / 3.0f);
    EXPECT_FLOAT_EQ(hue->value(), 2.0f / 3.0f);
}

TEST_F(ColorPickerTest, AGreyKeepsTheHueItHad) {
    picker->SetH(0.5f);
    picker->SetCurrentColorWithoutNotify(Color(0.4f, 0.4f, 0.4f, 1.0f));
    EXPECT_FLOAT_EQ(picker->H(), 0.5f);
    EXPECT_FLOAT_EQ(picker->S(), 0.0f);
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
