// The older menu's colour-scheme editor: hidden without schemes, the preset and parameter dropdowns shown only
// when they offer a choice, and colour edits reaching the scheme's target.
#include <gtest/gtest.h>

#include <vector>

#include "devtools/devmenu/ColorSchemeStorage.h"
#include "devtools/devmenu/ColorSchemeTestMain.h"
#include "devtools/devmenu/DevMenuManager.h"
#include "devtools/devmenu/UIColorSchemesWidget.h"
#include "engine/ui/Image.h"
#include "tests/devtools/devmenu/DevMenuRig.h"

using namespace DevMenuTests;
using Engine::Color;

namespace {

// A test puts at most one image scheme into the shared ColorSchemeStorage, then builds the menu
// content and lets one frame run before looking at the widget. Scheme is called before Widget, so
// that first frame already finds the scheme. Colour edits go in through OnColorChanged and come
// out twice: on the image's colour, and in received as a pair of colour and scheme id.
class UIColorSchemesWidgetTest : public DevMenuRig {
protected:
    // The storage is reached through a static instance and outlives a test, so it is reset on both
    // sides of it.
    UIColorSchemesWidgetTest() { ColorSchemeStorage::ResetForTests(); }
    ~UIColorSchemesWidgetTest() override { ColorSchemeStorage::ResetForTests(); }

    // A UI-image scheme on a new image with the given number of presets (colours Tea, then white).
    Engine::Ref<Engine::UI::Image> Scheme(int presets) {
        auto image = Engine::GameObject::Create("Badge")->AddComponent<Engine::UI::Image>();
        // The 5 is the id that comes back with the colour in received.
        ColorScheme scheme("Badge", 5);
        scheme.schemeType = SchemeType::UiImage;
        scheme.target = image;
        for (int i = 0; i < presets; ++i) {
            // One colour slot, so index 0 is the valid one below.
            scheme.colorSchemes.emplace_back(1);
            scheme.colorSchemes.back().PresetAlias = "P" + std::to_string(i);
        }
        // With no presets the vector is empty and has no element 0 to write. Presets after the
        // first keep their initial colour, which the tests expect to be white.
        if (presets > 0) scheme.colorSchemes[0].Colors[0] = Tea;
        ColorSchemeStorage::Instance()->Schemes().push_back(std::move(scheme));
        return image;
    }
    Engine::Ref<UIColorSchemesWidget> Widget() {
        content.emplace();
        content->AddColorSchemeWidget([this](Color color, int id) { received.emplace_back(color, id); });
        DevMenuManager::Initialize(*content);
        DevCanvas::Template().Instance()->ChangeDevMenuVisibility(true);  // the widget's first frame is a shown one
        Frame();
        // Index 1, because another entry stands ahead of this widget in the list.
        return content->Widgets[1]->InstantiatedWidget()->GetComponent<UIColorSchemesWidget>();
    }

    const Color Tea{0.6f, 0.4f, 0.2f, 1.0f};
    std::optional<BaseDevContent> content;
    std::vector<std::pair<Color, int>> received;
};

}  // namespace

TEST_F(UIColorSchemesWidgetTest, WithoutSchemesTheWidgetHides) {
    auto widget = Widget();
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

TEST_F(UIColorSchemesWidgetTest, OnePresetShowsNoPresetDropdownAndAnEditRecoloursTheTarget) {
    auto image = Scheme(1);
    auto widget = Widget();
    EXPECT_EQ(image->color(), Tea) << "the first frame applies the first preset";
    EXPECT_FALSE(widget->presetsList->gameObject()->activeSelf());
    EXPECT_TRUE(widget->propertiesList->gameObject()->activeSelf());
    EXPECT_EQ(widget->colorWidget->label->text(), "Color");

    // With a single preset and a single colour, the edit goes to that slot without any choice
    // being made first.
    widget->OnColorChanged(Color::green);
    EXPECT_EQ(image->color(), Color::green);
    EXPECT_EQ(received, (std::vector<std::pair<Color, int>>{{Color::green, 5}}));
    // Reverting does not stop at Tea, although Tea was the preset's colour when the menu opened.
    widget->OnRevertPreset();
    EXPECT_EQ(image->color(), Color::white) << "back to the colour before the first application";
}

TEST_F(UIColorSchemesWidgetTest, WithoutPresetsNoParameterDropdownShowsAndEditsStoreNothing) {
    auto image = Scheme(0);
    auto widget = Widget();
    EXPECT_FALSE(widget->presetsList->gameObject()->activeSelf());
    EXPECT_FALSE(widget->propertiesList->gameObject()->activeSelf());
    // There is no preset slot to hold the green, so the image stays white.
    widget->OnColorChanged(Color::green);
    EXPECT_EQ(image->color(), Color::white);
    EXPECT_EQ(received.size(), 1u) << "the callback still hears the edit";
}

TEST_F(UIColorSchemesWidgetTest, TwoPresetsShowThePresetDropdownAndChoosingOneAppliesIt) {
    auto image = Scheme(2);
    auto widget = Widget();
    EXPECT_TRUE(widget->presetsList->gameObject()->activeSelf());
    // The first frame painted the image Tea from P0, so white here proves that P1 was applied.
    widget->presetsList->SetValue(1);
    EXPECT_EQ(image->color(), Color::white);
    EXPECT_EQ(widget->CurrentAdapterProperty(), 0);
}
