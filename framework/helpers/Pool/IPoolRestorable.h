// Implemented by components that reset themselves when their object is given back to a pool.
#pragma once

namespace Modules::General::Pool {

class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;
};

}  // namespace Modules::General::Pool
