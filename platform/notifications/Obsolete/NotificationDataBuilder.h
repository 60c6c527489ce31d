// Builds the older notification record step by step; Build refuses a record without key, id or title.
#pragma once

#include <optional>
#include <string>

#include "platform/notifications/Obsolete/NotificationData.h"

namespace Modules::Notification::Obsolete {

class NotificationDataBuilder {
public:
    NotificationDataBuilder();  // DaysRepeat 1, everything else unset

    NotificationDataBuilder& SetKey(std::optional<std::string> key);
    NotificationDataBuilder& SetId(std::optional<std::string> id);
    NotificationDataBuilder& SetTitle(std::optional<std::string> title);
    NotificationDataBuilder& SetDescription(std::optional<std::string> description);
    NotificationDataBuilder& SetFireDate(Core::DateTime fireDate);
    NotificationDataBuilder& SetDaysRepeat(int32_t daysRepeat);
    NotificationDataBuilder& SetCustomViewFactoryClassName(std::optional<std::string> className);

    // A copy of the record, so later setters leave it alone. Core::ArgumentNullException naming "Key", "Id" or
    // "Title", the first of them that is unset; empty texts pass.
    NotificationData Build() const;

private:
    NotificationData data;
};

}  // namespace Modules::Notification::Obsolete
