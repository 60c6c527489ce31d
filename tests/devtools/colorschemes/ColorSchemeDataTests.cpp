// The colour-scheme editor's data and manager: colour ids, the change threshold, active and inactive presets,
// material sets, listeners and the authoring operations.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "devtools/colorschemes/ColorSchemeListener.h"
#include "devtools/colorschemes/ColorSchemeManager.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "tests/gameplay/GameplayTestSupport.h"

using namespace ColorSchemes;
using Engine::Color;

namespace {

// No preset below holds this colour, so finding it somewhere proves that a write arrived there.
const Color Tea(0.6f, 0.4f, 0.2f, 1.0f);

// A manager asset with one scheme "Cafe": target "line" (a line renderer) and "walls" (a material set over the
// materials "Materials/Walls" with "_Color", "_Rim", "_Foam" and "Materials/Trim" with "_Color"), presets
// "day" (active) and "night".
class ManagerWorld : public ::testing::Test {
protected:
    // The manager is static state, so whatever an earlier test left is cleared first. The content
    // member already exists when this body runs, which is why the files can be written here.
    ManagerWorld() {
        ColorSchemeManager::ResetForTests();
        ColorSchemeManager::RegisterAsset();
        content.Write("Materials/Walls.json", R"({"$type": "Material", "shader": "InitBlack"})");
        content.Write("Materials/Trim.json", R"({"$type": "Material", "shader": "InitBlack"})");
        // colorKeys and colorVals run in parallel: key i takes value i, so "walls.2" is (0, 1, 0)
        // by day. The part after the dot is the parameter's index within its target. Alpha is left
        // out and reads back as 1.
        content.WriteAsset<ColorSchemeManager>("ColorSchemeManager.json", R"({"colorSchemes": [{
            "displayName": "Cafe", "id": "cafe", "activePreset": 0,
            "targets": [{"displayName": "Line", "id": "line", "type": "LineRenderer"},
                        {"displayName": "Walls", "id": "walls", "type": "MaterialSet", "materialSet": {
                           "adapters": [{"material": "Materials/Walls", "shaderParams": ["_Color", "_Rim", "_Foam"]},
                                        {"material": "Materials/Trim", "shaderParams": ["_Color"]}],
                           "displayParams": ["", "Rim", ""]}}],
            "presets": [{"displayName": "Day", "id": "day",
                         "colorKeys": ["line.0", "line.1", "walls.0", "walls.1", "walls.2"],
                         "colorVals": [{"r": 1, "g": 0, "b": 0}, {"r": 0, "g": 0, "b": 1}, {"r": 1, "g": 1, "b": 1},
                                       {"r": 0.5, "g": 0.5, "b": 0.5}, {"r": 0, "g": 1, "b": 0}]},
                        {"displayName": "Night", "id": "night",
                         "colorKeys": ["line.0", "line.1", "walls.0", "walls.1", "walls.2"],
                         "colorVals": [{"r": 0, "g": 0, "b": 0.2}, {"r": 0, "g": 0, "b": 0.1}, {"r": 0.1, "g": 0.1, "b": 0.1},
                                       {"r": 0.2, "g": 0.2, "b": 0.2}, {"r": 0.3, "g": 0.3, "b": 0.3}]}]}]})");
    }
    // Runs before the content member is destroyed, so the manager lets go of its state while the
    // files still exist.
    ~ManagerWorld() override { ColorSchemeManager::ResetForTests(); }

    // Dereferences without a check, because the fixture has written the scheme; without the asset
    // GetScheme returns null.
    ColorScheme& Scheme() { return *ColorSchemeManager::GetScheme("cafe"); }
    // Takes the path without ".json". The tests count on getting the same material that the scheme
    // writes to.
    static Engine::Ref<Engine::Material> Material(const char* path) {
        return Engine::Resources::Load<Engine::Material>(path);
    }

    GameplayTests::ContentWorld content;
};

}  // namespace

