// Retention days, the session clock and the background handler.
#include "telemetry/analytics/CommonGameAnalyticsTracker.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "core/time/Clock.h"
#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "telemetry/analytics/AnalyticsManager.h"
#include "telemetry/analytics/CommonEvents.h"
#include "telemetry/analytics/PlaytimeTimer.h"

namespace Modules::Analytics {

using General::CustomPlayerPrefs;
using General::XUApplicationStateRegister;

namespace {

// Runs the start-up part of game analytics and keeps the session clock. Initialization sends a
// retention event if one is due, creates the play-time object, opens the first session and
// subscribes to background changes. From then on the background handler closes a session on
// leaving and opens the next on return, measuring both ends with the same clock. The static state
// shared by these steps holds that clock, the subscription and the timer object; retention dates
// and sent flags live in the key-value store instead.
struct TrackerState {
    // Taken when the program's statics are made, as near to the start of the application as the program gets.
    std::atomic<std::int64_t> applicationStartMs{Core::TimerTime::Milliseconds()};
    // Counted from applicationStartMs, so the initial 0.0 makes the first session begin at
    // application start, not at Initialize.
    std::atomic<double> sessionStartTimeInSeconds{0.0};
    std::mutex lock;  // the subscription and the timer object
    Core::SubscriptionToken backgroundSubscription;
    Engine::Ref<Engine::GameObject> timerObject;
};

// A function-local static is built on first use, so a call from another file's static initializer
// still finds it ready.
TrackerState& State() {
    static TrackerState state;
    return state;
}
// Made with the program's statics, so the session clock starts with the application.
[[maybe_unused]] const TrackerState& startedWithTheProgram = State();

}  // namespace

void CommonGameAnalyticsTracker::Initialize() {
    TrySendRetentionEvent();
    StartPlaytimeAnalytics();
    CommonEvents::SendSessionStart();
    TrackerState& state = State();
    Core::SubscriptionToken token =
        XUApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(&OnApplicationEnteredBackground);
    // Taken only after Subscribe has returned, so the lock is not held during that call.
    std::lock_guard guard(state.lock);
    state.backgroundSubscription = token;
}

Core::DateTime CommonGameAnalyticsTracker::FirstLaunchDate() {
    try {
        return CustomPlayerPrefs::GetDateTime(FirstLaunchKey, Core::DateTime::MinValue());
    } catch (const Core::Exception& error) {
        // The minimum date returned here makes TrySendRetentionEvent store a new first launch, so
        // the retention count starts over.
        Engine::Debug::LogWarning("[CommonGameAnalyticsTracker] The stored \"" + std::string(FirstLaunchKey) +
                                  "\" cannot be read (" + error.Message() + "); it counts as never recorded");
        return Core::DateTime::MinValue();
    }
}

void CommonGameAnalyticsTracker::SetFirstLaunchDate(Core::DateTime value) {
    CustomPlayerPrefs::SetDateTime(FirstLaunchKey, value, true);
}

namespace {
// Both tests must pass. After a first launch at 22:00, 01:00 the next day is only 3 hours later
// and gives -1, while 02:00 gives day 1.
std::int64_t RetentionDay(Core::DateTime first, Core::DateTime now) {
    if (first == Core::DateTime::MinValue()) return -1;
    if ((now - first).TotalHours() < CommonGameAnalyticsTracker::FirstDayRetentionHoursOffset) return -1;
    // Counts from the midnight before the first launch, so the day changes at midnight and not at
    // the hour of that launch.
    const std::int64_t day = (now - first.Date()).Days();
    const auto& days = CommonGameAnalyticsTracker::RetentionsDays;
    // Day 0 and the gaps in the list, such as days 4 and 6, also give -1.
    return std::find(days.begin(), days.end(), day) != days.end() ? day : -1;
}
}  // namespace

// Does not look at the sent flag, so a day whose event has already gone out is still returned.
std::int64_t CommonGameAnalyticsTracker::CurrentRetentionDay() {
    return RetentionDay(FirstLaunchDate(), Core::DateTime::Now());
}

void CommonGameAnalyticsTracker::TrySendRetentionEvent() {
    const Core::DateTime first = FirstLaunchDate();
    const std::int64_t day = RetentionDay(first, Core::DateTime::Now());
    const std::string name = RetentionEventName(day);
    if (day != -1 && IsRetentionEventAvailable(name)) {
        auto manager = AnalyticsManager::Instance();
        if (!manager) throw Core::NullReferenceException();
        manager->SendEvent(name, nullptr);
        // Marked only after the send returns; an exception before this leaves the event due for a
        // later try.
        SaveRetentionEvent(name);
        return;
    }
    // A missing date always yields day -1, so a first launch gets past the branch above and is
    // recorded here.
    if (first == Core::DateTime::MinValue()) SetFirstLaunchDate(Core::DateTime::Now());
}

void CommonGameAnalyticsTracker::StartPlaytimeAnalytics() {
    Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("PlaytimeTimer");
    Engine::Ref<PlaytimeTimer> timer = holder->AddComponent<PlaytimeTimer>();
    timer->OnPlaytimeShouldBeSent.Subscribe([](int minutes) { CommonEvents::SendPlaytime(minutes); });
    TrackerState& state = State();
    std::lock_guard guard(state.lock);
    state.timerObject = holder;
}

std::string CommonGameAnalyticsTracker::RetentionEventName(std::int64_t day) {
    return Core::Format(RetentionEventFormat, day);
}

bool CommonGameAnalyticsTracker::IsRetentionEventAvailable(const std::string& eventName) {
    // The event name is itself the storage key, so changing RetentionEventFormat also moves the
    // sent flags to new keys.
    return !CustomPlayerPrefs::GetBool(eventName);
}

void CommonGameAnalyticsTracker::SaveRetentionEvent(const std::string& eventName) {
    CustomPlayerPrefs::SetBool(eventName, true);
}

double CommonGameAnalyticsTracker::RealtimeSinceStartup() {
    return static_cast<double>(Core::TimerTime::Milliseconds() - State().applicationStartMs.load()) / 1000.0;
}

void CommonGameAnalyticsTracker::OnApplicationEnteredBackground(bool enteredBackground) {
    TrackerState& state = State();
    if (enteredBackground) {
        const double length = RealtimeSinceStartup() - state.sessionStartTimeInSeconds.load();
        // The cast drops the fraction: a session begun at 12.5 and left at 100.2 is reported as 87
        // seconds.
        CommonEvents::SendSessionFinish(static_cast<int>(length));
        return;
    }
    // Restarting here keeps the time spent in the background out of the next session's length.
    state.sessionStartTimeInSeconds.store(RealtimeSinceStartup());
    CommonEvents::SendSessionStart();
}

void CommonGameAnalyticsTracker::ResetForTests() {
    TrackerState& state = State();
    Core::SubscriptionToken token;
    Engine::Ref<Engine::GameObject> timerObject;
    {
        // The members are swapped out under the lock, and the unsubscribing and destroying happen
        // after it is released, so code they trigger can take the lock itself.
        std::lock_guard guard(state.lock);
        token = std::exchange(state.backgroundSubscription, Core::SubscriptionToken{});
        timerObject = std::exchange(state.timerObject, Engine::Ref<Engine::GameObject>{});
    }
    if (token) XUApplicationStateRegister::OnApplicationEnteredBackground().Unsubscribe(token);
    if (timerObject) Engine::Object::DestroyImmediate(timerObject);
    // Moves together with the session start, which is an offset from this value.
    state.applicationStartMs.store(Core::TimerTime::Milliseconds());
    state.sessionStartTimeInSeconds.store(0.0);
}

}  // namespace Modules::Analytics
