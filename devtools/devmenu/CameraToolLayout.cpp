// Size runs over any field of view (and small orthographic sizes); distance 20 units either way.
#include "devtools/devmenu/CameraToolLayout.h"

#include "devtools/uamenu/UaTemplateParts.h"

// Creates the camera tool's controls inside the given row and stores each in the tool's own field.
// Buttons and labels take the left column, dropdowns and sliders the right. Both labels start
// empty, and no handlers are attached here.
void LayOutCameraTool(const Engine::Ref<Engine::GameObject>& row, CameraUtilitiesTool& tool,
                      const CameraToolCaptions& captions) {
    using namespace UaMenu::V2::Parts;
    // Takes the x range and then the y range, and regroups them into the two corners: Enumerate
    // runs from (0.02, 0.62) to (0.36, 0.78).
    auto area = [&](const char* name, float x0, float x1, float y0, float y1) {
        return Stretch(row, name, Engine::Vector2(x0, y0), Engine::Vector2(x1, y1));
    };
    tool.enumerateCamerasButton = MakeButton(area("Enumerate", 0.02f, 0.36f, 0.62f, 0.78f), captions.enumerate);
    tool.cameraDropdown = MakeDropdown(area("Cameras", 0.38f, 0.98f, 0.82f, 0.98f));
    tool.presetsDropdown = MakeDropdown(area("Presets", 0.38f, 0.98f, 0.62f, 0.78f));
    tool.applyPresetButton = MakeButton(area("Apply", 0.02f, 0.36f, 0.42f, 0.58f), captions.apply);
    tool.cameraSizeLabel = Caption(area("SizeLabel", 0.02f, 0.36f, 0.22f, 0.38f), "", 32);
    tool.cameraSizeSlider = MakeSlider(area("Size", 0.38f, 0.98f, 0.22f, 0.38f));
    // The limits stay inside 0 and 180 degrees, where a perspective projection breaks down.
    tool.cameraSizeSlider->SetMinValue(0.1f);
    tool.cameraSizeSlider->SetMaxValue(179.0f);
    tool.cameraDistanceLabel = Caption(area("DistanceLabel", 0.02f, 0.36f, 0.02f, 0.18f), "", 32);
    tool.cameraDistanceSlider = MakeSlider(area("Distance", 0.38f, 0.98f, 0.02f, 0.18f));
    tool.cameraDistanceSlider->SetMinValue(-20.0f);
    tool.cameraDistanceSlider->SetMaxValue(20.0f);
}
