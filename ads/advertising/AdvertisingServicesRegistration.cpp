// The advertising manager as a class the start-up queue can make.
#include "ads/advertising/AdvertisingServicesRegistration.h"

#include "ads/advertising/AdvertisingManager.h"
#include "framework/initialization/InitQueueServiceClass.h"

namespace Modules::Advertising {

void RegisterAdvertisingServices() {
    using General::InitializationQueue::ServiceClassFor;
    using General::InitializationQueue::ServiceClassRegistry;
    ServiceClassRegistry::Register(ServiceClassFor<AdvertisingManager, General::Abstraction::IAdvertisingManager>(
        "Modules.Advertising.AdvertisingManager, Modules.Advertising", "AdvertisingManager", 4));
}

}  // namespace Modules::Advertising
