// Resets, world scale, filling the parent rectangle, deferred destruction, resource instancing and scene-root lookups
// for engine objects.
#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace Modules::General::EngineClassesExtension {

// Local position (0, 0, z), identity local rotation, local scale (1, 1, 1).
void LocalReset(const Engine::Ref<Engine::Transform>& transform, float z = 0.0f);
// World position (0, 0, z), identity world rotation, world scale (1, 1, 1).
void GlobalReset(const Engine::Ref<Engine::Transform>& transform, float z = 0.0f);
// A local scale that gives this world scale; a parent scale of about 0 on an axis counts as the smallest float.
void SetGlobalScale(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 scale);
// Stretches a layout rectangle over its whole parent: anchors (0, 0)-(1, 1), zero offsets, local scale (1, 1, 1). A
// transform without a rectangle transform on its object is left alone.
void FillParent(const Engine::Ref<Engine::Transform>& transform);
void FillParent(const Engine::Ref<Engine::RectTransform>& rect);
// Destroyed at the end of this frame (never at once, so callers in the middle of a frame stay safe); none is
// ignored.
void SafeDestroy(const Engine::Ref<Engine::Object>& object);

// A new instance of the resource of type T at path, under parent (at the root for none). A path that names no
// resource fails with the engine's instantiation error.
template <class T>
Engine::Ref<T> Instantiate(std::string_view path, const Engine::Ref<Engine::Transform>& parent = {}) {
    return Engine::Instantiate(Engine::Resources::Load<T>(path), parent);
}

// The first T of scene: among the active T components, else among every T below the roots of every loaded scene
// (inactive included); none when the scene is not loaded or holds none.
template <class T>
Engine::Ref<T> GetRootComponent(const Engine::Scene& scene) {
    if (!scene.isLoaded()) return {};
    for (const auto& found : Engine::Object::FindObjectsOfType<T>()) {
        if (found->gameObject()->scene() == scene) return found;
    }
    for (int index = 0; index < Engine::SceneManager::sceneCount(); ++index) {
        const Engine::Scene loaded = Engine::SceneManager::GetSceneAt(index);
        if (!loaded.isLoaded()) continue;
        for (const auto& root : loaded.GetRootGameObjects()) {
            for (const auto& found : root->template GetComponentsInChildren<T>(true)) {
                if (found->gameObject()->scene() == scene) return found;
            }
        }
    }
    return {};
}

}  // namespace Modules::General::EngineClassesExtension
