// The server-time check against a loopback server: the request's address, the offset and the stored time from
// an exact stamp, every other answer left without effect, and the triggers that start a check.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "android/xubridge/XUActivityJava.h"
#include "android/xubridge/XUNetworkReachabilityJava.h"
#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/CheckServerTimeService.h"
#include "tests/platform/device/DeviceFixture.h"
#include "tests/support/ScriptedHttpServer.h"

using Core::DateTime;
using Core::DateTimeKind;
using Core::TimeSpan;
using Modules::General::CheckServerTimeService;
using TestSupport::ScriptedAnswer;

namespace {

// The quotes are part of the body, because the server answers with a JSON string. The stamp is
// five minutes behind the fixture's clock, which starts at 12:05:00.
constexpr const char* kStamp = "\"2024-03-01T12:00:00.000Z\"";

class CheckServerTimeServiceTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // The host can be set only after the base has registered the settings asset, and it must
        // be set before the first check, because the service builds its address once and keeps it.
        Settings()->TimeHost = server.Url("");
    }
    // Drives one check to its end. A failed assertion here leaves only this helper, so the calling
    // test goes on with its own checks.
    void Check() {
        auto task = service->CheckServerTime(250);
        ASSERT_TRUE(DriveUntil([&] { return task.IsCompleted(); }));
    }
    // Start-up completes inside the call, yet it also sends a request of its own. Tests that count
    // requests must therefore wait for that first one before they trigger another.
    void Initialize() {
        int completions = 0;
        service->InitializeService(
            nullptr, [&] { ++completions; }, nullptr);
        EXPECT_EQ(completions, 1) << "completes at once";
    }
    // Waits until the server has seen `count` requests in all, then a little longer so a stray one would show.
    void ExpectRequests(size_t count) {
        // The wait accepts more than `count`, so an extra request ends it early and is then caught
        // by the exact comparison below instead of running into the frame limit.
        ASSERT_TRUE(DriveUntil([&] { return server.RequestCount() >= count; }));
        Settle();
        EXPECT_EQ(server.RequestCount(), count);
    }
    static DateTime Utc(int hour, int minute, int second) {
        return DateTime(2024, 3, 1, hour, minute, second, DateTimeKind::Utc);
    }

    TestSupport::ScriptedHttpServer server;
    std::shared_ptr<CheckServerTimeService> service = std::make_shared<CheckServerTimeService>();
};

}  // namespace

TEST_F(CheckServerTimeServiceTest, TheServerSeesTheBuildOfTheApplicationIdTailAndVersion) {
    Engine::Application::SetIdentifier("x.y.game");
    Engine::Application::SetVersion("1.4.2");
    Check();
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/v1/info/time");
    // "x.y.game" leaves the tail "game", and the version "1.4.2" follows it with no separator,
    // which gives "game1.4.2".
    EXPECT_EQ(request.query, "build=game1.4.2");
}

TEST_F(CheckServerTimeServiceTest, TheTailIsWhatFollowsTheFirstTwoPartsAndTheAddressIsKept) {
    // The tail keeps its own dots, so "a.b.c.d" gives "c.d". With two parts or fewer it is empty,
    // and the build value is then the version alone.
    const std::pair<const char*, const char*> cases[] = {
        {"x.y.game", "game"}, {"com.company.product", "product"}, {"a.b.c.d", "c.d"}, {"x.y", ""}, {"single", ""},
    };
    for (const auto& [identifier, tail] : cases) {
        SCOPED_TRACE(identifier);
        Engine::Application::SetIdentifier(identifier);
        Engine::Application::SetVersion("2.0");
        // Each case needs its own service, because the address is built on first use and would
        // otherwise stay that of the first identifier.
        CheckServerTimeService fresh;
        EXPECT_EQ(fresh.WebRequestUrl(), server.Url("/v1/info/time?build=") + tail + "2.0");
        Engine::Application::SetVersion("3.0");
        EXPECT_EQ(fresh.WebRequestUrl(), server.Url("/v1/info/time?build=") + tail + "2.0") << "built once";
    }
}

TEST_F(CheckServerTimeServiceTest, AnExactStampSetsTheOffsetAndStoresTheCorrectedTime) {
    server.SetFallback(ScriptedAnswer::Status(200, kStamp));
    SetUtcNow(Utc(12, 5, 0));
    Check();
    // The offset is device time minus server time, 12:05 - 12:00 = 5 minutes. The real time is the
    // device clock minus this offset, so a device that runs ahead has a positive offset.
    EXPECT_EQ(service->cheatedTime(), TimeSpan(0, 5, 0));
    EXPECT_EQ(service->RealUtcTime(), Utc(12, 0, 0));
    EXPECT_EQ(service->LastRealUtcTime(), Utc(12, 0, 0));
    EXPECT_EQ(service->CheckedDate(), Utc(12, 0, 0));

    SetUtcNow(Utc(11, 0, 0));  // the device clock is set back
    // The offset is kept while the clock moves, so 11:00 - 5 minutes gives 10:55. CheckedDate
    // takes the later of this and the stored 12:00; at 13:00 the corrected 12:55 is the later one
    // and wins.
    EXPECT_EQ(service->RealUtcTime(), Utc(10, 55, 0));
    EXPECT_EQ(service->CheckedDate(), Utc(12, 0, 0)) << "the date never goes back before the stored one";
    SetUtcNow(Utc(13, 0, 0));
    EXPECT_EQ(service->CheckedDate(), Utc(12, 55, 0));
}

