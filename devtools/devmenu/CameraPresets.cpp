// Presets: applying, listing, storing and recording.
#include "devtools/devmenu/CameraPresets.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "gameplay/AssetJson.h"

namespace {

// Keeps one preset storage for the process and carries camera settings into and out of it.
// Instance fills the cached reference on first use; Save reads the camera on its own object,
// derives an alias, appends the preset and then raises its event, and ApplyTo writes a preset back
// to a camera. One size field serves both projections, so saving and applying branch on the same
// flag.
Engine::Ref<StaticCameraPresetsStorage>& Cached() {
    static Engine::Ref<StaticCameraPresetsStorage> storage;
    return storage;
}

}  // namespace

void CameraPreset::ApplyTo(Engine::Camera& camera) const {
    camera.SetOrthographic(isOrthographic);
    // The flag decides what the number means: 60 is a size for an orthographic camera and 60
    // degrees for a perspective one.
    if (isOrthographic) {
        camera.SetOrthographicSize(cameraSize);
    } else {
        camera.SetFieldOfView(cameraSize);
    }
    camera.transform()->SetPositionAndRotation(position, Engine::Quaternion::Euler(rotation.x, rotation.y, rotation.z));
}

Engine::Ref<StaticCameraPresetsStorage> StaticCameraPresetsStorage::Instance() {
    auto& storage = Cached();
    if (!storage) storage = Engine::Resources::LoadSettings<StaticCameraPresetsStorage>();
    // Callers use the result without a null check and rely on this fallback.
    if (!storage) storage = Engine::ScriptableObject::CreateInstance<StaticCameraPresetsStorage>();
    return storage;
}

// The next Instance call looks for the asset again, so presets added only in memory don't carry
// over.
void StaticCameraPresetsStorage::ResetForTests() { Cached().Reset(); }

void StaticCameraPresetsStorage::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<StaticCameraPresetsStorage>(
        [](StaticCameraPresetsStorage& storage, const nlohmann::json& json) {
            const auto& object = AssetJson::RequireObject(json, "StaticCameraPresetsStorage");
            auto found = object.find("cameraPresets");
            // A missing or non-array list leaves the storage empty instead of failing the load.
            if (found == object.end() || !found->is_array()) return;
            for (const auto& entry : *found) {
                const auto& preset = AssetJson::RequireObject(entry, "cameraPresets");
                // The values follow the field order of CameraPreset, so reordering its fields
                // means reordering this list and the one in Save.
                storage.cameraPresets.push_back({AssetJson::Vector3Value(preset, "position", Engine::Vector3::zero),
                                                 AssetJson::Vector3Value(preset, "rotation", Engine::Vector3::zero),
                                                 AssetJson::Bool(preset, "isOrthographic", false),
                                                 AssetJson::Float(preset, "cameraSize", 0.0f),
                                                 AssetJson::String(preset, "alias")});
            }
        });
}

std::vector<std::string> CameraPresetNames(const std::vector<CameraPreset>& presets) {
    std::vector<std::string> names;
    names.reserve(presets.size());
    for (size_t i = 0; i < presets.size(); ++i) {
        // Names keep the presets' indices, so a list position selects the same preset: aliases "",
        // "Top", "" give "Preset #1", "Top", "Preset #3".
        names.push_back(presets[i].alias.empty() ? "Preset #" + std::to_string(i + 1) : presets[i].alias);
    }
    return names;
}

std::string StaticCameraPresets::MakeUniqueNonEmptyAlias(const std::string& alias) {
    if (alias.empty()) return alias;
    std::string candidate = alias;
    for (const auto& preset : StaticCameraPresetsStorage::Instance()->cameraPresets) {
        if (preset.alias != candidate) continue;
        // The alias equals a non-empty candidate here, so back() has a character to read. With
        // "Top" and "Top 1" stored in that order, a new "Top" becomes "Top 1" and then "Top 2";
        // the number is added to the original alias, so suffixes don't pile up.
        const char last = preset.alias.back();
        const int n = last >= '0' && last <= '9' ? last - '0' + 1 : 1;
        candidate = alias + " " + std::to_string(n);
    }
    return candidate;
}

void StaticCameraPresets::Save() {
    auto camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    const bool orthographic = camera->orthographic();
    // The alias is worked out before the append, so the new preset is never compared with itself.
    StaticCameraPresetsStorage::Instance()->cameraPresets.push_back(
        {transform()->position(), transform()->eulerAngles(), orthographic,
         orthographic ? camera->orthographicSize() : camera->fieldOfView(), MakeUniqueNonEmptyAlias(aliasEditor)});
    // Raised after the append, so handlers find the new preset last in the storage.
    OnPresetSaved.Raise();
}
