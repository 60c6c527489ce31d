// Declared for components that would prepare themselves when taken from a pool; no pool calls it.
#pragma once

namespace Modules::General::Pool {

class IPoolRespawnable {
public:
    virtual ~IPoolRespawnable() = default;
    virtual void Respawn() = 0;
};

}  // namespace Modules::General::Pool
