// Where a pooled unit is: idle in its group or out at work.
#pragma once

namespace Modules::General::Pool {

enum class PoolUnitStateType { None = 0, Idle = 1, Work = 2 };

}  // namespace Modules::General::Pool
