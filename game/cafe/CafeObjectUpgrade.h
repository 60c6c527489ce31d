// An upgradable café object: flashes bright and swells before it is replaced, and its successor fades back from
// that brightness and size to its own.
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class CafeObjectUpgrade : public Engine::SceneComponent {
public:
    static constexpr float FlashDuration = 0.5f;
    static constexpr float FlashGrowth = 0.1f;  // added to each scale axis at full flash

    // Editor: the renderers whose materials flash.
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    // The flash in of the object about to be replaced; a fade-back still running is finished first. The caller
    // attaches the swap to its completion.
    Engine::Sequence FlashUpgrade();
    // A float from one value to another over the duration, written into "_FlashImpact" of every material.
    Engine::Tweener<float> SetFlashValueMaterials(float from, float to, float duration);
    // The flash out of the object that has just replaced the old one: starts as bright and large as the old
    // one ended, then returns to no flash and unit scale.
    void UnflashUpgraded();

    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return materials; }
    bool IsUnflashing() const { return unFlashSequence.IsActive(); }

protected:
    void Awake() override;

private:
    void WriteFlash(float value) const;

    std::vector<Engine::Ref<Engine::Material>> materials;
    int flashImpactId = 0;
    Engine::Sequence unFlashSequence;
};
