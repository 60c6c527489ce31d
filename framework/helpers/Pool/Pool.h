// A named pool of the newer family: one unit group per template, and the map from each pooled object to its unit.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/Pool/PoolTarget.h"
#include "framework/helpers/Pool/PoolUnit.h"
#include "framework/helpers/Pool/UnitGroup.h"

namespace Modules::General::Pool {

class PoolManager;

// Main thread only.
class Pool {
public:
    explicit Pool(PoolManager& manager) : poolManager(&manager) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    PoolManager* poolManager;  // the owning manager, which lives for the process
    // By template key: an engine template's instance id, a plain template's hash code.
    std::map<std::size_t, std::shared_ptr<UnitGroup>> poolCache;
    std::map<PoolTarget::Key, std::shared_ptr<PoolUnit>> unitGroupMark;
    // Copied into every new group.
    bool restoreComponentsByDefault = true;

    // Pooled objects that exist now: created minus destroyed.
    int CreatedCount() const noexcept { return createdCount; }

    template <class T>
    PoolHandle<T> TakeObject(const PoolTemplate& templateKey) {
        return GetUnitGroup(templateKey)->template TakeUnit<T>();
    }
    Engine::Ref<Engine::GameObject> TakeSceneObject(const PoolTemplate& templateKey) {
        return TakeObject<Engine::GameObject>(templateKey);
    }
    // The template's group, made (with the template set and restoreComponentsByDefault) when missing.
    std::shared_ptr<UnitGroup> GetUnitGroup(const PoolTemplate& templateKey);

    void SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups);
    void SetRestoreComponentsForObject(const PoolTemplate& templateKey, bool value);
    // False for an object this pool does not hold; else its unit goes back to its group, and true.
    bool Restore(const PoolTarget& target);
    // The template's group is cleared, and removed when its Clear answers true.
    void ClearGroup(const PoolTemplate& templateKey, bool clearWorkList);
    // Every group cleared, those whose Clear answers true removed; true when none is left.
    bool Clear(bool clearWorkList);

    // Called by the groups.
    void OnTookUnit(PoolUnit& unit);
    void OnRestoreUnit(PoolUnit& unit);
    void AddUnit(const std::shared_ptr<PoolUnit>& unit);
    void ForgetUnit(const PoolUnit& unit);

private:
    int createdCount = 0;
};

}  // namespace Modules::General::Pool
