// Moving units between a group's idle and work lists, making new ones from the template and clearing them.
#include "framework/helpers/Pool/UnitGroup.h"

#include <algorithm>

#include "engine/loop/Debug.h"
#include "engine/resources/Instantiate.h"
#include "framework/helpers/Pool/Pool.h"

namespace Modules::General::Pool {

// RestoreUnit adds at the back and this takes from the front, so the unit that has waited longest
// is reused first. The returned unit is in neither list until BeginWork files it, and null tells
// TakeUnit to make a new one.
std::shared_ptr<PoolUnit> UnitGroup::TakeIdle() {
    while (!idleList.empty()) {
        std::shared_ptr<PoolUnit> unit = idleList.front();
        idleList.pop_front();
        // An engine object destroyed while it waited can never be handed out again.
        if (unit->target.IsEngineObject() && !unit->target.EngineObject()) {
            pool->ForgetUnit(*unit);
            continue;
        }
        return unit;
    }
    return nullptr;
}

// Used for reused and new units alike. The list and State are updated first, so OnTookUnit already
// sees a unit at work.
void UnitGroup::BeginWork(const std::shared_ptr<PoolUnit>& unit) {
    workList.push_back(unit);
    unit->State = PoolUnitStateType::Work;
    pool->OnTookUnit(*unit);
}

// The pool learns of the unit here, but no list holds it yet; TakeUnit then sets parentList and
// has BeginWork list it.
std::shared_ptr<PoolUnit> UnitGroup::AddNewUnit(PoolTarget target) {
    auto unit = std::make_shared<PoolUnit>(std::move(target));
    pool->AddUnit(unit);
    return unit;
}

Engine::Ref<Engine::GameObject> UnitGroup::InstantiateTemplate() const {
    if (!templateObject) return {};
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(templateObject);
    copy->SetName(templateObject->name());
    return copy;
}

void UnitGroup::RestoreUnit(PoolUnit* unit) {
    // A second restore of the same unit stops here, because the first one set it to Idle.
    if (!unit || unit->State != PoolUnitStateType::Work) return;
    auto found =
        std::find_if(workList.begin(), workList.end(), [unit](const auto& entry) { return entry.get() == unit; });
    if (found == workList.end()) return;
    // This copy keeps the unit alive through the erase, which may drop the last other owner while
    // the argument is only a raw pointer.
    std::shared_ptr<PoolUnit> held = *found;
    workList.erase(found);
    idleList.push_back(held);
    held->State = PoolUnitStateType::Idle;
    pool->OnRestoreUnit(*held);
}

bool UnitGroup::Clear(bool clearWorkList) {
    ClearList(idleList);
    if (clearWorkList) ClearList(workList);
    return workList.empty();
}

void UnitGroup::ClearList(UnitList& list) {
    while (!list.empty()) {
        std::shared_ptr<PoolUnit> unit = list.back();
        // The pool is told while the target is still intact, before its scene object is destroyed.
        pool->ForgetUnit(*unit);
        if (Engine::Ref<Engine::GameObject> object = unit->target.SceneObject()) Engine::Object::Destroy(object);
        list.pop_back();
    }
}

void UnitGroup::SetTemplate(const PoolTemplate& newTemplate) {
    if (templateObject) {
        Engine::Debug::LogError("You can't reset the template!");
        return;
    }
    const Engine::Ref<Engine::Object>& candidate = newTemplate.EngineObject();
    if (auto object = candidate.As<Engine::GameObject>()) {
        templateObject = object;
    } else if (auto component = candidate.As<Engine::Component>()) {
        // Copies are made of whole scene objects, so a component is kept as its owner, and
        // CreateNewUnit looks the component up again on each copy.
        templateObject = component->gameObject();
    }
}

}  // namespace Modules::General::Pool
