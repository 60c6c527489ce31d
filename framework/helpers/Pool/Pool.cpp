// A pool's groups, its map of pooled objects, and where their scene objects go when taken and given back.
#include "framework/helpers/Pool/Pool.h"

#include <vector>

#include "engine/objects/Component.h"
#include "framework/helpers/Pool/IPoolRestorable.h"
#include "framework/helpers/Pool/PoolManager.h"

namespace Modules::General::Pool {

// Keeps one group of units per template and maps each pooled object's identity back to its unit.
// Taking goes through GetUnitGroup to the template's group; giving back starts at Restore, which
// finds the unit and hands it to its group. AddUnit and ForgetUnit maintain the map and the
// created count, while OnTookUnit and OnRestoreUnit move scene objects between the manager's two
// anchors.
std::shared_ptr<UnitGroup> Pool::GetUnitGroup(const PoolTemplate& templateKey) {
    auto found = poolCache.find(templateKey.Key());
    if (found != poolCache.end()) return found->second;
    auto group = std::make_shared<UnitGroup>(*this);
    group->SetTemplate(templateKey);
    group->restoreComponents = restoreComponentsByDefault;
    poolCache.emplace(templateKey.Key(), group);
    return group;
}

void Pool::SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups) {
    restoreComponentsByDefault = value;
    if (!applyForAlreadyCreatedGroups) return;
    for (auto& [key, group] : poolCache) group->restoreComponents = value;
}

// Makes the group when missing, so the choice can be set before the first take; it is lost when
// the group is removed by a clear.
void Pool::SetRestoreComponentsForObject(const PoolTemplate& templateKey, bool value) {
    GetUnitGroup(templateKey)->restoreComponents = value;
}

bool Pool::Restore(const PoolTarget& target) {
    auto found = unitGroupMark.find(target.IdentityKey());
    if (found == unitGroupMark.end()) return false;
    // The shared copy keeps the unit alive during the call below, even if its map entry is erased
    // meanwhile.
    std::shared_ptr<PoolUnit> unit = found->second;
    if (auto group = unit->parentList.lock()) group->RestoreUnit(unit.get());
    return true;
}

void Pool::ClearGroup(const PoolTemplate& templateKey, bool clearWorkList) {
    auto found = poolCache.find(templateKey.Key());
    if (found == poolCache.end()) return;
    std::shared_ptr<UnitGroup> group = found->second;
    if (group->Clear(clearWorkList)) poolCache.erase(templateKey.Key());
}

bool Pool::Clear(bool clearWorkList) {
    // Works from a copy of the keys, since erasing while iterating would invalidate the loop; each
    // key is looked up again in case its group has gone by then.
    std::vector<std::size_t> keys;
    keys.reserve(poolCache.size());
    for (const auto& [key, group] : poolCache) keys.push_back(key);
    for (std::size_t key : keys) {
        auto found = poolCache.find(key);
        if (found == poolCache.end()) continue;
        std::shared_ptr<UnitGroup> group = found->second;
        if (group->Clear(clearWorkList)) poolCache.erase(key);
    }
    return poolCache.empty();
}

void Pool::OnTookUnit(PoolUnit& unit) {
    if (Engine::Ref<Engine::GameObject> object = unit.target.SceneObject()) {
        object->transform()->SetParent(poolManager->WorkAnchor(), true);
    }
}

void Pool::OnRestoreUnit(PoolUnit& unit) {
    Engine::Ref<Engine::GameObject> object = unit.target.SceneObject();
    if (!object) return;
    auto group = unit.parentList.lock();
    if (group && group->restoreComponents) {
        for (const auto& component : object->GetComponents<Engine::Component>()) {
            if (auto* restorable = dynamic_cast<IPoolRestorable*>(component.Get())) restorable->Restore();
        }
    }
    // Checked again because a component's Restore may have destroyed the object.
    if (object) object->transform()->SetParent(poolManager->IdleAnchor(), true);
}

void Pool::AddUnit(const std::shared_ptr<PoolUnit>& unit) {
    ++createdCount;
    unitGroupMark.insert_or_assign(unit->target.IdentityKey(), unit);
}

void Pool::ForgetUnit(const PoolUnit& unit) {
    auto found = unitGroupMark.find(unit.target.IdentityKey());
    // AddUnit may have reassigned this identity to a newer unit, whose entry must stay.
    if (found != unitGroupMark.end() && found->second.get() == &unit) unitGroupMark.erase(found);
    --createdCount;
}

}  // namespace Modules::General::Pool
