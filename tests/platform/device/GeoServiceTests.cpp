// The country lookup against a loopback server: what it stores, what completes true or false, and the start-up
// statuses those give.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "android/xubridge/XUNetworkReachabilityJava.h"
#include "framework/StatisticsManager.h"
#include "framework/initialization/InitializationStatus.h"
#include "framework/ioc/ServiceContainer.h"
#include "platform/device/GeoService.h"
#include "tests/platform/device/DeviceFixture.h"
#include "tests/support/ScriptedHttpServer.h"

using Modules::General::GeoService;
using Modules::General::StatisticsManager;
using Modules::General::ServicesInitialization::InitializationStatus;
using TestSupport::ScriptedAnswer;

namespace {

// Sent whole as the Authorization header, and a piece of it is looked for in the log to show that
// the credential isn't written there.
constexpr const char* kAuthKey = "Basic QWxhZGRpbjpvcGVuIHNlc2FtZUFsYWRkaW46b3Blbg==";

class GeoServiceTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        Settings()->GeoHost = server.Url("");
        Settings()->AuthKey = kAuthKey;
    }
    // The lookup driven to its end; nothing when it never completed.
    std::optional<bool> Lookup() {
        std::optional<bool> result;
        // The result stays empty until the callback runs, so a lookup that never completes differs
        // from one that completes with false. Each call starts a full lookup on the same service
        // and statistics.
        service->Initialize(statistics, [&](bool found) {
            result = found;
            completedOnMainThread = std::this_thread::get_id() == mainThread;
        });
        DriveUntil([&] { return result.has_value(); });
        return result;
    }

    TestSupport::ScriptedHttpServer server;
    std::shared_ptr<GeoService> service = std::make_shared<GeoService>();
    std::shared_ptr<StatisticsManager> statistics = std::make_shared<StatisticsManager>();
    // Taken while the fixture is being built, on the thread that also runs the test and its
    // frames, so the callback's thread can be compared with it.
    std::thread::id mainThread = std::this_thread::get_id();
    bool completedOnMainThread = false;
};

}  // namespace

TEST_F(GeoServiceTest, ASuccessfulLookupStoresTheCountryCodeOnTheMainThread) {
    server.Answer(ScriptedAnswer::Status(200, R"({"status":"SUCCESS","place":{"address":{"country_code":"DE"}}})"));
    EXPECT_EQ(Lookup(), true);
    EXPECT_EQ(statistics->CountryCode(), "DE");
    EXPECT_TRUE(completedOnMainThread);
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.path, "/api/geo");
    EXPECT_EQ(request.Header("Authorization"), kAuthKey);
    // A short piece is searched for instead of the whole key, so a line that holds only part of
    // the credential is caught too.
    EXPECT_FALSE(log.HasContaining(Engine::LogType::Log, "QWxhZGRp")) << "the credential is never logged";
}

