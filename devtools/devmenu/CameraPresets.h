// Camera presets: a saved camera placement and projection, their settings asset "StaticCameraPresetsStorage"
// (an empty storage in memory without it), and the authoring component that records the camera it sits on.
#pragma once

#include <string>
#include <vector>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Camera.h"
#include "engine/resources/ScriptableObject.h"

struct CameraPreset {
    Engine::Vector3 position;
    Engine::Vector3 rotation;  // Euler angles, degrees
    bool isOrthographic = false;
    float cameraSize = 0.0f;  // orthographic size, or the vertical field of view of a perspective camera
    std::string alias;

    // Projection kind, size or field of view, world position and rotation.
    void ApplyTo(Engine::Camera& camera) const;
};

class StaticCameraPresetsStorage final : public Engine::ScriptableObject {
public:
    std::vector<CameraPreset> cameraPresets;

    // Loaded once; without the asset a new empty storage kept for the process.
    static Engine::Ref<StaticCameraPresetsStorage> Instance();
    static void ResetForTests();
    // Registers the loader of {"$type": "StaticCameraPresetsStorage", "cameraPresets": [{"position": {x, y, z},
    // "rotation": {x, y, z}, "isOrthographic", "cameraSize", "alias"}]}.
    static void RegisterAsset();
};

// How the presets are listed: the alias, or "Preset #<1-based position>" for an empty one.
std::vector<std::string> CameraPresetNames(const std::vector<CameraPreset>& presets);

// An authoring aid on a camera's object: Save records that camera as a new preset.
class StaticCameraPresets final : public Engine::SceneComponent {
public:
    std::string aliasEditor;
    std::string save = "Save";
    Core::Event<> OnPresetSaved;

    // Appends the camera's world position, Euler angles, projection and size with alias
    // MakeUniqueNonEmptyAlias(aliasEditor), then raises OnPresetSaved.
    void Save();
    // Empty stays empty. Otherwise one pass over the stored presets in order: whenever one's alias equals the
    // candidate, the candidate becomes alias + " " + (its last character as a digit + 1, or 1). One pass only,
    // so "Top 1" stored before "Top" gives "Top 1" again.
    static std::string MakeUniqueNonEmptyAlias(const std::string& alias);
};
