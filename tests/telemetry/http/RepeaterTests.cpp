// The retry policies and the reachability wait, timed on the engine clock through a recording decorator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/tasks/CancellationToken.h"
#include "telemetry/http/HttpExtensions.h"
#include "telemetry/http/IncrementalRepeater.h"
#include "telemetry/http/InternetReachabilityWaiter.h"
#include "telemetry/http/UniformRepeater.h"
#include "tests/telemetry/http/HttpClientFixture.h"

using namespace Modules::Http;
using TestSupport::ScriptedAnswer;

namespace {

// Notes when each send of the wrapped operation began and ended, on the engine clock.
class RecordingOperation final : public IHttpOperation<IHttpGetResponse> {
public:
    // Both times are engine-clock milliseconds, taken just before the wrapped send starts and just
    // after its response arrives.
    struct Send {
        int64_t start;
        int64_t end;
    };
    // Holds one request for its whole life, so a repeater around this operation sends the same
    // request object each time.
    explicit RecordingOperation(std::shared_ptr<IHttpGetRequest> request) : request(std::move(request)) {}

    // The entry is added only after the inner send has returned a response. A send that throws or
    // is cancelled leaves no record, so sends counts answered requests, not attempts. The token
    // goes through unchanged, so cancelling reaches the request itself.
    Core::Task<std::shared_ptr<IHttpGetResponse>> SendAsync(Core::CancellationToken token) override {
        int64_t start = Core::Clock().SteadyMilliseconds();
        auto response = co_await request->SendAsync(token);
        sends.push_back({start, Core::Clock().SteadyMilliseconds()});
        co_return response;
    }
    // Milliseconds from the end of each send to the start of the next.
    std::vector<int64_t> Waits() const {
        std::vector<int64_t> waits;
        // Starting at 1 gives one wait fewer than there are sends, and none for an empty or
        // single-entry list. Sends of {0, 100} and {1100, 1200} give 1100 - 100 = 1000.
        for (size_t i = 1; i < sends.size(); ++i) waits.push_back(sends[i].start - sends[i - 1].end);
        return waits;
    }

    std::vector<Send> sends;

private:
    std::shared_ptr<IHttpGetRequest> request;
};

class RepeaterTest : public HttpClientFixture {
protected:
    // Builds a new client, request and recorder on every call, so send counts start at zero for
    // each operation.
    std::shared_ptr<RecordingOperation> Recorded() {
        return std::make_shared<RecordingOperation>(Client(server.Url())->Get("/config"));
    }
    std::vector<std::string> RetryLines() const {
        std::vector<std::string> lines;
        for (const Engine::LogEntry& entry : log.Entries(Engine::LogType::Log))
            if (entry.message.rfind("[BaseRepeater]", 0) == 0) lines.push_back(entry.message);
        return lines;
    }
};

}  // namespace

TEST_F(RepeaterTest, TheUniformPolicySendsTwiceOneSecondApart) {
    // One answer for each of the two sends the default policy makes. The second 500 is handed back
    // as an ordinary response, not raised as an exception.
    server.Answer(ScriptedAnswer::Status(500));
    server.Answer(ScriptedAnswer::Status(500));
    auto operation = Recorded();
    auto task = UniformRepeaterExtensions::AddUniformRepeater(operation)->SendAsync(Core::CancellationToken::None);
    ASSERT_TRUE(Drive(task));

    EXPECT_EQ(task.Result()->ResponseCode(), 500);
    EXPECT_EQ(server.RequestCount(), 2u);
    // The wait runs from the end of one send to the start of the next, so time spent on the
    // network does not count. It can be compared exactly because the engine clock moves only in
    // fixed steps between pumps.
    EXPECT_EQ(operation->Waits(), (std::vector<int64_t>{1000}));
    EXPECT_EQ(RetryLines(),
              (std::vector<std::string>{"[BaseRepeater] Retry to perform operation in 1000 milliseconds."}));
}

TEST_F(RepeaterTest, ASuccessAfterAnErrorIsReturned) {
    server.Answer(ScriptedAnswer::Status(500));
    server.Answer(ScriptedAnswer::Status(200, "config"));
    auto task = UniformRepeaterExtensions::AddUniformRepeater(Recorded())->SendAsync(Core::CancellationToken::None);
    ASSERT_TRUE(Drive(task));
    EXPECT_EQ(task.Result()->ResponseCode(), 200);
}

