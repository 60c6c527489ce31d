// A developer-tool settings asset's JSON file (the colour schemes, the older colour-scheme storage, the developer
// menu's look, the camera presets) offered to each of the four loaders, then used as the tools use it: each loads
// or is refused with one error line, loads the same twice, and whatever loads can be listed, applied to the
// scene and reverted without a fault.
#include <string>

#include "devtools/colorschemes/ColorSchemeManager.h"
#include "devtools/devmenu/CameraPresets.h"
#include "devtools/devmenu/ColorSchemeStorage.h"
#include "devtools/devmenu/DevMenuSettings.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"

namespace {

template <class T>
Engine::Ref<T> LoadTwice() {
    const auto first = Engine::Resources::Load<T>("Fuzzed");
    FUZZ_CHECK(first == Engine::Resources::Load<T>("Fuzzed"));
    return first;
}

void UseColorSchemes(ColorSchemes::ColorSchemeManager& manager) {
    for (const auto& scheme : manager.colorSchemes) {
        (void)scheme->ActivePreset();
        for (const auto& target : scheme->targets) {
            for (int i = 0; i < target->ParamCount(); ++i) {
                const auto colorId = target->GetColorId(i);
                FUZZ_CHECK(colorId.has_value());
                (void)scheme->GetColor(*colorId);
            }
        }
        ColorSchemes::ColorSchemeManager::ApplyToMaterials(*scheme, "");
        for (int i = 0; i < static_cast<int>(scheme->presets.size()); ++i) scheme->SetActivePreset(i);
    }
}

void UseOlderSchemes(ColorSchemeStorage& storage) {
    int largest = -1;
    for (auto& scheme : storage.Schemes()) {
        largest = std::max(largest, scheme.schemeId);
        (void)scheme.GetSchemeType();
        (void)scheme.IsNeedDrawGradient();
        (void)scheme.IsNeedDrawSchemeAdapter();
        for (const auto& preset : scheme.Presets()) scheme.Apply(preset);
        scheme.RevertChanges();
    }
    FUZZ_CHECK(storage.GetMaxSchemeId() == largest);
}

void UseCameraPresets(const StaticCameraPresetsStorage& storage) {
    const auto names = CameraPresetNames(storage.cameraPresets);
    FUZZ_CHECK(names.size() == storage.cameraPresets.size());
    auto camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    for (const auto& preset : storage.cameraPresets) preset.ApplyTo(*camera);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        ColorSchemes::ColorSchemeManager::RegisterAsset();
        ColorSchemeStorage::RegisterAsset();
        DevMenuSettings::RegisterAsset();
        StaticCameraPresetsStorage::RegisterAsset();
        return true;
    }();
    (void)ready;
    Engine::World::ResetForTests();
    Fuzz::WriteFile(Fuzz::ScratchFolder() / "Fuzzed.json", Fuzz::Text(data, size));
    // Forgets what the previous input left cached.
    Engine::Resources::SetContentRoot(Fuzz::ScratchFolder().string());
    if (auto manager = LoadTwice<ColorSchemes::ColorSchemeManager>()) UseColorSchemes(*manager);
    if (auto storage = LoadTwice<ColorSchemeStorage>()) UseOlderSchemes(*storage);
    (void)LoadTwice<DevMenuSettings>();
    if (auto presets = LoadTwice<StaticCameraPresetsStorage>()) UseCameraPresets(*presets);
    return 0;
}
