// Camera presets and the camera tool: unique aliases, the preset list, the camera list and the sliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/devmenu/DevMenuManager.h"
#include "devtools/devmenu/UICameraUtilsWidget.h"
#include "tests/devtools/devmenu/DevMenuRig.h"

using namespace DevMenuTests;

namespace {

using CameraToolTest = DevMenuRig;

// Replaces the presets of the shared storage by one for each alias, in the given order. They share
// one position, are perspective and have the size 40, so only the aliases tell them apart. Empty
// and repeated aliases are stored as they come, which the naming and listing tests rely on.
void StorePresets(const std::vector<std::string>& aliases) {
    auto& presets = StaticCameraPresetsStorage::Instance()->cameraPresets;
    presets.clear();
    for (const auto& alias : aliases)
        presets.push_back({Engine::Vector3(0, 1, -5), Engine::Vector3::zero, false, 40, alias});
}

// Builds a menu with the camera tool in it and returns the tool's component. The tool's
// description is at index 1 because a new content already holds the opacity slider at index 0.
Engine::Ref<UICameraUtilsWidget> Tool() {
    BaseDevContent content;
    content.AddStaticCameraPresetsWidget();
    DevMenuManager::Initialize(content);
    return content.Widgets[1]->InstantiatedWidget()->GetComponent<UICameraUtilsWidget>();
}

bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object->activeSelf(); }

}  // namespace

TEST_F(CameraToolTest, ANewAliasGetsTheNextNumberInOnePassOverTheStoredAliases) {
    struct Case {
        std::vector<std::string> stored;
        std::string alias;
        std::string expected;
    };
    // In the first case "Top" meets "Top" and becomes "Top 1", then meets "Top 1" and becomes "Top
    // 2". With the stored order reversed, "Top 1" has already been passed when the number is
    // added. The number goes after a space: "Cam2" keeps its own digit and gets 3 behind it. An
    // empty alias stays empty.
    const Case cases[] = {
        {{"Top", "Top 1"}, "Top", "Top 2"}, {{"Top 1", "Top"}, "Top", "Top 1"},  // one pass: the duplicate stays
        {{"Side"}, "Top", "Top"},           {{"Top"}, "", ""},
        {{"Cam2"}, "Cam2", "Cam2 3"},
    };
    for (const auto& c : cases) {
        StorePresets(c.stored);
        EXPECT_EQ(StaticCameraPresets::MakeUniqueNonEmptyAlias(c.alias), c.expected) << c.alias;
    }
}

TEST_F(CameraToolTest, SavingRecordsTheCameraItSitsOnAndTellsTheTool) {
    // The stored alias equals the one typed below, so saving has to number the new preset.
    StorePresets({"Top"});
    auto eye = Engine::GameObject::Create("Eye");
    eye->transform()->SetPosition(Engine::Vector3(1, 2, 3));
    auto camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(7.0f);
    auto recorder = eye->AddComponent<StaticCameraPresets>();
    recorder->aliasEditor = "Top";
    // The tool is made before the save, when one preset is stored. The two options expected at the
    // end therefore show that saving refreshed a list that was already built.
    auto tool = Tool();
    tool->OnEnumerateCamerasClick();

    recorder->Save();

    // The new preset is appended, so it is the last one. The reference is taken after the save
    // because growing a vector can move its elements.
    const auto& saved = StaticCameraPresetsStorage::Instance()->cameraPresets.back();
    EXPECT_EQ(saved.alias, "Top 1");
    EXPECT_TRUE(saved.isOrthographic);
    EXPECT_FLOAT_EQ(saved.cameraSize, 7.0f);
    EXPECT_EQ(saved.position, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(tool->presetsDropdown->options().size(), 2u) << "the tool lists the new preset";
}

TEST_F(CameraToolTest, PresetsWithoutAliasAreListedByTheirPosition) {
    StorePresets({"Counter", "", "Door"});
    auto tool = Tool();
    std::vector<std::string> listed;
    for (const auto& option : tool->presetsDropdown->options()) listed.push_back(option.text);
    // The number counts from one over all presets, with or without alias, so the second entry is
    // "Preset #2".
    EXPECT_EQ(listed, (std::vector<std::string>{"Counter", "Preset #2", "Door"}));
}

TEST_F(CameraToolTest, WithoutCamerasTheDropdownHidesAndTheControlsStayHidden) {
    auto tool = Tool();
    tool->OnEnumerateCamerasClick();
    EXPECT_FALSE(Shown(tool->cameraDropdown->gameObject()));
    EXPECT_FALSE(Shown(tool->cameraSizeSlider->gameObject()));
    EXPECT_FALSE(Shown(tool->applyPresetButton->gameObject()));
    // Neither this call nor the next has an expectation after it; the test passes when both return
    // normally with no camera selected.
    tool->cameraSizeSlider->SetValue(30.0f);  // nothing selected: nothing to change
    tool->OnApplyPreset();
}

TEST_F(CameraToolTest, TheSizeSliderSetsFieldOfViewOrOrthographicSizeAndPresetsApply) {
    StorePresets({"Low"});
    auto perspective = Engine::GameObject::Create("Perspective")->AddComponent<Engine::Camera>();
    auto flat = Engine::GameObject::Create("Flat")->AddComponent<Engine::Camera>();
    flat->SetOrthographic(true);
    auto tool = Tool();
    tool->OnEnumerateCamerasClick();
    ASSERT_EQ(tool->cameraDropdown->options().size(), 2u);
    // Listing the cameras selects the first one without any change of the dropdown, so the
    // controls appear at once. The label shows that camera's field of view with one decimal.
    EXPECT_EQ(tool->SelectedCamera(), 0);
    EXPECT_TRUE(Shown(tool->cameraSizeSlider->gameObject()));
    EXPECT_EQ(tool->cameraSizeLabel->text(), "60.0");

    tool->cameraSizeSlider->SetValue(35.5f);
    EXPECT_FLOAT_EQ(perspective->fieldOfView(), 35.5f);
    EXPECT_EQ(tool->cameraSizeLabel->text(), "35.5");
    // The camera starts at the origin unrotated, so a distance of 2 puts it at (0, 0, 2).
    tool->cameraDistanceSlider->SetValue(2.0f);
    EXPECT_EQ(perspective->transform()->position(), Engine::Vector3(0, 0, 2));

    // The selection moves to the orthographic camera. The same slider now writes the orthographic
    // size, and the first camera must keep its 35.5.
    tool->cameraDropdown->SetValue(1);
    tool->cameraSizeSlider->SetValue(3.0f);
    EXPECT_FLOAT_EQ(flat->orthographicSize(), 3.0f);
    EXPECT_FLOAT_EQ(perspective->fieldOfView(), 35.5f);

    tool->OnApplyPreset();
    EXPECT_TRUE(flat->orthographic()) << "no preset chosen yet";
    tool->presetsDropdown->SetValue(0);
    // The handler is called directly, so the choice counts even if setting the dropdown to 0
    // reports no change.
    tool->OnPresetChanged(0);
    tool->OnApplyPreset();
    // The preset is perspective, so applying it switches the camera's projection and its size of
    // 40 becomes the field of view.
    EXPECT_FALSE(flat->orthographic());
    EXPECT_FLOAT_EQ(flat->fieldOfView(), 40.0f);
    EXPECT_EQ(flat->transform()->position(), Engine::Vector3(0, 1, -5));
}
