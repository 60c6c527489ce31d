// The update prompt as start-up sees it: one check whose callback says start-up may go on.
#pragma once

#include <functional>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IInAppUpdateChecker {
public:
    virtual ~IInAppUpdateChecker() = default;
    // The callback gets true once start-up may go on; while an update dialog holds start-up it is not called.
    virtual void CheckForUpdates(std::function<void(bool)> callback) = 0;
};

BREWDOCK_INTERFACE(IInAppUpdateChecker, "Modules.General.Abstraction", "IInAppUpdateChecker") {}

}  // namespace Modules::General::Abstraction
