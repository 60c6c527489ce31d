// The server-time check's debug-build lines: an empty answer and a network failure each say so.
#include <gtest/gtest.h>

#include "platform/device/CheckServerTimeService.h"
#include "tests/platform/device/DeviceFixture.h"
#include "tests/support/ScriptedHttpServer.h"

using Modules::General::CheckServerTimeService;
using TestSupport::ScriptedAnswer;

namespace {

// Runs the server-time check against a scripted local server or an unreachable host and reads the
// error lines it leaves. A test sets TimeHost first, then Check starts the request and drives the
// fixture until the task completes.
class CheckServerTimeServiceLogTest : public DeviceFixture {
protected:
    void Check() {
        auto task = service->CheckServerTime(250);
        // On failure this leaves Check alone; the expectations in the calling test still run.
        ASSERT_TRUE(DriveUntil([&] { return task.IsCompleted(); }));
    }
    TestSupport::ScriptedHttpServer server;
    std::shared_ptr<CheckServerTimeService> service = std::make_shared<CheckServerTimeService>();
};

}  // namespace

TEST_F(CheckServerTimeServiceLogTest, AnEmptyAnswerCannotBeHandled) {
    Settings()->TimeHost = server.Url("");
    server.Answer(ScriptedAnswer::Status(200, ""));
    Check();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Check time: Data cannot be handled"));
    EXPECT_EQ(service->cheatedTime(), Core::TimeSpan::Zero());
}

TEST_F(CheckServerTimeServiceLogTest, ANetworkFailureIsANetworkProblem) {
    // Port 1 on the local machine normally has no listener, so the connection fails without using
    // an outside network.
    Settings()->TimeHost = "http://127.0.0.1:1";
    Check();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Check time: network problem!"));
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "Check time: Data cannot be handled"));
}
