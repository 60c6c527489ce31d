// A value naming one loaded (or once loaded) scene: a set of root objects built by its registered builder.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"

namespace Engine {

class GameObject;

class Scene {
public:
    Scene() noexcept = default;
    explicit Scene(int handle) noexcept : sceneHandle(handle) {}

    int handle() const noexcept { return sceneHandle; }
    // False for the default value and for handles the engine never gave out.
    bool IsValid() const;
    std::string name() const;
    // The place of its builder in the registration order; -1 for the scenes the engine makes itself.
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    // Root objects in their order (the roots' sibling order).
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    friend bool operator==(Scene a, Scene b) noexcept { return a.sceneHandle == b.sceneHandle; }

private:
    int sceneHandle = 0;
};

}  // namespace Engine
