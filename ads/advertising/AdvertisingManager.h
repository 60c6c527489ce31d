// The game's one way to the advertising manager: the manager registered in the framework's service locator.
#pragma once

#include <memory>

#include "ads/advertising/IAdvertisingManager.h"

namespace Modules::Advertising {

class AdvertisingManager {
public:
    // The registered IAdvertisingManager, cached once found; null (and asked again on the next call) while none is
    // registered.
    static std::shared_ptr<Modules::General::Abstraction::IAdvertisingManager> Instance();
};

}  // namespace Modules::Advertising
