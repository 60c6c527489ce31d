// Local notifications as services see them: registered while the game runs, handed to the OS in the background.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types/TypeOf.h"
#include "platform/notifications/NotificationData.h"

namespace Modules::General::Abstraction {

class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual bool AreNotificationsEnabled() const = 0;
    virtual void SetAreNotificationsEnabled(bool value) = 0;
    // notificationId -> the OS notification ids (decimal text) sent for it.
    virtual std::map<std::string, std::vector<std::string>> RegisteredNotificationsIdentifiers() const = 0;
    virtual void Initialize() = 0;
    // True when the notification was registered.
    virtual bool RegisterLocalNotification(const NotificationData& notificationData) = 0;
    virtual void UnregisterLocalNotification(const std::string& notificationId) = 0;
    virtual void ClearAllNotifications() = 0;
};

BREWDOCK_INTERFACE(INotificationManager, "Modules.General.Abstraction", "INotificationManager") {}

}  // namespace Modules::General::Abstraction
