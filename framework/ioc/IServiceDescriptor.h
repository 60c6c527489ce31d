// A registration request: what to make, how long it lives and which abstractions it answers for.
#pragma once

#include <vector>

#include "core/events/Delegate.h"
#include "core/types/Object.h"
#include "core/types/Type.h"
#include "framework/ioc/ServiceBinding.h"
#include "framework/ioc/ServiceLifetime.h"

namespace Modules::General::Ioc {

class IServiceProvider;

// Makes one instance; receives the scope that resolves it. Equal factories are copies of one delegate, or
// bindings of the same member to the same object (Core::Bind).
using ServiceFactory = Core::Delegate<Core::Object(IServiceProvider&)>;

// The registry reads each member once, when the descriptor is added; later changes to it are not seen.
class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;
    virtual ServiceLifetime Lifetime() const = 0;
    virtual const Core::Type* ImplementationType() const = 0;
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    virtual Core::Object ImplementationInstance() const = 0;   // absent when none
    virtual ServiceFactory ImplementationFactory() const = 0;  // empty when none
};

}  // namespace Modules::General::Ioc
