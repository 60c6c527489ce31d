// The window and the gap: the free-slot search moves only a date that was moved into the window already.
#include "platform/notifications/NotificationDates.h"

#include <algorithm>

#include "framework/helpers/CustomDebug.h"

namespace Modules::Notification {

using General::CustomDebug;

// Decides where a notification may fall in time, using the list of dates already taken. A caller
// first passes a fire date through MoveIntoWindow, then asks Accepts about each day, and records
// an accepted day with Take. Both checks share Clashes, so the slot search and the final verdict
// measure the gap alike.
bool NotificationDates::Clashes(Core::DateTime date, const std::vector<Core::DateTime>& others) const {
    const Core::TimeSpan gap = Gap();
    // Strictly less than: with a one-hour gap, 11:00 and 12:00 can stand together, while 11:00 and
    // 11:59 clash in either order.
    return std::any_of(others.begin(), others.end(),
                       [&](Core::DateTime other) { return (other - date).Duration() < gap; });
}

Core::DateTime NotificationDates::MoveIntoWindow(Core::DateTime fireDate) const {
    const int hour = fireDate.Hour();
    if (hour >= MinNotificationHour && hour < MaxNotificationHour) return fireDate;
    // 07:20 moves 3 hours to 10:20; 23:20 moves 24 + 10 - 23 = 11 hours, to 10:20 the next day.
    const int hoursToMove =
        hour < MinNotificationHour ? MinNotificationHour - hour : HoursInDay + MinNotificationHour - hour;
    const Core::DateTime moved = fireDate.AddHours(hoursToMove);

    std::vector<Core::DateTime> sameDay;
    std::copy_if(taken.begin(), taken.end(), std::back_inserter(sameDay),
                 [&](Core::DateTime date) { return date.Day() == moved.Day() && date.Month() == moved.Month(); });
    Core::DateTime candidate = moved;
    while (Clashes(candidate, sameDay)) {
        candidate = candidate + Gap();
        // No slot left that day. The moved date still clashes, so Accepts will refuse it.
        if (candidate.Day() != moved.Day()) return moved;
    }
    return candidate.Hour() < MaxNotificationHour ? candidate : moved;
}

bool NotificationDates::Accepts(Core::DateTime date, Core::DateTime now, const std::string& notificationId) const {
    if (date <= now) {
        CustomDebug::LogWarningFormat("Notification date {0} is less than {1}, notification {2} won't be set!", date,
                                      now, notificationId);
        return false;
    }
    if (date >= now.AddYears(1)) {
        CustomDebug::LogWarning("Notification date is to big, notification " + notificationId + " won't be set!");
        return false;
    }
    if (Clashes(date, taken)) {
        CustomDebug::LogWarning("Time between notifications less, then minimal, notification " + notificationId +
                                " won't be set!");
        return false;
    }
    return true;
}

void NotificationDates::Release(Core::DateTime date) {
    // A date may be absent, since a background switch empties the list, and erasing the end
    // iterator is undefined.
    auto found = std::find(taken.begin(), taken.end(), date);
    if (found != taken.end()) taken.erase(found);
}

}  // namespace Modules::Notification
