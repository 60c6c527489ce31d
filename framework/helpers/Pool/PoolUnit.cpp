// A unit giving itself back through its group.
#include "framework/helpers/Pool/PoolUnit.h"

#include "framework/helpers/Pool/UnitGroup.h"

namespace Modules::General::Pool {

void PoolUnit::Restore() {
    if (auto group = parentList.lock()) group->RestoreUnit(this);
}

}  // namespace Modules::General::Pool
