// Cycle detection while plans are built.
#include "framework/ioc/CallSiteChain.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "framework/ioc/ServiceProviderUtilities.h"

namespace Modules::General::Ioc {

// Numbers each implementation type as its constructors begin to be examined, and throws when a
// type is entered again before it was removed. Entering A, then B, then A fails with a message
// whose path reads "A ->", "B ->", "A", one per line. Remove leaves the counter alone, so the
// numbers may have gaps but still sort in entry order.
void CallSiteChain::Add(const Core::Type* implementationType) {
    if (services.count(implementationType) != 0) {
        using Utilities = ServiceProviderUtilities;
        std::vector<std::pair<int, const Core::Type*>> path;
        // The map has no useful order, so the number goes first in each pair and the sort restores
        // the path.
        for (const auto& [type, position] : services) path.emplace_back(position, type);
        std::sort(path.begin(), path.end());
        std::string message = Core::Format(Utilities::CircularDependencyExceptionMessageFormat(),
                                           Utilities::DisplayName(implementationType));
        message += '\n';
        for (const auto& entry : path) {
            message += Core::Format("{0} ->", Utilities::DisplayName(entry.second));
            message += '\n';
        }
        message += Utilities::DisplayName(implementationType);
        throw Core::InvalidOperationException(std::move(message));
    }
    services.emplace(implementationType, order++);
}

void CallSiteChain::Remove(const Core::Type* implementationType) { services.erase(implementationType); }

}  // namespace Modules::General::Ioc
