// Component searches over a scene object's hierarchy, recursive layer settings and immediate drawing of its
// meshes at another pose.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Modules::General {

class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // None for none; the object's own T, else a depth-first search of the children in order (inactive too).
    template <class T>
    static Engine::Ref<T> FindComponentInChildren(const Engine::Ref<Engine::GameObject>& object) {
        if (!object) return {};
        if (auto own = object->GetComponent<T>()) return own;
        for (const auto& child : object->transform()->GetChildren()) {
            if (auto found = FindComponentInChildren<T>(child->gameObject())) return found;
        }
        return {};
    }

    // Appends the first T of the object and of each descendant that has one, pre-order; nothing for none.
    template <class T>
    static void FindComponentsInChildren(const Engine::Ref<Engine::GameObject>& object,
                                         std::vector<Engine::Ref<T>>& list) {
        if (!object) return;
        if (auto own = object->GetComponent<T>()) list.push_back(own);
        for (const auto& child : object->transform()->GetChildren())
            FindComponentsInChildren<T>(child->gameObject(), list);
    }

    // The first T on the object or its ancestors, nearest first; none when there is none.
    template <class T>
    static Engine::Ref<T> FindComponentInParent(const Engine::Ref<Engine::GameObject>& object) {
        for (auto at = object ? object->transform() : Engine::Ref<Engine::Transform>(); at; at = at->parent()) {
            if (auto found = at->gameObject()->GetComponent<T>()) return found;
        }
        return {};
    }

    // As FindComponentInParent from the parent on, skipping ancestors that are not active in the hierarchy.
    template <class T>
    static Engine::Ref<T> GetComponentOnlyInParent(const Engine::Ref<Engine::GameObject>& object) {
        if (!object) return {};
        for (auto at = object->transform()->parent(); at; at = at->parent()) {
            if (!at->gameObject()->activeInHierarchy()) continue;
            if (auto found = at->gameObject()->GetComponent<T>()) return found;
        }
        return {};
    }

    // The live component in slot, else the object's T (added when missing), stored in slot.
    template <class T>
    static Engine::Ref<T> GetRequiredComponent(const Engine::Ref<Engine::GameObject>& object, Engine::Ref<T>& slot) {
        if (slot) return slot;
        slot = object->GetComponent<T>();
        if (!slot) slot = object->AddComponent<T>();
        return slot;
    }

    // The engine's search of the object and its active descendants; true when found.
    template <class T>
    static bool TryGetComponentInChildren(const Engine::Ref<Engine::GameObject>& object, Engine::Ref<T>& component) {
        component = object->GetComponentInChildren<T>();
        return static_cast<bool>(component);
    }

    // Every live T the engine knows of, inactive ones included, except those flagged not editable.
    template <class T>
    static std::vector<Engine::Ref<T>> GetAllObjectsInScene() {
        std::vector<Engine::Ref<T>> found;
        for (const auto& object : Engine::Object::FindObjectsOfType<T>(true)) {
            const auto flags = static_cast<unsigned>(object->hideFlags());
            if (flags & static_cast<unsigned>(Engine::HideFlags::NotEditable)) continue;
            found.push_back(object);
        }
        return found;
    }

    // The layer of the object and every descendant; nothing for none.
    static void SetLayerRecursively(const Engine::Ref<Engine::GameObject>& object, int layer);
    // The renderer and the canvas of the object and of every descendant get the sorting layer id and, when given,
    // the order.
    static void SetSortingLayerRecursively(const Engine::Ref<Engine::GameObject>& object, int layerId,
                                           std::optional<int> order = std::nullopt);

    // Draws the object's skinned and static meshes now, with their own materials (or replaceShader when set),
    // as if the object stood at this pose. Main thread; not re-entrant (it fills the two static lists).
    static void Render(const Engine::Ref<Engine::GameObject>& object, Engine::Vector3 position,
                       Engine::Quaternion rotation, Engine::Vector3 scale = Engine::Vector3(1.0f, 1.0f, 1.0f));

    static Engine::Ref<Engine::Shader> replaceShader;  // none unless set

private:
    static std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> skinnedRenderers;
    static std::vector<Engine::Ref<Engine::MeshFilter>> meshFilters;
};

}  // namespace Modules::General
