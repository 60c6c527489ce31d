// The taken notification dates and the rules a new date must pass against them: the daytime window, the
// one-hour gap, nothing in the past and nothing a year or more ahead. Local wall-clock arithmetic throughout:
// adding hours or days never applies a daylight-saving shift. Not locked: the manager's lock covers it.
#pragma once

#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace Modules::Notification {

class NotificationDates {
public:
    static constexpr int MinNotificationHour = 10;
    static constexpr int MaxNotificationHour = 22;
    static constexpr int HoursInDay = 24;

    explicit NotificationDates(float minHoursBetweenNotifications) : minHours(minHoursBetweenNotifications) {}

    // A fire date before 10 o'clock moves on to 10 o'clock that day, one at 22 o'clock or later to 10 o'clock the
    // next day, minutes and seconds kept; after a move it takes the first slot of that day, in steps of the gap,
    // that clears every taken date of the same day and month and starts before 22 o'clock, else stays at
    // 10 o'clock. A date inside the window is returned unchanged, clash or not.
    Core::DateTime MoveIntoWindow(Core::DateTime fireDate) const;

    // True when date lies after now, less than a year after it and at least the gap from every taken date;
    // otherwise one warning names the first rule broken and notificationId.
    bool Accepts(Core::DateTime date, Core::DateTime now, const std::string& notificationId) const;

    void Take(Core::DateTime date) { taken.push_back(date); }
    // One occurrence; a date not taken is skipped.
    void Release(Core::DateTime date);
    void Clear() { taken.clear(); }
    const std::vector<Core::DateTime>& Taken() const { return taken; }

private:
    Core::TimeSpan Gap() const { return Core::TimeSpan::FromHours(minHours); }
    bool Clashes(Core::DateTime date, const std::vector<Core::DateTime>& others) const;

    float minHours;
    std::vector<Core::DateTime> taken;
};

}  // namespace Modules::Notification
