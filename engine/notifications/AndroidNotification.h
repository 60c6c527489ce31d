// One local notification as the engine's package hands it to the OS: texts, icons by resource name, a local fire
// time and opaque intent data; every other option defaults to "not set".
#pragma once

#include <optional>
#include <string>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/math/Color.h"

namespace Engine::Notifications {

enum class NotificationStyle { None = 0, BigTextStyle = 2 };

struct AndroidNotification {
    std::string title;
    std::string text;
    std::string smallIcon;    // a drawable resource name of the package; "" for the package's default
    std::string largeIcon;    // a drawable resource name; "" for none
    Core::DateTime fireTime;  // local wall-clock time
    std::string intentData;   // handed back by the intent of a notification that opens the application

    NotificationStyle style = NotificationStyle::None;
    int number = -1;  // the badge count; -1 for none
    bool shouldAutoCancel = false;
    std::string group;
    std::string sortKey;
    std::optional<Color> color;
    std::optional<Core::TimeSpan> repeatInterval;  // the OS fires again after each interval
    bool showTimestamp = false;
    bool silent = false;
};

}  // namespace Engine::Notifications
