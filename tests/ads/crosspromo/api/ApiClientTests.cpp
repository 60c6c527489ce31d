// The cross-promotion client against a loopback server: the request, its retry waits and the connection moves.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "core/errors/Exception.h"
#include "tests/ads/crosspromo/api/CrossPromoClientFixture.h"

using CrossPromo::AdType;
using TestSupport::ScriptedAnswer;

namespace {

// A gap between two requests also holds the failed request's round trip, which the stepped clock (100 ms a frame)
// stretches on a loaded machine; it stays well below the next backoff step (60 s against the uncapped 64 s).
constexpr int64_t kRoundTripAllowance = 3000;

// The smallest answer that yields a format: one app with one video creative, which gives the first
// test a non-empty format list to check.
const char* const kInterstitialOnly =
    R"({"xPromo_Inter": [{"AppBundleId": "com.maker.other", "Priority": 1,
        "Arts": [{"ContentType": "VIDEO", "PortraitUrl": "https://cdn/p.mp4"}]}]})";

}  // namespace

// The query is compared as one string, so the order of the parameters and the presence of empty
// ones, such as "idfv=", are both part of what is checked. The size, device id and advertising id
// are the fixed values set up by the fixture.
TEST_F(CrossPromoClientFixture, TheRequestCarriesTheCredentialsAndTheSevenParametersInOrder) {
    server.Answer(ScriptedAnswer::Status(200, kInterstitialOnly));
    MakeClient()->Connect();
    ASSERT_TRUE(DriveToStatus(ConnectionStatus::Connected));

    ASSERT_EQ(server.RequestCount(), 1u);
    auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/api/promotions/v2/grouped");
    std::string deviceId;
    // The id is expected by the next line, so the callback has to run before RequestDeviceId
    // returns; no frame is driven in between.
    Modules::General::DeviceInfo::RequestDeviceId([&](const std::string& id) { deviceId = id; });
    EXPECT_EQ(deviceId, "D") << "the stored id";
    EXPECT_EQ(request.query,
              "countryCode=US&width=1080&height=1920&idfv=&idKey=advertising_id&idValue=A&DeviceId=" + deviceId);
    // The Basic scheme sends the Base64 form of name, colon and password, here the pair that
    // MakeClient passes to the client.
    EXPECT_EQ(request.Header("Authorization"), "Basic YXBwOnNlY3JldA==");
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->AffectedAdTypes(), std::vector<AdType>{AdType::Interstitial});

    // Scripted only now, after the promotions request has used up the first answer.
    server.Answer(ScriptedAnswer::Status(200, "creative"));
    auto download = client->DownloadFileAsync(server.Url("/cdn/p.mp4"), (folder / "p.mp4").string(), std::nullopt,
                                              Core::CancellationToken::None);
    ASSERT_TRUE(Drive(download));
    EXPECT_EQ(download.Result().ResponseCode, 200);
    // Request 0 was the promotions call, so the creative is request 1.
    auto creative = server.Requests()[1];
    EXPECT_EQ(creative.path, "/cdn/p.mp4");
    EXPECT_EQ(creative.HeaderCount("Authorization"), 0u) << "creatives are fetched without the credentials";

    for (const auto& seen : server.Requests()) {
        std::cout << "received: " << seen.method << " " << seen.path << (seen.query.empty() ? "" : "?") << seen.query
                  << "\n";
        for (const auto& [name, value] : seen.headers) std::cout << "    " << name << ": " << value << "\n";
    }
}

TEST_F(CrossPromoClientFixture, NothingIsSentOfflineAndTheFirstRequestFollowsReachabilityWithinASecond) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    MakeClient()->Connect();
    // The lambda counts its own calls and stops the drive at the fiftieth, which is a way to let a
    // fixed number of frames pass. At 100 ms a frame that is five seconds offline, enough for a
    // wrongly sent request to appear.
    ASSERT_TRUE(DriveUntil([&, frames = 0]() mutable { return ++frames == 50; }));
    EXPECT_EQ(server.RequestCount(), 0u);

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // One second of engine time, then the clock stands still: the request must be on its way by then. (Timing its
    // arrival on a running clock would also count the loopback's real latency, long on a loaded machine.)
    const int64_t online = Now();
    ASSERT_TRUE(DriveUntil([&] { return Now() - online >= 1000; }));
    // This deadline is in real time and only keeps a failing test from hanging; it is not the
    // second being tested.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(server.RequestCount(), 1u) << "no request within a second of coming online";
}

// Three failures and a success make four arrivals, and so three gaps to measure.
TEST_F(CrossPromoClientFixture, ServerErrorsAreRetriedAfterOneTwoAndFourSeconds) {
    for (int i = 0; i < 3; ++i) server.Answer(ScriptedAnswer::Status(500));
    server.Answer(ScriptedAnswer::Status(200, "{}"));
    MakeClient()->Connect();
    std::vector<int64_t> arrivals;
    ASSERT_TRUE(DriveToRequests(4, arrivals));
    ASSERT_TRUE(DriveToStatus(ConnectionStatus::Connected));

    EXPECT_EQ(server.RequestCount(), 4u);
    const int64_t waits[] = {1000, 2000, 4000};
    for (size_t i = 0; i < 3; ++i) {
        const int64_t gap = arrivals[i + 1] - arrivals[i];
        // The wait itself is the lower bound and the allowance is added on top: the second gap
        // must be at least 2000 ms and below 5000 ms.
        EXPECT_GE(gap, waits[i]) << "wait " << i;
        EXPECT_LT(gap, waits[i] + kRoundTripAllowance) << "wait " << i;
    }
}