TEST_F(GeoServiceTest, AnswersAndTheirResults) {
    struct Case {
        int status;
        const char* body;
        std::optional<bool> expected;
        const char* stored;
    };
    // True means that the answer was understood, not that a country was found: NOT_FOUND, FAILED
    // and an object without a status complete true and store nothing. A success without a country
    // code that is a string completes false, as do an unknown status, a body that is not a JSON
    // object and any status code other than 200. The number 1 is accepted as a status and counts
    // as success.
    const Case cases[] = {
        {200, R"({"status":"SUCCESS","place":{"address":{"country_code":"PL","city":"Krakow"},"latitude":50.06}})",
         true, "PL"},
        {200, R"({"status":1,"place":{"address":{"country_code":"FR"}}})", true, "FR"},
        {200, R"({"status":"NOT_FOUND"})", true, ""},
        {200, R"({"status":"FAILED","place":{"address":{"country_code":"IT"}}})", true, ""},
        {200, R"({})", true, ""},
        {200, R"({"status":"SUCCESS"})", false, ""},
        {200, R"({"status":"SUCCESS","place":{"latitude":1.5}})", false, ""},
        {200, R"({"status":"SUCCESS","place":{"address":null}})", false, ""},
        {200, R"({"status":"SUCCESS","place":{"address":{"country_code":7}}})", false, ""},
        {200, R"({"status":"BOGUS"})", false, ""},
        {200, R"(["SUCCESS"])", false, ""},
        {200, "<html>busy</html>", false, ""},
        {200, "", false, ""},
        {404, R"({"status":"SUCCESS","place":{"address":{"country_code":"DE"}}})", false, ""},
        {500, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // A stored code ends the lookup before any request is sent. Without this line the "PL" of
        // the first case would make every later one complete true and leave its answer unused.
        statistics->SetCountryCode("");
        server.Answer(ScriptedAnswer::Status(c.status, c.body));
        EXPECT_EQ(Lookup(), c.expected);
        EXPECT_EQ(statistics->CountryCode(), c.stored);
    }
}

TEST_F(GeoServiceTest, AStoredCodeCompletesAtOnceWithoutAsking) {
    statistics->SetCountryCode("US");
    std::optional<bool> result;
    service->Initialize(statistics, [&](bool found) { result = found; });
    // The result is checked without running a frame, so the callback must have been called inside
    // Initialize. The same holds for the case without a network.
    EXPECT_EQ(result, true);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GeoServiceTest, NoNetworkCompletesFalseAtOnceWithoutAsking) {
    // The loss of the network is reported before the lookup starts, because this is when the
    // service decides whether to ask at all.
    Android::XUBridge::XUNetworkReachabilityJava::ReportStatus(0);
    std::optional<bool> result;
    service->Initialize(statistics, [&](bool found) { result = found; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GeoServiceTest, AnEmptyHostCompletesFalseAndSaysSo) {
    Settings()->GeoHost = "";
    // Here, as without a network, the lookup ends with false and no request, but a warning names
    // the empty setting.
    EXPECT_EQ(Lookup(), false);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Warning, "DeviceServicesSettings.GeoHost is empty"));
}

TEST_F(GeoServiceTest, StartUpReportsWarningForAFailedLookupAndFailedWithoutStatistics) {
    std::vector<InitializationStatus> errors;
    int completions = 0;
    // One error handler and one completion counter serve all three starts, so the counts below add
    // up from start to start.
    auto onError = [&](auto*, InitializationStatus status) { errors.push_back(status); };

    // The empty container offers no statistics to store a code in, so start-up reports Failed
    // inside the call, before any frame has run.
    service->InitializeService(
        std::make_shared<Modules::General::Ioc::ServiceContainer>(), [&] { ++completions; }, onError);
    EXPECT_EQ(errors, (std::vector<InitializationStatus>{InitializationStatus::Failed}));

    // The fixture's own statistics are registered with their country code still empty; with a code
    // in place the next start would complete without asking the server.
    Modules::General::Services::CreateService<Modules::General::IStatisticsManager, StatisticsManager>(statistics)
        ->AsSingleton();
    server.Answer(ScriptedAnswer::Status(500));
    service->InitializeService(
        Modules::General::Services::Container(), [&] { ++completions; }, onError);
    // The 500 makes the lookup complete false, which start-up turns into a Warning, the second
    // entry after the earlier Failed.
    ASSERT_TRUE(DriveUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors[1], InitializationStatus::Warning);

    server.Answer(ScriptedAnswer::Status(200, R"({"status":"NOT_FOUND"})"));
    service->InitializeService(
        Modules::General::Services::Container(), [&] { ++completions; }, onError);
    // NOT_FOUND is an understood answer, so this start completes and adds no error. The counter
    // could never equal 1 here if either of the two failed starts had also called the completion.
    ASSERT_TRUE(DriveUntil([&] { return completions == 1; }));
    EXPECT_EQ(errors.size(), 2u);
}
