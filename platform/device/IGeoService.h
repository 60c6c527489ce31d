// The country lookup as services see it.
#pragma once

#include <functional>
#include <memory>

#include "core/types/TypeOf.h"

namespace Modules::General {
class IStatisticsManager;
}  // namespace Modules::General

namespace Modules::General::Abstraction {

class IGeoService {
public:
    virtual ~IGeoService() = default;
    // Fills the statistics manager's country code when it has none; onComplete gets true when the code is
    // known or the server answered, false otherwise.
    virtual void Initialize(std::shared_ptr<IStatisticsManager> statisticsManager,
                            std::function<void(bool)> onComplete) = 0;
};

BREWDOCK_INTERFACE(IGeoService, "Modules.General.Abstraction", "IGeoService") {}

}  // namespace Modules::General::Abstraction
