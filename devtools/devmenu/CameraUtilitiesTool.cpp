// Handlers reach the tool by pointer: ReleaseTool removes them all before the tool goes away.
#include "devtools/devmenu/CameraUtilitiesTool.h"

#include <cstdio>

#include "devtools/devmenu/CameraPresets.h"
#include "engine/objects/GameObject.h"

namespace {

// Connects the camera tool's controls to the scene's cameras and the stored presets. InitTool
// wires the handlers, and OnEnumerateCamerasClick then fills the camera list and selects its first
// entry. Handlers that change a camera go through Selected, so they share one index and one bounds
// check. OnCameraChanged records the position that distance changes are measured from. ReleaseTool
// must run before the tool is destroyed, because the handlers capture a raw this.
std::string F1(float value) {
    char buffer[48];
    // The longest finite float prints 39 digits, so with a sign, ".0" and the terminator it takes
    // 43 of the 48 bytes.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

template <class T>
void SetShown(const Engine::Ref<T>& control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

}  // namespace

// Each control is optional, so a template may leave some out. The presets are listed before the
// controls are hidden, and OnCameraChanged shows them once a camera is selected.
void CameraUtilitiesTool::InitTool() {
    if (enumerateCamerasButton) enumerateCamerasButton->onClick().AddListener([this] { OnEnumerateCamerasClick(); });
    if (cameraDropdown) cameraDropdown->onValueChanged().AddListener([this](int i) { OnCameraChanged(i); });
    if (cameraSizeSlider) cameraSizeSlider->onValueChanged().AddListener([this](float v) { OnCameraSizeChanged(v); });
    if (cameraDistanceSlider) {
        cameraDistanceSlider->onValueChanged().AddListener([this](float v) { OnCameraDistanceChanged(v); });
    }
    if (applyPresetButton) applyPresetButton->onClick().AddListener([this] { OnApplyPreset(); });
    if (presetsDropdown) presetsDropdown->onValueChanged().AddListener([this](int i) { OnPresetChanged(i); });
    FillPresets();
    ShowCameraControls(false);
}

void CameraUtilitiesTool::ReleaseTool() {
    if (enumerateCamerasButton) enumerateCamerasButton->onClick().RemoveAllListeners();
    if (cameraDropdown) cameraDropdown->onValueChanged().RemoveAllListeners();
    if (cameraSizeSlider) cameraSizeSlider->onValueChanged().RemoveAllListeners();
    if (cameraDistanceSlider) cameraDistanceSlider->onValueChanged().RemoveAllListeners();
    if (applyPresetButton) applyPresetButton->onClick().RemoveAllListeners();
    if (presetsDropdown) presetsDropdown->onValueChanged().RemoveAllListeners();
    // Recorders belong to the scene's cameras and may outlive the tool, so each subscription is
    // dropped by its token. Clearing the list keeps a second call from using the tokens again.
    for (auto& [recorder, token] : recorders) {
        if (recorder) recorder->OnPresetSaved.Unsubscribe(token);
    }
    recorders.clear();
}

// Null for the initial -1 and for an index past the end of the current list, for example index 2
// after a new enumeration found two cameras.
Engine::Camera* CameraUtilitiesTool::Selected() const {
    if (selectedCamera < 0 || selectedCamera >= static_cast<int>(cameras.size())) return nullptr;
    return cameras[static_cast<size_t>(selectedCamera)].Get();
}

void CameraUtilitiesTool::FillPresets() {
    const auto& presets = StaticCameraPresetsStorage::Instance()->cameraPresets;
    // With no presets the old options stay in the dropdown; ShowPresetControls is what hides it.
    if (presets.empty() || !presetsDropdown) return;
    presetsDropdown->ClearOptions();
    presetsDropdown->AddOptions(CameraPresetNames(presets));
}

void CameraUtilitiesTool::ShowCameraControls(bool shown) {
    SetShown(presetsDropdown, shown);
    SetShown(applyPresetButton, shown);
    SetShown(cameraSizeSlider, shown);
    SetShown(cameraDistanceSlider, shown);
    SetShown(cameraSizeLabel, shown);
    SetShown(cameraDistanceLabel, shown);
}

void CameraUtilitiesTool::ShowPresetControls() {
    const bool any = !StaticCameraPresetsStorage::Instance()->cameraPresets.empty();
    SetShown(presetsDropdown, any);
    SetShown(applyPresetButton, any);
}

void CameraUtilitiesTool::OnEnumerateCamerasClick() {
    cameras = Engine::Camera::allCameras();
    SetShown(cameraDropdown, !cameras.empty());
    // The list is already empty here, so a leftover selected index gives null from Selected.
    if (cameras.empty()) return;
    std::vector<std::string> names;
    for (const auto& camera : cameras) {
        names.push_back(camera->gameObject()->name());
        auto recorder = camera->GetComponent<StaticCameraPresets>();
        bool known = false;
        // Enumerating again meets the same recorders, and a second subscription would run
        // OnPresetSaved twice for each save.
        for (const auto& entry : recorders) known = known || entry.first == recorder;
        if (recorder && !known)
            recorders.emplace_back(recorder, recorder->OnPresetSaved.Subscribe([this] { OnPresetSaved(); }));
    }
    if (cameraDropdown) {
        cameraDropdown->ClearOptions();
        cameraDropdown->AddOptions(names);
        // The dropdown is set silently and the handler called directly below, so the first camera
        // is set up even if the dropdown already stood at 0.
        cameraDropdown->SetValueWithoutNotify(0);
    }
    OnCameraChanged(0);
}

void CameraUtilitiesTool::OnCameraChanged(int index) {
    selectedCamera = index;
    Engine::Camera* camera = Selected();
    if (!camera) return;
    // Distance zero is where the camera stands when selected. A camera moved from 10 to 15 along
    // its axis and then selected again counts from 15.
    originalPosition = camera->transform()->position();
    ShowCameraControls(true);
    FillPresets();
    const float size = camera->orthographic() ? camera->orthographicSize() : camera->fieldOfView();
    if (cameraSizeSlider) cameraSizeSlider->SetValue(size);
    if (cameraSizeLabel) cameraSizeLabel->SetText(F1(size));
    // Reset without notifying, so that selecting a camera does not run OnCameraDistanceChanged.
    if (cameraDistanceSlider) cameraDistanceSlider->SetValueWithoutNotify(0.0f);
    if (cameraDistanceLabel) cameraDistanceLabel->SetText("0");
    // Must follow ShowCameraControls(true), which also shows the preset controls; this hides them
    // again when nothing is stored.
    ShowPresetControls();
}

void CameraUtilitiesTool::OnCameraSizeChanged(float value) {
    if (cameraSizeLabel) cameraSizeLabel->SetText(F1(value));
    Engine::Camera* camera = Selected();
    if (!camera) return;
    if (camera->orthographic()) {
        camera->SetOrthographicSize(value);
    } else {
        camera->SetFieldOfView(value);
    }
}

void CameraUtilitiesTool::OnCameraDistanceChanged(float value) {
    if (cameraDistanceLabel) cameraDistanceLabel->SetText(F1(value));
    Engine::Camera* camera = Selected();
    // The offset is taken from the recorded position, not the current one, so moves do not add up:
    // slider values 2 and then 5 leave the camera 5 units away, not 7.
    if (camera) camera->transform()->SetPosition(originalPosition + camera->transform()->forward() * value);
}

void CameraUtilitiesTool::OnApplyPreset() {
    const auto& presets = StaticCameraPresetsStorage::Instance()->cameraPresets;
    Engine::Camera* camera = Selected();
    // The index is checked against the storage as it is now, since the list may have changed after
    // the choice was made.
    if (!camera || selectedPreset < 0 || selectedPreset >= static_cast<int>(presets.size())) return;
    presets[static_cast<size_t>(selectedPreset)].ApplyTo(*camera);
}

void CameraUtilitiesTool::OnPresetSaved() {
    FillPresets();
    ShowPresetControls();
}
