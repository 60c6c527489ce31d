// The implementation types whose constructors one plan build is examining, in the order it entered them.
#pragma once

#include <unordered_map>

#include "core/types/Type.h"

namespace Modules::General::Ioc {

class CallSiteChain {
public:
    // InvalidOperationException with the circular-dependency text and the recorded path when type is already
    // being examined.
    void Add(const Core::Type* implementationType);
    // Forgets the type, so a dependency shared by two branches of one plan is not taken for a cycle.
    void Remove(const Core::Type* implementationType);

private:
    std::unordered_map<const Core::Type*, int> services;
    int order = 0;
};

}  // namespace Modules::General::Ioc
