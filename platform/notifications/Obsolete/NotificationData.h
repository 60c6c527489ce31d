// One notification of the library's older notification class, as NotificationDataBuilder makes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/time/DateTime.h"

namespace Modules::Notification::Obsolete {

// A null text is an empty optional; the copy constructor copies all seven values.
class NotificationData {
public:
    NotificationData() = default;
    NotificationData(const NotificationData& other) = default;
    NotificationData& operator=(const NotificationData& other) = default;

    std::optional<std::string> Key;
    std::optional<std::string> Id;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    Core::DateTime FireDate;
    int32_t DaysRepeat = 0;
    std::optional<std::string> CustomViewFactoryClassName;
};

}  // namespace Modules::Notification::Obsolete