TEST_F(RepeaterTest, CodesBelowFourHundredComeBackAtOnce) {
    struct Case {
        std::string name;
        ScriptedAnswer answer;
        int code;
    };
    // The unparsable answer reports code 0, which is also below 400, so a network error is
    // returned after one send just like a success.
    const Case cases[] = {
        {"304", ScriptedAnswer::Status(304), 304},
        {"200", ScriptedAnswer::Status(200), 200},
        {"no answer", ScriptedAnswer::Raw("garbage\r\n\r\n"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the server live through all the cases, so the log is emptied and the request
        // count is compared with its value before the case.
        log.Clear();
        size_t before = server.RequestCount();
        server.Answer(c.answer);
        auto operation = Recorded();
        auto task = UniformRepeaterExtensions::AddUniformRepeater(operation)->SendAsync(Core::CancellationToken::None);
        ASSERT_TRUE(Drive(task));
        EXPECT_EQ(task.Result()->ResponseCode(), c.code);
        EXPECT_EQ(operation->sends.size(), 1u);
        EXPECT_EQ(server.RequestCount(), before + 1);
        EXPECT_TRUE(RetryLines().empty());
    }
}

TEST_F(RepeaterTest, TheIncrementalPolicyWaitsLongerEachTimeUpToItsCap) {
    struct Case {
        int maxDelay;
        std::vector<int64_t> waits;
    };
    // A cap of 0 means no cap, so the waits grow by a second each: 1000, then 2000. With a cap of
    // 1500 the first wait is untouched and the second is cut from 2000 to 1500.
    const Case cases[] = {{0, {1000, 2000}}, {1500, {1000, 1500}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDelay);
        log.Clear();
        // The same answer serves every request, so the policy alone decides how many sends there
        // are.
        server.SetFallback(ScriptedAnswer::Status(503));
        auto operation = Recorded();
        auto repeater = IncrementalRepeaterExtensions::AddIncrementalRepeater(operation);
        IncrementalRepeaterExtensions::SetMaxDelay(repeater, c.maxDelay);
        auto task = repeater->SendAsync(Core::CancellationToken::None);
        ASSERT_TRUE(Drive(task));
        EXPECT_EQ(task.Result()->ResponseCode(), 503);
        EXPECT_EQ(operation->Waits(), c.waits);
        // Two lines for three sends: the last failure is returned without announcing another
        // retry. The second line must show the capped delay, not the uncapped one.
        ASSERT_EQ(RetryLines().size(), 2u);
        EXPECT_EQ(RetryLines()[1],
                  "[BaseRepeater] Retry to perform operation in " + std::to_string(c.waits[1]) + " milliseconds.");
    }
}

TEST_F(RepeaterTest, AnInfiniteUniformPolicyRetriesUntilTheTokenIsCancelled) {
    server.SetFallback(ScriptedAnswer::Status(500));
    auto operation = Recorded();
    // SetDelay and MakeInfinity hand back a repeater, so the settings can be chained around the
    // one that was added.
    auto repeater = UniformRepeaterExtensions::MakeInfinity(
        UniformRepeaterExtensions::SetDelay(UniformRepeaterExtensions::AddUniformRepeater(operation), 300));
    Core::CancellationTokenSource source;
    auto task = repeater->SendAsync(source.Token());
    // The callback runs after the pump and before the completion check. Four recorded sends mean
    // the fourth has ended and its delay has begun, so the cancellation lands in a wait and
    // exactly three finished waits of 300 remain. The second condition keeps Cancel to a single
    // call.
    ASSERT_TRUE(Drive(task, [&] {
        if (operation->sends.size() == 4 && !source.IsCancellationRequested()) source.Cancel();
    }));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(operation->Waits(), (std::vector<int64_t>{300, 300, 300}));
}

TEST_F(RepeaterTest, ARepeaterCanBeSentAgainWithAFreshCount) {
    server.SetFallback(ScriptedAnswer::Status(500));
    auto operation = Recorded();
    auto repeater = UniformRepeaterExtensions::AddUniformRepeater(operation);
    for (int round = 1; round <= 2; ++round) {
        auto task = repeater->SendAsync(Core::CancellationToken::None);
        ASSERT_TRUE(Drive(task));
        // The recorder is shared by both rounds, so its total is 2 after the first and 4 after the
        // second. A retry count carried over from the first round would leave the second short.
        EXPECT_EQ(operation->sends.size(), 2u * round);
    }
}

TEST_F(RepeaterTest, AnExceptionEndsTheSendWithoutARetry) {
    auto client = Client(server.Url());
    HttpClientExtensions::SetHeader(client, "X-Bad", "a\nb");
    // The request is wrapped without a recorder, since a send that throws would not be recorded
    // anyway. The absence of retry lines shows that the exception passed straight through the
    // repeater.
    auto task =
        UniformRepeaterExtensions::AddUniformRepeater(client->Get("/"))->SendAsync(Core::CancellationToken::None);
    ASSERT_TRUE(Drive(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(RetryLines().empty());
}

TEST_F(RepeaterTest, TheReachabilityWaiterSendsOnlyOnceTheDeviceIsOnline) {
    // Must be set before SendAsync, because with a network the wait ends at once. TearDown puts
    // the reachable state back for the next test.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto operation = Recorded();
    auto task = InternetReachabilityWaiterExtensions::AddInternetReachabilityWaiter(operation)->SendAsync(
        Core::CancellationToken::None);
    ASSERT_TRUE(Drive(task, [&] {
        // The equality holds only if the clock stops at exactly 2500, so that value must remain a
        // multiple of the poll interval; if it were stepped over, the network would never return
        // and Drive would give up. The looks at 1000 and 2000 find no network, and the one at 3000
        // does.
        if (Now() == 2500)
            Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }));
    ASSERT_EQ(operation->sends.size(), 1u);
    EXPECT_EQ(operation->sends[0].start, 3000) << "the first look after the network came back";
    EXPECT_EQ(server.RequestCount(), 1u);
}
