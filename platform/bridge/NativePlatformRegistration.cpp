// One list of the native platform services the start-up queue can make, with their orders and interfaces.
#include "platform/bridge/NativePlatformRegistration.h"

#include "framework/initialization/InitQueueServiceClass.h"
#include "platform/bridge/AndroidAutoRotationLockService.h"
#include "platform/notifications/EngineNotificationSettings.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/notifications/Obsolete/XUNotificationSettings.h"

namespace Modules::General {

// Fills two registries at start-up: first the notification settings assets, then the service
// classes the start-up queue can make. A service entry ties a C++ class to a full type name, a
// short name and an order number.
void RegisterNativePlatformServices() {
    using InitializationQueue::ServiceClassFor;
    using InitializationQueue::ServiceClassRegistry;
    Notification::EngineNotificationSettings::RegisterAsset();
    Notification::Obsolete::XUNotificationSettings::RegisterAsset();
    // The names are plain strings that the compiler does not check against the class, so renaming
    // the class leaves them unchanged.
    ServiceClassRegistry::Register(ServiceClassFor<AndroidAutoRotationLockService>(
        "Modules.General.AndroidAutoRotationLockService, Modules.General", "AndroidAutoRotationLockService", 5));
    ServiceClassRegistry::Register(
        ServiceClassFor<Notification::NotificationManager, Abstraction::INotificationManager>(
            "Modules.Notification.NotificationManager, Modules.Notification", "NotificationManager", 6));
}

}  // namespace Modules::General
