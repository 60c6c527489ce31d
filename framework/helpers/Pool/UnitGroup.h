// One template's units in a pool: an idle list reused first-in first-out, and the work list of units handed out.
#pragma once

#include <deque>
#include <memory>
#include <type_traits>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/Pool/PoolTarget.h"
#include "framework/helpers/Pool/PoolUnit.h"

namespace Modules::General::Pool {

class Pool;

class UnitGroup : public std::enable_shared_from_this<UnitGroup> {
public:
    using UnitList = std::deque<std::shared_ptr<PoolUnit>>;

    explicit UnitGroup(Pool& pool) : pool(&pool) {}
    UnitGroup(const UnitGroup&) = delete;
    UnitGroup& operator=(const UnitGroup&) = delete;

    Pool* pool;  // the owning pool, which outlives its groups
    UnitList idleList;
    UnitList workList;
    // The scene object copied for scene-object and component units (the design's "template", a C++ keyword).
    Engine::Ref<Engine::GameObject> templateObject;
    bool restoreComponents = true;

    // The unit given back first, else a new one (none when none can be made); it goes to work (under the manager's
    // "Work" anchor when it has a scene object). Answers the target as a T, or none when it is no T (the unit
    // stays at work). Units whose engine object was destroyed while idle are dropped.
    template <class T>
    PoolHandle<T> TakeUnit();
    // A new idle unit, counted and mapped by the pool. T = GameObject: a copy of the template (named as the
    // template); a component type: that component of a new copy (a copy without one is destroyed again); any
    // other type: a new T from its parameterless constructor. None without a live template for the engine types.
    template <class T>
    std::shared_ptr<PoolUnit> CreateNewUnit();
    // A unit at work goes back to the idle list: components of its object implementing IPoolRestorable are
    // restored (when restoreComponents), and the object is parked under the hidden "Idle" anchor. Anything else
    // (none, an idle unit, a unit of another group) is ignored.
    void RestoreUnit(PoolUnit* unit);
    // Destroys the idle units, and the working ones with clearWorkList; true when the work list is then empty.
    bool Clear(bool clearWorkList);
    // From the last unit back: unmapped, its scene object destroyed (at the end of the frame), uncounted.
    void ClearList(UnitList& list);
    // Only while no live template is set (else the engine error "You can't reset the template!"): a component
    // gives its scene object, a scene object itself; none and anything else change nothing.
    void SetTemplate(const PoolTemplate& newTemplate);
    void SetRestoreComponents(bool value) noexcept { restoreComponents = value; }

private:
    std::shared_ptr<PoolUnit> TakeIdle();
    void BeginWork(const std::shared_ptr<PoolUnit>& unit);
    std::shared_ptr<PoolUnit> AddNewUnit(PoolTarget target);
    Engine::Ref<Engine::GameObject> InstantiateTemplate() const;
};

template <class T>
PoolHandle<T> UnitGroup::TakeUnit() {
    std::shared_ptr<PoolUnit> unit = TakeIdle();
    if (!unit) {
        unit = CreateNewUnit<T>();
        if (!unit) return {};
        unit->parentList = weak_from_this();
    }
    BeginWork(unit);
    return unit->target.template As<T>();
}

template <class T>
std::shared_ptr<PoolUnit> UnitGroup::CreateNewUnit() {
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        Engine::Ref<Engine::GameObject> copy = InstantiateTemplate();
        if (!copy) return nullptr;
        return AddNewUnit(PoolTarget(copy));
    } else if constexpr (std::is_base_of_v<Engine::Component, T>) {
        Engine::Ref<Engine::GameObject> copy = InstantiateTemplate();
        if (!copy) return nullptr;
        Engine::Ref<T> component = copy->template GetComponent<T>();
        if (!component) {
            Engine::Object::Destroy(copy);
            return nullptr;
        }
        return AddNewUnit(PoolTarget(component));
    } else {
        static_assert(!std::is_base_of_v<Engine::Object, T>,
                      "engine objects are pooled as scene objects or components of a template's copies");
        return AddNewUnit(PoolTarget(std::make_shared<T>()));
    }
}

}  // namespace Modules::General::Pool
