// Implemented by components of pooled objects that want to hear when their object leaves or enters its pool.
#pragma once

namespace Modules::General::Obsolete {

class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;
    // On the object and its active descendants, after it left the pool (and after the pop's preAction).
    virtual void OnCreateFromPool() = 0;
    // On the object and its active descendants, as it enters the pool.
    virtual void OnReturnToPool() = 0;
    // On the object itself, after OnCreateFromPool.
    virtual void OnPop() = 0;
    // On the object itself, after OnReturnToPool.
    virtual void OnPush() = 0;
};

}  // namespace Modules::General::Obsolete
