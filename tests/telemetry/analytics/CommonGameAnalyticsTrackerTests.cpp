// CommonGameAnalyticsTracker and PlaytimeTimer: retention days across launches, sessions across the background,
// five-minute play time across restarts, and sends racing the background reports.
#include <gtest/gtest.h>

#include <ostream>
#include <thread>

#include "framework/scheduling/XUApplicationStateRegister.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "nlohmann/json.hpp"
#include "telemetry/analytics/PlaytimeTimer.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using namespace AnalyticsTests;
using Modules::Analytics::CommonEvents;
using Modules::Analytics::CommonGameAnalyticsTracker;
using Modules::General::XUApplicationStateRegister;

namespace {

// Adds a calendar in local time, relaunches and a moving session clock to the shared fixture. The
// expectations are read from the calls that reach the scripted back end.
class TrackerTest : public AnalyticsFixture {
protected:
    // The cases are written in local time because the first launch is recorded in it and compared
    // with it, while the test clock is set in UTC.
    void SetLocalNow(int year, int month, int day, int hour, int minute) {
        SetUtcNow(Core::DateTime(year, month, day, hour, minute, 0, Core::DateTimeKind::Local).ToUniversalTime());
    }
    // A launch on a fresh process: the last one quit, so the store was saved.
    void LaunchAgain() {
        // The order matters: Kill keeps only what has been flushed, so without this save the
        // counters would be lost.
        Engine::PlayerPrefs::Save();
        Kill();
        // A new back end starts with no calls, so every check after a relaunch sees that launch
        // alone.
        adjust = std::make_shared<ScriptedAdjust>();
        LaunchAndStart({adjust});
    }
    std::vector<std::string> RetentionEvents() const {
        std::vector<std::string> names;
        for (const auto& call : adjust->Calls()) {
            // rfind with position 0 tries the start of the text only, which makes it a test for
            // the prefix.
            if (call.name.rfind("retention_", 0) == 0) names.push_back(call.name);
        }
        return names;
    }
    // Wall clock and session clock move together.
    void Elapse(double seconds) {
        // Moving the wall clock matters for the ids: they are made from the time of the start, so
        // two sessions begun at the same instant would share one.
        clock->AdvanceMilliseconds(static_cast<std::int64_t>(seconds * 1000.0));
        Core::TimerTime::Step(seconds);
    }
    // Later matches overwrite earlier ones, so the last one stays. Calls() returns a temporary
    // copy, and a reference into it would dangle; hence the copy in a member. The next LastOf
    // overwrites that member, so a result needed for longer must be copied.
    const BackEndCall& LastOf(const std::string& name) const {
        static BackEndCall none;
        for (const auto& call : adjust->Calls()) {
            if (call.name == name) last = call;
        }
        return last.name.empty() ? none : last;
    }
    // Mutable because LastOf is const and still has to store its result here.
    mutable BackEndCall last;
};

// A launch at a local time in 2024, with the retention events expected from it.
struct LaunchAt {
    int month, day, hour, minute;
    std::vector<std::string> retention;
};
// The list inside first is not read: the test expects no retention event from a first launch in
// any case.
struct RetentionCase {
    const char* name;
    LaunchAt first;
    std::vector<LaunchAt> later;
};
// Lets GoogleTest show the case by name when it fails.
void PrintTo(const RetentionCase& value, std::ostream* out) { *out << value.name; }

class RetentionDays : public TrackerTest, public ::testing::WithParamInterface<RetentionCase> {};

}  // namespace

TEST_P(RetentionDays, SendTheDueDayOnceAtLaunch) {
    const RetentionCase& run = GetParam();
    SetLocalNow(2024, run.first.month, run.first.day, run.first.hour, run.first.minute);
    LaunchAndStart({adjust});
    EXPECT_TRUE(RetentionEvents().empty()) << "the first launch";
    for (const LaunchAt& at : run.later) {
        SetLocalNow(2024, at.month, at.day, at.hour, at.minute);
        LaunchAgain();
        // Compares the whole list for this one launch, so an event repeated on the same day fails
        // as well as a missing one.
        EXPECT_EQ(RetentionEvents(), at.retention) << at.month << "-" << at.day << " " << at.hour << ":" << at.minute;
        for (const auto& call : adjust->Calls()) {
            if (call.name.rfind("retention_", 0) == 0) {
                // Retention events go out with no parameters at all, so they carry no session id
                // either.
                EXPECT_EQ(call.parameters, nullptr);
            }
        }
    }
}