TEST(ColorSchemeTarget, ColourIdsJoinTheTargetIdAndTheIndex) {
    Target target;
    EXPECT_EQ(target.id.size(), 36u);
    // A negative index has no colour id and gives an empty result instead of a string such as
    // ".-1".
    EXPECT_FALSE(target.GetColorId(-1));
    EXPECT_EQ(target.GetColorId(2), target.id + ".2");
    // Parameter names depend on the target type: a trail has "endColor" at index 1 and knows no
    // "color".
    target.type = TargetTypes::TrailRenderer;
    EXPECT_EQ(target.GetColorId("endColor"), target.id + ".1");
    EXPECT_FALSE(target.GetColorId("color"));
    // The cut is at the first dot, and an id without a dot comes back whole.
    EXPECT_EQ(Target::ColorIdToTargetId("a.b.c"), "a");
    EXPECT_EQ(Target::ColorIdToTargetId("abc"), "abc");
}

TEST_F(ManagerWorld, AColourWithinTheThresholdChangesNothingAndRaisesNothing) {
    int raised = 0;
    // The subscription lasts as long as this handle, so it has to stay in scope until the last
    // check.
    auto listening =
        ColorSchemeManager::OnColorChanged.SubscribeScoped([&](ColorScheme&, const std::string&) { ++raised; });
    auto& day = Scheme().presets[0];
    // Blue differs by 0.000005 from the stored 0, which counts as no change: the event stays
    // silent and the old value stays exact.
    Scheme().SetColor(day, "line.0", Color(1.0f, 0.0f, 0.000005f, 1.0f));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(day.GetColor("line.0"), Color(1, 0, 0, 1));
    // A colour id the preset does not hold is ignored, not added.
    Scheme().SetColor(day, "nowhere.0", Tea);
    EXPECT_EQ(raised, 0);
    Scheme().SetColor(day, "line.0", Tea);
    EXPECT_EQ(raised, 1);
}

TEST_F(ManagerWorld, AColourOfAnInactivePresetIsStoredAndAppliesWhenThatPresetIsSelected) {
    int raised = 0;
    auto listening =
        ColorSchemeManager::OnColorChanged.SubscribeScoped([&](ColorScheme&, const std::string&) { ++raised; });
    auto& night = Scheme().presets[1];
    // The preset is stored but not in force, so neither the event nor the material reacts until it
    // is selected below.
    Scheme().SetColor(night, "walls.0", Tea);
    EXPECT_EQ(raised, 0);
    EXPECT_NE(Material("Materials/Walls")->GetColor("_Color"), Tea);

    Scheme().SetActivePreset(1);
    EXPECT_EQ(Material("Materials/Walls")->GetColor("_Color"), Tea);
    // With two presets, index 2 is the first invalid one. The throw leaves the active preset at 1.
    EXPECT_THROW(Scheme().SetActivePreset(2), Core::ArgumentOutOfRangeException);
    EXPECT_EQ(Scheme().activePreset, 1);
}

TEST_F(ManagerWorld, AMaterialSetHasTheLongestAdaptersParametersAndAShortAdapterGetsOnlyItsOwn) {
    auto* walls = Scheme().GetTarget("walls");
    // The adapters have 3 and 1 parameters, and the set takes the larger count. Blank display
    // names fall back to the shader's own, so only "_Rim" is renamed, to "Rim".
    EXPECT_EQ(walls->ParamCount(), 3);
    EXPECT_EQ(walls->ShaderParams(), (std::vector<std::string>{"_Color", "Rim", "_Foam"}));
    // Preset 0 is active already; selecting it again still pushes its colours to the materials.
    Scheme().SetActivePreset(0);
    EXPECT_EQ(Material("Materials/Trim")->GetColor("_Color"), Color(1, 1, 1, 1));
    EXPECT_EQ(Material("Materials/Trim")->GetColor("_Foam"), Color(0, 0, 0, 0)) << "adapter 1 has only parameter 0";
    EXPECT_EQ(Material("Materials/Walls")->GetColor("_Foam"), Color(0, 1, 0, 1));
}

TEST_F(ManagerWorld, RecalculatingDisplayParamsAddsAndRemovesTheColoursOfEveryPreset) {
    auto* walls = Scheme().GetTarget("walls");
    walls->materialSet.adapters[0].shaderParams.push_back("_Steam");
    // Changing an adapter alone does not touch the presets. This call brings them into line, and
    // it needs the scheme because the colours live there: the fourth parameter adds "walls.3" in
    // white.
    walls->materialSet.RecalculateDisplayParams(Scheme(), *walls);
    EXPECT_EQ(walls->ParamCount(), 4);
    EXPECT_EQ(Scheme().presets[1].GetColor("walls.3"), Color::white);
    // Both adapters now have one parameter, so the count falls to 1 and the colours from "walls.1"
    // on are dropped, while "walls.0" survives.
    walls->materialSet.adapters[0].shaderParams.resize(1);
    walls->materialSet.RecalculateDisplayParams(Scheme(), *walls);
    EXPECT_EQ(walls->ParamCount(), 1);
    EXPECT_FALSE(Scheme().presets[0].HasColor("walls.1"));
    EXPECT_TRUE(Scheme().presets[0].HasColor("walls.0"));
}