// Nine arrivals give eight gaps. The waits double from 1 s to 32 s; the seventh would be 64 s and
// is cut to 60 s, and the eighth shows that it stays there. With the allowance the last two gaps
// must lie below 63 s, so an uncapped wait would fail.
TEST_F(CrossPromoClientFixture, FromTheSeventhFailureInARowEveryWaitIsAMinute) {
    server.SetFallback(ScriptedAnswer::Status(500));
    MakeClient()->Connect();
    std::vector<int64_t> arrivals;
    ASSERT_TRUE(DriveToRequests(9, arrivals));

    const int64_t waits[] = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    for (size_t i = 0; i < 8; ++i) {
        const int64_t gap = arrivals[i + 1] - arrivals[i];
        EXPECT_GE(gap, waits[i]) << "wait " << i;
        EXPECT_LT(gap, waits[i] + kRoundTripAllowance) << "wait " << i;
    }
    // Nine failures do not make the client give up: it keeps trying until it succeeds or is
    // disconnected.
    EXPECT_EQ(client->Status(), ConnectionStatus::Connecting);
}

TEST_F(CrossPromoClientFixture, ABodyThatDoesNotParseConnectsWithNoFormat) {
    server.SetFallback(ScriptedAnswer::Status(200, "{not json"));
    MakeClient()->Connect();
    ASSERT_TRUE(DriveToStatus(ConnectionStatus::Connected));
    // The configuration event is raised even for an unreadable body, with an empty configuration
    // rather than none.
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(configuration->AffectedAdTypes().empty());
    EXPECT_EQ(server.RequestCount(), 1u) << "a parsed-or-not 200 is not retried";
}

TEST_F(CrossPromoClientFixture, ConnectWhileConnectedDoesNothing) {
    server.SetFallback(ScriptedAnswer::Status(200, "{}"));
    MakeClient()->Connect();
    ASSERT_TRUE(DriveToStatus(ConnectionStatus::Connected));
    client->Connect();
    // Thirty more frames give a second request or a repeated event the time to show up before the
    // lists are compared.
    DriveUntil([&, frames = 0]() mutable { return ++frames == 30; });
    EXPECT_EQ(events, (std::vector<std::string>{"Connecting", "Connected"}));
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(CrossPromoClientFixture, DisconnectWhileConnectingEndsTheLoopInDisconnected) {
    server.SetFallback(ScriptedAnswer::Status(500));
    MakeClient()->Connect();
    std::vector<int64_t> arrivals;
    // Waits for the first request to reach the server, so that Disconnect falls into a running
    // attempt or its retry wait and not before anything was sent.
    ASSERT_TRUE(DriveToRequests(1, arrivals));
    client->Disconnect();
    ASSERT_TRUE(DriveToStatus(ConnectionStatus::Disconnected));
    // A hundred frames are about ten seconds of engine time, well past the first retry at one
    // second, so a wait that survived the disconnect would produce a second request.
    DriveUntil([&, frames = 0]() mutable { return ++frames == 100; });

    EXPECT_EQ(events, (std::vector<std::string>{"Connecting", "Disconnecting", "Disconnected"}));
    EXPECT_EQ(server.RequestCount(), 1u) << "the retry wait was cancelled";
    // The exception leaves the call itself; it is not carried by a returned task.
    EXPECT_THROW(client->DownloadFileAsync(server.Url("/x"), (folder / "x").string(), std::nullopt,
                                           Core::CancellationToken::None),
                 Core::InvalidOperationException);
}

TEST_F(CrossPromoClientFixture, DownloadingBeforeTheConnectionFails) {
    MakeClient();
    // Written as try and catch because the message is checked as well, which EXPECT_THROW alone
    // does not do. FAIL returns from the test, so it does not end up in the handler below.
    try {
        client->DownloadFileAsync(server.Url("/x"), (folder / "x").string(), std::nullopt,
                                  Core::CancellationToken::None);
        FAIL() << "expected an error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Connection is not ready.");
    }
}

TEST_F(CrossPromoClientFixture, APlainHttpEndpointOffTheMachineIsRefusedAndRetried) {
    MakeClient("http://203.0.113.7/api")->Connect();
    // About ten seconds of engine time leave room for several retries at the short early waits,
    // yet the refusal may be logged only once.
    DriveUntil([&, frames = 0]() mutable { return ++frames == 100; });
    EXPECT_EQ(client->Status(), ConnectionStatus::Connecting);
    size_t refusals = 0;
    for (const auto& entry : log.Entries())
        refusals += entry.message.find("neither https nor loopback") != std::string::npos;
    EXPECT_EQ(refusals, 1u);
}

// A plain http endpoint passes only if its whole host is a loopback name or address. One host in
// the table merely begins with the loopback address and is therefore a different machine, and a
// loopback host does not help a scheme other than http or https.
TEST(CrossPromoEndpoint, OnlyHttpsOrLoopbackCarriesTheCredentials) {
    struct Case {
        const char* endpoint;
        bool safe;
    };
    const Case cases[] = {{"https://xpromo.example.com/api", true}, {"http://127.0.0.1:9/api", true},
                          {"http://localhost:8080/api", true},      {"http://[::1]:80/api", true},
                          {"http://xpromo.example.com/api", false}, {"http://127.0.0.1.evil.com/api", false},
                          {"ftp://127.0.0.1/api", false},           {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CrossPromo::ApiClient::V2::ApiClient::IsSafeEndpoint(c.endpoint), c.safe) << c.endpoint;
    }
}
