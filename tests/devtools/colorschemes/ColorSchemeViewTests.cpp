// The UA menu's colour-scheme widget: working copies, the dropdowns, edits reaching listeners, saving and
// restoring, and a picture of the open menu holding it.
#include <gtest/gtest.h>

#include "devtools/colorschemes/ColorSchemeListener.h"
#include "devtools/colorschemes/ColorSchemeView.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "tests/devtools/uamenu/ToolRig.h"
#include "tests/ui/UiTestSupport.h"

using namespace UaMenuTests;
using namespace ColorSchemes;
using Engine::Color;

namespace {

// The text lives in a static that the next call overwrites, so a caller must copy the result
// first. Schemes does so by taking std::string.
const char* SchemeJson(const char* id, const char* name) {
    static std::string text;
    text = std::string(R"({"displayName": ")") + name + R"(", "id": ")" + id + R"(",
        "targets": [{"displayName": "Линия", "id": "line", "type": "LineRenderer"},
                    {"displayName": "Чашка", "id": "cup", "type": "SpriteRenderer"}],
        "presets": [{"displayName": "День", "id": "day", "colorKeys": ["line.0", "line.1", "cup.0"],
                     "colorVals": [{"r": 1, "g": 0, "b": 0}, {"r": 0, "g": 0, "b": 1}, {"r": 1, "g": 1, "b": 1}]},
                    {"displayName": "Ночь", "id": "night", "colorKeys": ["line.0", "line.1", "cup.0"],
                     "colorVals": [{"r": 0.1, "g": 0.1, "b": 0.3}, {"r": 0, "g": 0, "b": 0.2}, {"r": 0.2, "g": 0.2, "b": 0.2}]}]})";
    return text.c_str();
}

class ColorSchemeViewTest : public ToolRig {
protected:
    void Schemes(std::initializer_list<std::string> schemes) {
        std::string list;
        // The comma goes before each scheme but the first, which keeps the JSON array valid for
        // one or several.
        for (const auto& scheme : schemes) list += (list.empty() ? "" : ",") + scheme;
        content.WriteAsset<ColorSchemeManager>("ColorSchemeManager.json", R"({"colorSchemes": [)" + list + "]}");
    }
    // Adding the model to the menu is what gives it a widget instance, so this has to come before
    // View.
    std::shared_ptr<UaMenu::V2::ColorSchemeModel> Widget() {
        auto model = std::make_shared<UaMenu::V2::ColorSchemeModel>();
        Menu()->AddWidget(model);
        return model;
    }
    static ColorSchemeView& View(const std::shared_ptr<UaMenu::V2::ColorSchemeModel>& model) {
        // The cast to a reference throws if the widget is of another class, so a wrong widget
        // fails at once.
        return dynamic_cast<ColorSchemeView&>(*model->widgetInstance.Get());
    }
    // The line shows no scheme colour until a frame has run, so the tests call Frame before they
    // look at it.
    Engine::Ref<Engine::LineRenderer> Line() {
        auto object = Engine::GameObject::Create("Line");
        auto line = object->AddComponent<Engine::LineRenderer>();
        auto listener = object->AddComponent<ColorSchemeListener>();
        listener->colorSchemeId = "cafe";
        listener->schemeTargetId = "line";
        return line;
    }
};

}  // namespace

TEST_F(ColorSchemeViewTest, OneSchemeShowsNoSchemeDropdownAndSelectsItsFirstTargetAndParameter) {
    Schemes({SchemeJson("cafe", "Кофейня")});
    auto model = Widget();
    auto& view = View(model);
    // With a single scheme there is nothing to choose, so the list hides.
    EXPECT_FALSE(view.schemesList->gameObject()->activeSelf());
    ASSERT_TRUE(view.IsInitialized());
    EXPECT_EQ(view.CurrentTarget()->id, "line");
    EXPECT_EQ(view.CurrentParameterIndex(), 0);
    // The first target and parameter give "line.0", which is red in the first preset.
    EXPECT_EQ(view.ColorWidgetModel()->Value(), Color(1, 0, 0, 1));
    EXPECT_EQ(view.presetsList->dropdown->options().size(), 2u);
    ASSERT_NE(model->ColorSchemes(), nullptr);
    EXPECT_EQ(model->ColorSchemes()->size(), 1u);
}

TEST_F(ColorSchemeViewTest, TwoSchemesShowTheSchemeDropdown) {
    Schemes({SchemeJson("cafe", "Кофейня"), SchemeJson("bar", "Бар")});
    auto model = Widget();
    EXPECT_TRUE(View(model).schemesList->gameObject()->activeSelf());
    EXPECT_EQ(View(model).schemesList->dropdown->options().size(), 2u);
}