TEST_F(CheckServerTimeServiceTest, AnswersOtherThanAnExactStampChangeNothing) {
    struct Case {
        int status;
        const char* body;
        bool logged;  // an answer that is no stamp is written to the engine log
    };
    // A 200 answer must be a JSON string with exactly three decimals, a final Z and a real
    // calendar date, so 30 February and an offset of +01:00 are refused and logged. A null or
    // empty body is passed over without that error, and so is any answer with status 404 or 500,
    // even when it carries a valid stamp.
    const Case cases[] = {
        {200, "null", false},
        {200, "", false},
        {200, "\"2024-03-01 12:00:00.000Z\"", true},
        {200, "\"2024-03-01T12:00:00Z\"", true},
        {200, "\" 2024-03-01T12:00:00.000Z\"", true},
        {200, "\"2024-03-01T12:00:00.000+01:00\"", true},
        {200, "\"2024-02-30T12:00:00.000Z\"", true},
        {200, "1709294400", true},
        {200, "{\"time\": \"2024-03-01T12:00:00.000Z\"}", true},
        {200, "<html>maintenance</html>", true},
        {404, kStamp, false},
        {500, "", false},
    };
    // The cases start from a real offset, 12:05 - 12:04 = 1 minute, so an answer that wrongly
    // reset it to zero would show as well as one that wrongly replaced it.
    server.Answer(ScriptedAnswer::Status(200, "\"2024-03-01T12:04:00.000Z\""));
    Check();
    ASSERT_EQ(service->cheatedTime(), TimeSpan(0, 1, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // The log is emptied for each case; otherwise the error of an earlier one would count for
        // a later case that should log nothing.
        log.Clear();
        server.Answer(ScriptedAnswer::Status(c.status, c.body));
        Check();
        EXPECT_EQ(service->cheatedTime(), TimeSpan(0, 1, 0));
        EXPECT_EQ(service->LastRealUtcTime(), Utc(12, 4, 0));
        EXPECT_EQ(log.HasContaining(Engine::LogType::Error, "The server time is not a JSON string"), c.logged);
    }
}

TEST_F(CheckServerTimeServiceTest, NoServerChangesNothing) {
    Settings()->TimeHost = "http://127.0.0.1:1";
    Check();
    EXPECT_EQ(service->cheatedTime(), TimeSpan::Zero());
    // With no offset and no stored time, CheckedDate is simply the device clock, which the fixture
    // starts at 12:05.
    EXPECT_EQ(service->CheckedDate(), Utc(12, 5, 0));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("last_real_utc_time"));
}

TEST_F(CheckServerTimeServiceTest, AnEmptyHostSendsNothingAndSaysSo) {
    Settings()->TimeHost = "";
    Check();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Warning, "DeviceServicesSettings.TimeHost is empty"));
}

TEST_F(CheckServerTimeServiceTest, AStoredTimeThatDoesNotReadCountsAsNone) {
    Engine::PlayerPrefs::SetString("last_real_utc_time", "not a date");
    EXPECT_EQ(service->CheckedDate(), Utc(12, 5, 0));
    // The unreadable value gives exactly one warning for one read, and the date falls back to the
    // device clock instead of failing.
    EXPECT_EQ(log.Entries(Engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Warning, "\"last_real_utc_time\" is not a date-time"));
}

TEST_F(CheckServerTimeServiceTest, ReturningToTheForegroundChecksGoingToTheBackgroundDoesNot) {
    Initialize();
    // The request sent by start-up is waited for first, so that the next one can only come from
    // the change of visibility.
    ExpectRequests(1);
    Android::XUBridge::XUActivityJava::ReportVisibility(false);
    Android::XUBridge::XUActivityJava::ReportVisibility(true);
    // Both reports are made before this count, so a check on going to the background would bring
    // the total to 3.
    ExpectRequests(2);
}

TEST_F(CheckServerTimeServiceTest, ReachabilityToNoneStartsNoCheckToWiFiOneOnTheMainThread) {
    Initialize();
    ExpectRequests(1);
    Android::XUBridge::XUNetworkReachabilityJava::ReportStatus(0);
    Settle();
    EXPECT_EQ(server.RequestCount(), 1u);

    Android::XUBridge::XUNetworkReachabilityJava::ReportStatus(2);
    // This waits in real time without running a frame, so a request sent straight from the report
    // would have reached the server by now. ExpectRequests then runs the frames that let the check
    // start.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(server.RequestCount(), 1u) << "the Java thread only hands the check to the main thread";
    ExpectRequests(2);
}
