// The café's upgradable furniture: which anchors each object type stands at, placing the object of a level there
// and swapping it for a better one with a flash and a puff of cloud.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/cafe/CafeObjectUpgrade.h"
#include "game/cafe/UpgradeCafeType.h"

class CafeUpgradeController : public Engine::SceneComponent {
public:
    static constexpr float UpgradeEffectLifetime = 1.2f;

    // One anchor: the object standing there now and the flash running on it.
    struct CachedUpgradeObjectRoot {
        UpgradeCafeType upgradeType = UpgradeCafeType::None;
        Engine::Ref<Engine::Transform> root;
        std::vector<Engine::Ref<Engine::Transform>> effectRoots;
        Engine::Ref<CafeObjectUpgrade> cafeObject;
        Engine::Sequence tween;
    };

    // Editor: the anchors of each type, and the points where the upgrade effect plays for an anchor.
    std::map<UpgradeCafeType, std::vector<Engine::Ref<Engine::Transform>>> upgradeRoots;
    std::vector<std::pair<Engine::Ref<Engine::Transform>, std::vector<Engine::Ref<Engine::Transform>>>>
        upgradeEffectRoots;

    // One record per anchor, in type then anchor order; hides each anchor's editor placeholder (its first child).
    void Initialize();
    // Places the object of this level at every anchor of the type where none stands yet; elsewhere swaps it,
    // with a flash when animated (a swap asked for while one still flashes replaces that one's ending).
    void Upgrade(UpgradeCafeType type, int objectLevel, bool animated);
    // Shows or hides the anchors of tables, chairs, rugs, lamps and both decors with what stands there.
    void EnableCafeObjects(bool enable);
    // The type's template of that level (Data::CafeUpgrade) under the anchor with its local placement. A missing
    // template, or one without CafeObjectUpgrade, is InvalidOperationException.
    Engine::Ref<CafeObjectUpgrade> CreateUpgradeObject(UpgradeCafeType type, int objectLevel,
                                                       const Engine::Ref<Engine::Transform>& root);
    // The upgrade cloud at the point, removed after UpgradeEffectLifetime seconds of game time.
    void PlayUpgradeParticles(const Engine::Ref<Engine::Transform>& point);

    const std::vector<CachedUpgradeObjectRoot>& CachedUpgradeObjectRoots() const { return cachedUpgradeObjectRoots; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Swap(CachedUpgradeObjectRoot& record, int objectLevel);
    void PlayEffects(const CachedUpgradeObjectRoot& record);

    std::vector<CachedUpgradeObjectRoot> cachedUpgradeObjectRoots;
    Core::ScopedSubscription uaSubscription;
};