// Days are counted by the calendar: from 1 March 23:00 to 2 March 3:30 is day 1 after only four
// and a half hours. At 2:00 three hours have passed and nothing is sent; at 3:01 it is. 6 March is
// day 5 and sends once, while days 4 and 6 send nothing. A first return on day 5 does not bring
// retention_1 with it. A first launch on 5 March followed by 1 March gives a negative day and no
// event.
INSTANTIATE_TEST_SUITE_P(
    Launches, RetentionDays,
    ::testing::Values(
        RetentionCase{"FourAndAHalfHoursIntoTheNextDay", {3, 1, 23, 0, {}}, {{3, 2, 3, 30, {"retention_1"}}}},
        RetentionCase{"ThreeHoursLaterWaitsForFour",
                      {3, 1, 23, 0, {}},
                      {{3, 2, 2, 0, {}}, {3, 2, 3, 1, {"retention_1"}}, {3, 2, 9, 0, {}}}},
        RetentionCase{"DayFiveOnceDaysFourAndSixNothing",
                      {3, 1, 10, 0, {}},
                      {{3, 5, 10, 0, {}}, {3, 6, 10, 0, {"retention_5"}}, {3, 6, 18, 0, {}}, {3, 7, 10, 0, {}}}},
        RetentionCase{"MissedDaysAreNotCaughtUp",
                      {3, 1, 10, 0, {}},
                      {{3, 6, 10, 0, {"retention_5"}}, {3, 8, 10, 0, {"retention_7"}}}},
        RetentionCase{"AClockSetBackSendsNothing", {3, 5, 10, 0, {}}, {{3, 1, 10, 0, {}}, {3, 2, 10, 0, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackerTest, TheFirstLaunchIsRecordedAndFlushedAtOnce) {
    SetLocalNow(2024, 3, 1, 23, 0);
    LaunchAndStart({adjust});
    Kill();  // no save: only what was flushed survives
    // There was no save before Kill, so the date can be here only if the tracker flushed it when
    // recording it.
    EXPECT_EQ(CommonGameAnalyticsTracker::FirstLaunchDate(),
              Core::DateTime(2024, 3, 1, 23, 0, 0, Core::DateTimeKind::Local));
}

TEST_F(TrackerTest, AnUnreadableFirstLaunchCountsAsNeverRecorded) {
    // Plants a text that is no date before the launch. It must cost one warning and nothing more:
    // start-up goes on, and the current time replaces the bad value.
    Engine::PlayerPrefs::SetString(CommonGameAnalyticsTracker::FirstLaunchKey, "yesterday");
    SetLocalNow(2024, 3, 1, 10, 0);
    LaunchAndStart({adjust});
    EXPECT_NE(Processor(), nullptr);
    EXPECT_TRUE(RetentionEvents().empty());
    EXPECT_EQ(log.Entries(Engine::LogType::Warning).size(), 1u);
    EXPECT_EQ(CommonGameAnalyticsTracker::FirstLaunchDate(),
              Core::DateTime(2024, 3, 1, 10, 0, 0, Core::DateTimeKind::Local));
    // The exact list shows that the session starts as usual and that no other event reaches the
    // back end.
    EXPECT_EQ(adjust->Sent(), (std::vector<std::string>{"session_start"}));
}

TEST_F(TrackerTest, TheBackgroundClosesTheSessionFromTheReportingThreadAndTheReturnOpensANewOne) {
    LaunchAndStart({adjust});
    const std::string firstSession = CommonEvents::SessionId();
    ASSERT_FALSE(firstSession.empty());
    // 95.6 seconds are reported as "95": the length is cut to whole seconds, not rounded.
    Elapse(95.6);

    std::thread::id reporting;
    // Plays the part of a platform thread that reports the change of state. The join comes before
    // any check, so the report is finished by then.
    std::thread activity([&] {
        reporting = std::this_thread::get_id();
        XUApplicationStateRegister::ApplicationChangedState(false);
    });
    activity.join();
    // A copy, because the later LastOf calls overwrite the member behind the returned reference.
    const BackEndCall finish = LastOf("session_finish");
    ASSERT_NE(finish.parameters, nullptr);
    EXPECT_EQ(finish.parameters->At("time"), "95");
    EXPECT_EQ(finish.parameters->At("session_id"), firstSession);
    // The event reaches the back end on the thread that reported the change, without waiting for
    // the main thread.
    EXPECT_EQ(finish.thread, reporting);

    // Time spent in the background. The second session must report 12 seconds and not 42, so it
    // has to be measured from the return.
    Elapse(30.0);
    XUApplicationStateRegister::ApplicationChangedState(true);
    const std::string secondSession = CommonEvents::SessionId();
    EXPECT_NE(secondSession, firstSession);
    EXPECT_EQ(LastOf("session_start").parameters->At("session_id"), secondSession);

    Elapse(12.5);
    XUApplicationStateRegister::ApplicationChangedState(false);
    EXPECT_EQ(LastOf("session_finish").parameters->At("time"), "12") << "measured from the return";
    EXPECT_EQ(LastOf("session_finish").parameters->At("session_id"), secondSession);
    // One start from the launch and one from the return.
    EXPECT_EQ(adjust->Count("session_start"), 2);
}

TEST_F(TrackerTest, FivePlayedMinutesSendPlaytimeAndTheCountGoesOnAfterARestart) {
    LaunchAndStart({adjust});
    // The timer lives on a game object of this name, and the frames below drive it.
    ASSERT_TRUE(Engine::GameObject::Find("PlaytimeTimer"));
    // Nine frames of 30 seconds make 270, still short of the 300 at which the event is due. The
    // tenth frame reaches it.
    for (int save = 0; save < 9; ++save) Frame(30.0f);
    EXPECT_EQ(adjust->Count("playtime"), 0);
    Frame(30.0f);
    ASSERT_EQ(adjust->Count("playtime"), 1);
    // The event counts minutes, while the store holds seconds: 300 there is "5" here.
    EXPECT_EQ(LastOf("playtime").parameters->At("count"), "5");
    EXPECT_EQ(Modules::General::CustomPlayerPrefs::GetInt(Modules::Analytics::PlaytimeTimer::PlaytimeSecondsKey), 300);

    LaunchAgain();
    // 29 seconds do not reach a save. The second frame makes 58, which adds 30 to the stored 300
    // and drops the other 28.
    Frame(29.0f);
    Frame(29.0f);
    EXPECT_EQ(Modules::General::CustomPlayerPrefs::GetInt(Modules::Analytics::PlaytimeTimer::PlaytimeSecondsKey), 330)
        << "a save drops the seconds beyond 30";
    // Nine more saves add 270 to 330 and give 600, the next five-minute mark. The relaunch brought
    // a new back end, so one playtime event is expected and not two.
    for (int save = 0; save < 9; ++save) Frame(30.0f);
    ASSERT_EQ(adjust->Count("playtime"), 1);
    EXPECT_EQ(LastOf("playtime").parameters->At("count"), "10");
}

TEST_F(TrackerTest, MainThreadSendsRacingBackgroundReportsLoseNothing) {
    LaunchAndStart({adjust});
    constexpr int count = 200;
    // Reports the background again and again with no return between. Each report has to produce
    // its own session_finish, which makes the number sent exact.
    std::thread activity([] {
        for (int i = 0; i < count; ++i) XUApplicationStateRegister::ApplicationChangedState(false);
    });
    for (int i = 0; i < count; ++i) Manager()->SendEvent("main_" + std::to_string(i), nullptr);
    activity.join();
    EXPECT_EQ(adjust->Count("session_finish"), count);
    // The two threads may interleave freely, but the main thread's own events must keep their
    // order. They are picked out by prefix and compared one by one.
    std::vector<std::string> main;
    for (const std::string& name : adjust->Sent()) {
        if (name.rfind("main_", 0) == 0) main.push_back(name);
    }
    // Stops the test on a wrong size, because the loop below indexes up to count.
    ASSERT_EQ(main.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(main[i], "main_" + std::to_string(i));
}

TEST_F(TrackerTest, CachingRacingBackgroundSendsLeavesAReadableCache) {
    // The back end is initialized but reports no status, so the events are cached and not sent.
    adjust->statusAtInitialize.reset();
    Launch({adjust});
    constexpr int count = 100;
    std::thread activity([] {
        for (int i = 0; i < count; ++i) CommonEvents::SendSessionFinish(i);
    });
    for (int i = 0; i < count; ++i) Manager()->SendEvent("main_" + std::to_string(i), nullptr);
    activity.join();
    // The parser throws on damaged text, so a cache torn by the two threads fails here. Both loops
    // together must leave 200 entries.
    const auto stored = nlohmann::json::parse(Stored(AnalyticsManager::AnalyticsEventCache));
    EXPECT_EQ(stored.size(), static_cast<size_t>(2 * count));

    // There is no save before this Kill, so the cache must already have been flushed by the
    // caching itself.
    Kill();
    adjust = std::make_shared<ScriptedAdjust>();
    // The new back end reports success at once, and the cached events are then delivered to it,
    // each one time.
    LaunchAndStart({adjust});
    EXPECT_EQ(adjust->Count("session_finish"), count);
    EXPECT_EQ(adjust->Count("main_99"), 1);
    EXPECT_TRUE(log.Entries(Engine::LogType::Warning).empty());
}