TEST_F(ColorSchemeViewTest, WithoutTheAssetTheWidgetHidesAndHasNoSchemes) {
    auto model = Widget();
    EXPECT_FALSE(View(model).gameObject()->activeSelf());
    EXPECT_TRUE(View(model).ColorSchemes().empty());
    // A model never added to a menu gives null, unlike the hidden widget above, whose list is
    // merely empty.
    EXPECT_EQ(std::make_shared<UaMenu::V2::ColorSchemeModel>()->ColorSchemes(), nullptr);
}

TEST_F(ColorSchemeViewTest, AnEditReachesTheListenersAndLeavesTheAssetAsItWas) {
    Schemes({SchemeJson("cafe", "Кофейня")});
    auto line = Line();
    Frame();
    auto model = Widget();
    // The edit goes to the view's working copy. The line turns green at once, while the manager's
    // scheme below still holds red.
    View(model).ColorWidgetModel()->SetValue(Color(0.2f, 0.7f, 0.3f, 1.0f));
    EXPECT_EQ(line->startColor, Color(0.2f, 0.7f, 0.3f, 1.0f));
    EXPECT_EQ(ColorSchemeManager::GetScheme("cafe")->presets[0].GetColor("line.0"), Color(1, 0, 0, 1));
    // A second edit comes first so that the revert can be told apart from a step back: it must
    // give the asset's red, not the green set before.
    View(model).ColorWidgetModel()->SetValue(Color(0.9f, 0.9f, 0.9f, 1.0f));
    View(model).colorWidget->RevertColor();
    EXPECT_EQ(line->startColor, Color(1, 0, 0, 1)) << "the revert returns to the asset's colour";
}

TEST_F(ColorSchemeViewTest, RestoringSkipsUnknownIdsAndAppliesTheRest) {
    Schemes({SchemeJson("cafe", "Кофейня")});
    auto line = Line();
    Frame();
    auto model = Widget();
    // The array mixes entries that must be passed over: null, the unknown scheme "gone", the
    // unknown preset "dusk" and the unknown colour "nowhere.0". Only "line.1" of "day" fits, so
    // the end turns yellow while the start stays red, although two skipped entries would have made
    // it green.
    model->PopulateData(UaMenu::V2::UaJson::parse(R"([null,
        {"id": "gone", "presets": [{"id": "day", "colors": {"line.0": {"a": 1, "r": 0, "g": 1, "b": 0}}}]},
        {"id": "cafe", "presets": [{"id": "dusk", "colors": {"line.0": {"a": 1, "r": 0, "g": 1, "b": 0}}},
                                   {"id": "day", "colors": {"line.1": {"a": 1, "r": 1, "g": 1, "b": 0},
                                                            "nowhere.0": {"a": 1, "r": 1, "g": 1, "b": 1}}}]}])"));
    EXPECT_EQ(line->startColor, Color(1, 0, 0, 1));
    EXPECT_EQ(line->endColor, Color(1, 1, 0, 1));

    // Saving writes ids and colours and leaves out display names. The restored yellow comes back
    // out, with its green at 1.
    UaMenu::V2::UaJson members;
    model->WriteMembers(members);
    const auto& saved = members["ColorSchemes"][0];
    EXPECT_EQ(saved["id"], "cafe");
    EXPECT_EQ(saved["presets"][0]["colors"]["line.1"]["g"], 1.0f);
    EXPECT_FALSE(saved.contains("displayName"));
}

TEST_F(ColorSchemeViewTest, ChoosingAnotherPresetAppliesIt) {
    Schemes({SchemeJson("cafe", "Кофейня")});
    auto line = Line();
    Frame();
    auto model = Widget();
    // Index 1 is the night preset. Both the line and the colour editor have to follow, the editor
    // still on "line.0".
    View(model).presetsList->dropdown->SetValue(1);
    EXPECT_EQ(line->endColor, Color(0, 0, 0.2f, 1));
    EXPECT_EQ(View(model).ColorWidgetModel()->Value(), Color(0.1f, 0.1f, 0.3f, 1));
}

TEST_F(ColorSchemeViewTest, TheOpenMenuWithTheColourSchemeWidget) {
    constexpr int Width = 1080, Height = 1920;
    // The screen has the same size as the render texture below, so the menu is laid out for the
    // picture it is drawn into.
    Engine::Screen::SetSize(Width, Height);
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, Width, Height));
    // Switches from the test's temporary content to the real resources, and does so before the
    // menu and widget are asked for.
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    auto menu = Menu();
    menu->tabs->AddTab(UaMenu::V2::Tabs::TabIcon::Palette);
    View(Widget()).ColorWidgetModel()->SetIsCollapsed(false);  // the editor open, to be seen
    menu->SetActive(true);
    // The frame and the forced canvas update come before drawing, so the overlays are laid out
    // with the open editor.
    Frame();
    Engine::Canvas::ForceUpdateCanvases();
    auto picture = Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24);
    Engine::UI::CanvasRendering::DrawOverlays(picture);
    // Only the writing of the file is checked; what the picture shows is left to a person to
    // judge.
    ASSERT_TRUE(picture->WritePng((UiTests::PngFolder() / "ua_menu_color_scheme.png").string()));
}
