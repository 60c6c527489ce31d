// Once the analytics back ends have started: the retention event due today, the play-time timer, the first
// session, and a session closed and reopened at every move to the background and back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/time/DateTime.h"

namespace Modules::Analytics {

// Initialize and the return to the foreground run on the main thread; the move to the background arrives on the
// thread that reports it and only reads the session start (atomic) and the session clock. Session lengths are
// real seconds since application start on the core timer clock, which any thread may read and which follows
// the frames of a stepped run.
class CommonGameAnalyticsTracker {
public:
    CommonGameAnalyticsTracker() = delete;

    static constexpr int FirstDayRetentionHoursOffset = 4;
    static constexpr const char* RetentionEventFormat = "retention_{0}";
    static constexpr std::array<std::int64_t, 5> RetentionsDays{1, 2, 3, 5, 7};
    static constexpr const char* FirstLaunchKey = "first_launch";

    // Once per process: the retention event, the "PlaytimeTimer" object, "session_start", then the subscription
    // to the background event.
    static void Initialize();

    // Local time of the first launch, stored under "first_launch"; the minimum date-time while never recorded, or
    // when the stored text does not read (with one engine warning).
    static Core::DateTime FirstLaunchDate();
    // Stored and flushed at once.
    static void SetFirstLaunchDate(Core::DateTime value);
    // The retention day due now (1, 2, 3, 5 or 7 whole local days since the first launch's midnight, at least
    // 4 hours after it), else -1.
    static std::int64_t CurrentRetentionDay();

    // Real seconds since application start, from any thread.
    static double RealtimeSinceStartup();

    // Leaves the background event, destroys the timer object and restarts the session clock from now.
    static void ResetForTests();

private:
    static void TrySendRetentionEvent();
    static void StartPlaytimeAnalytics();
    static std::string RetentionEventName(std::int64_t day);
    static bool IsRetentionEventAvailable(const std::string& eventName);
    static void SaveRetentionEvent(const std::string& eventName);
    static void OnApplicationEnteredBackground(bool enteredBackground);
};

}  // namespace Modules::Analytics
