// Reaching the registered advertising manager.
#include "ads/advertising/AdvertisingManager.h"

#include "framework/ioc/Services.h"

namespace Modules::Advertising {

// The locator's getter already caches only a present answer, and its test reset empties that cache too.
std::shared_ptr<Modules::General::Abstraction::IAdvertisingManager> AdvertisingManager::Instance() {
    return Modules::General::Services::AdvertisingManager();
}

}  // namespace Modules::Advertising
