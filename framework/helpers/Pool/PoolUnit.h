// One pooled object of a group, with the state that says whether it waits idle or is out at work.
#pragma once

#include <memory>
#include <utility>

#include "framework/helpers/Pool/PoolTarget.h"
#include "framework/helpers/Pool/PoolUnitStateType.h"

namespace Modules::General::Pool {

class UnitGroup;

class PoolUnit {
public:
    explicit PoolUnit(PoolTarget target) : target(std::move(target)) {}

    PoolTarget target;
    // Its group (the design's parentList); empty until the group that made the unit takes it.
    std::weak_ptr<UnitGroup> parentList;
    PoolUnitStateType State = PoolUnitStateType::Idle;

    // Its group's RestoreUnit(this), when it has a group.
    void Restore();
};

}  // namespace Modules::General::Pool
