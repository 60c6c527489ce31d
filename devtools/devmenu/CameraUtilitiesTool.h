// The camera tool of both developer menus: lists the active cameras, changes the selected one's size (or field
// of view) and its distance along its forward axis, and applies stored presets. Before a camera or a preset is
// chosen the sliders and the apply button do nothing.
#pragma once

#include <vector>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class StaticCameraPresets;

class CameraUtilitiesTool {
public:
    CameraUtilitiesTool() = default;
    CameraUtilitiesTool(const CameraUtilitiesTool&) {}  // a copy's state starts anew; its controls are retargeted
    CameraUtilitiesTool& operator=(const CameraUtilitiesTool&) = delete;
    virtual ~CameraUtilitiesTool() = default;

    Engine::Ref<Engine::UI::Dropdown> cameraDropdown;
    Engine::Ref<Engine::UI::Button> enumerateCamerasButton;
    Engine::Ref<Engine::UI::Dropdown> presetsDropdown;
    Engine::Ref<Engine::UI::Button> applyPresetButton;
    Engine::Ref<Engine::UI::Slider> cameraSizeSlider;
    Engine::Ref<Engine::UI::Slider> cameraDistanceSlider;
    Engine::Ref<Engine::UI::Text> cameraSizeLabel;
    Engine::Ref<Engine::UI::Text> cameraDistanceLabel;

    const std::vector<Engine::Ref<Engine::Camera>>& Cameras() const { return cameras; }
    int SelectedCamera() const { return selectedCamera; }
    int SelectedPreset() const { return selectedPreset; }

    void OnEnumerateCamerasClick();
    void OnCameraChanged(int index);
    void OnCameraSizeChanged(float value);
    void OnCameraDistanceChanged(float value);
    void OnPresetChanged(int index) { selectedPreset = index; }
    void OnApplyPreset();
    // For a preset recorder's saved event: the presets listed again, their controls shown when there are any.
    void OnPresetSaved();

protected:
    // Wires the controls, lists the presets and hides the camera controls.
    void InitTool();
    // Removes every listener of the controls and leaves the enumerated cameras' preset recorders.
    void ReleaseTool();

private:
    Engine::Camera* Selected() const;
    void FillPresets();
    void ShowCameraControls(bool shown);
    void ShowPresetControls();

    std::vector<Engine::Ref<Engine::Camera>> cameras;
    std::vector<std::pair<Engine::Ref<StaticCameraPresets>, Core::SubscriptionToken>> recorders;
    int selectedCamera = -1;
    int selectedPreset = -1;
    Engine::Vector3 originalPosition;
};