TEST_F(ManagerWorld, AListenerFollowsItsTargetAndLeavesColoursTheAssetLacks) {
    auto object = Engine::GameObject::Create("Line");
    auto line = object->AddComponent<Engine::LineRenderer>();
    auto listener = object->AddComponent<ColorSchemeListener>();
    listener->colorSchemeId = "cafe";
    listener->schemeTargetId = "line";
    // The listener gets its ids after being added, and one frame lets it apply them to the line.
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(line->startColor, Color(1, 0, 0, 1));
    EXPECT_EQ(line->endColor, Color(0, 0, 1, 1));

    Scheme().SetColor(Scheme().presets[0], "line.1", Tea);
    // No frame passes in between: an edit to the active preset reaches the listener within the
    // call.
    EXPECT_EQ(line->endColor, Tea);
    Scheme().presets[1].RemoveColor("line.0");  // a hand-edited asset
    Scheme().SetActivePreset(1);
    EXPECT_EQ(line->startColor, Color(1, 0, 0, 1)) << "skipped, never a default colour";
    EXPECT_EQ(line->endColor, Color(0, 0, 0.1f, 1));
}

TEST(ColorSchemeManager, WithoutTheAssetNothingIsFoundAndNothingIsAnnounced) {
    // An empty content folder, and the reset below drops any manager from an earlier test, so no
    // asset can be found.
    GameplayTests::ContentWorld content;
    ColorSchemeManager::ResetForTests();
    ColorScheme scheme("Loose");
    int raised = 0;
    auto listening = ColorSchemeManager::OnPresetChanged.SubscribeScoped([&](ColorScheme&) { ++raised; });
    // Gives the loose scheme a valid index 0, so the silence comes from the absent manager and not
    // from a failed selection.
    scheme.AddPreset();
    scheme.SetActivePreset(0);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(ColorSchemeManager::GetScheme("cafe"), nullptr);
}

TEST(ColorSchemeAuthoring, PresetsAndTargetsKeepOneColourPerTargetParameter) {
    ColorScheme scheme("Cafe");
    auto line = std::make_shared<Target>();
    line->type = TargetTypes::LineRenderer;
    // One preset is added before the target and one after it. Both must end with the two colours
    // of a line, whichever came first.
    scheme.AddPreset();
    scheme.AddTarget(line);
    scheme.AddPreset();
    for (const auto& preset : scheme.presets) {
        EXPECT_EQ(preset.Colors().size(), 2u);
        EXPECT_EQ(preset.GetColor(line->id + ".1"), Color::white);
    }
    // Removing the active preset, the last of two, must not leave the index pointing past the end,
    // so 1 becomes 0.
    scheme.activePreset = 1;
    scheme.RemovePreset(1);
    EXPECT_EQ(scheme.activePreset, 0);
    scheme.RemoveTarget(*line);
    EXPECT_TRUE(scheme.presets[0].Colors().empty());
    EXPECT_TRUE(scheme.targets.empty());
}

TEST(ColorSchemePreset, TheStoredFormRebuildsTheColoursALaterDuplicateWinning) {
    ColorSchemePreset preset;
    preset.SetColor("a.0", Tea);
    preset.SetColor("b.0", Color::red);
    preset.OnBeforeSerialize();
    EXPECT_EQ(preset.colorKeys, (std::vector<std::string>{"a.0", "b.0"}));
    // Three keys meet two values. The second "a.0" replaces red with blue, "c.0" has no value and
    // is dropped, and "b.0" from before the rebuild is gone, which leaves one colour.
    preset.colorKeys = {"a.0", "a.0", "c.0"};
    preset.colorVals = {Color::red, Color::blue};
    preset.OnAfterDeserialize();
    EXPECT_EQ(preset.Colors().size(), 1u);
    EXPECT_EQ(preset.GetColor("a.0"), Color::blue);
}
