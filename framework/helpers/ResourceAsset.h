// Template holders by resource path: ResourceAsset loads the asset at first use and keeps it; ResourceSceneObject
// also makes one copy in the scene (again once that copy is destroyed) and answers its component T.
#pragma once

#include <string>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"

namespace Modules::General {

// Main thread.
template <class T>
class ResourceAsset {
public:
    explicit ResourceAsset(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    // None when nothing loads from the path (asked again at the next call).
    Engine::Ref<T> Asset() {
        if (!asset) asset = Engine::Resources::Load<T>(path);
        return asset;
    }

private:
    std::string path;
    Engine::Ref<T> asset;
};

// T is a component on the template's root. Main thread.
template <class T>
class ResourceSceneObject {
public:
    explicit ResourceSceneObject(std::string path) : templateAsset(std::move(path)) {}

    // The copy's T; none when the template does not load or its root has no T.
    Engine::Ref<T> Instance() {
        if (!instance) {
            auto original = templateAsset.Asset();
            if (!original) return {};
            auto copy = Engine::Instantiate(original);
            instance = copy ? copy->template GetComponent<T>() : Engine::Ref<T>();
        }
        return instance;
    }
    Engine::Ref<T> InstanceIfExist() const { return instance; }

private:
    ResourceAsset<Engine::GameObject> templateAsset;
    Engine::Ref<T> instance;
};

}  // namespace Modules::General
