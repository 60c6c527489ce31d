// The runtime's disposable contract: what a scope calls on the instances it captured when it ends.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Ioc {

// A class whose instances the container should dispose registers Implements<IDisposable>(); the container
// recognises disposables by descriptor, not by C++ dynamic type.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

BREWDOCK_INTERFACE(IDisposable, "System", "IDisposable") {}

}  // namespace Modules::General::Ioc
