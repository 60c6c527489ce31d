// Settings a group of elements shares: an alpha that multiplies every graphic below it, whether its controls
// react to input, and whether its graphics take pointer raycasts. Groups nest: each multiplies or ands with the
// groups above it unless it ignores them.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"

namespace Engine {

class CanvasGroup final : public SceneComponent {
public:
    // 0..1 (clamped); 1 by default.
    float alpha() const noexcept { return groupAlpha; }
    void SetAlpha(float value);
    // True by default.
    bool interactable() const noexcept { return canInteract; }
    void SetInteractable(bool value) noexcept { canInteract = value; }
    bool blocksRaycasts() const noexcept { return blocks; }
    void SetBlocksRaycasts(bool value) noexcept { blocks = value; }
    // False by default: groups above multiply in.
    bool ignoreParentGroups() const noexcept { return ignoreParents; }
    void SetIgnoreParentGroups(bool value) noexcept { ignoreParents = value; }

    // What the enabled groups on the object and its ancestors give it (up to and including the first that
    // ignores its parents): the product of their alphas, and whether all are interactable / block raycasts.
    static float AlphaOf(const Ref<GameObject>& object);
    static bool IsInteractable(const Ref<GameObject>& object);
    static bool BlocksRaycasts(const Ref<GameObject>& object);

private:
    float groupAlpha = 1.0f;
    bool canInteract = true;
    bool blocks = true;
    bool ignoreParents = false;
};

}  // namespace Engine
