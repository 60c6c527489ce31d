// One local notification as a caller describes it: its key, texts, first local fire time and daily repeats.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/time/DateTime.h"

namespace Modules::General::Abstraction {

struct NotificationData {
    NotificationData() = default;
    NotificationData(std::string notificationId, std::string notificationText, Core::DateTime fireDate,
                     int32_t notificationShowCount, std::string notificationTitle = {}, std::string intentData = {})
        : notificationId(std::move(notificationId)),
          notificationTitle(std::move(notificationTitle)),
          notificationText(std::move(notificationText)),
          fireDate(fireDate),
          notificationShowCount(notificationShowCount),
          intentData(std::move(intentData)) {}

    std::string notificationId;     // the caller's key: one registration per key
    std::string notificationTitle;  // empty: the application's product name
    std::string notificationText;
    Core::DateTime fireDate;            // local wall-clock time of the first notification
    int32_t notificationShowCount = 0;  // the first at fireDate, then one at the same time on each following day
    std::string intentData;             // handed to the OS with each notification
};

}  // namespace Modules::General::Abstraction
