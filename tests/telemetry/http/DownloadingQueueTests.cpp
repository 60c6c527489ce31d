// The download queue: one transfer at a time in enqueue order, each caller answered through its own task.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/WhenAll.h"
#include "telemetry/http/DownloadingQueue.h"
#include "tests/telemetry/http/HttpClientFixture.h"

using namespace Modules::Http;
using TestSupport::ScriptedAnswer;
namespace fs = std::filesystem;

namespace {

// The fixture puts a queue in front of a client for the scripted server. Tests hold or release the
// server's answers to decide how long a download stays in progress.
class DownloadingQueueTest : public HttpClientFixture {
protected:
    // The name serves both as the server path and as the file name in the test folder. The token
    // belongs to this request alone and is separate from the token of the queue.
    std::shared_ptr<DownloadFileRequest> Request(const std::string& name,
                                                 std::optional<std::string> eTag = std::nullopt,
                                                 Core::CancellationToken token = Core::CancellationToken::None) {
        return std::make_shared<DownloadFileRequest>("/" + name, (folder / name).string(), std::move(eTag), token);
    }
    // The server belongs to the base fixture, so it already exists when this initializer asks for
    // its address.
    std::shared_ptr<DownloadingQueue> queue = std::make_shared<DownloadingQueue>(Client(server.Url()));
};

}  // namespace

TEST_F(DownloadingQueueTest, DownloadsOneAfterAnotherInEnqueueOrder) {
    // The held answer keeps the first download open, which gives a queue that wrongly ran
    // transfers side by side time to send the next request.
    server.Answer(ScriptedAnswer::Status(200, "a").WithHeader("ETag", "\"ta\"").Held());
    server.Answer(ScriptedAnswer::Status(200, "b"));
    server.Answer(ScriptedAnswer::Status(200, "c"));
    std::vector<std::shared_ptr<DownloadFileRequest>> requests = {Request("a"), Request("b"), Request("c")};
    EXPECT_FALSE(queue->InProgress());
    for (const auto& request : requests) queue->Enqueue(request);

    ASSERT_TRUE(server.WaitForRequests(1));
    // Both flags are gathered with |= during the run, so a violation that lasts one pass still
    // fails the test afterwards.
    bool overlapped = false;
    bool idleTooEarly = false;
    auto all = Core::WhenAll(
        std::vector<Core::Task<DownloadFileResponse>>{requests[0]->Task(), requests[1]->Task(), requests[2]->Task()});
    int frames = 0;
    ASSERT_TRUE(Drive(all, [&] {
        size_t finished = 0;
        for (const auto& request : requests) finished += request->Task().IsCompleted() ? 1 : 0;
        // Before the k-th download ends, the server can have seen at most k requests.
        overlapped |= server.RequestCount() > finished + 1;
        // As long as one of the three tasks is unfinished, the queue must call itself busy, also
        // in the gap between two downloads.
        idleTooEarly |= finished < requests.size() && !queue->InProgress();
        // Ten passes go by with the first answer held before the server lets it go.
        if (++frames == 10) server.Release();
    }));

    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(idleTooEarly);
    EXPECT_FALSE(queue->InProgress());
    std::vector<std::string> paths;
    for (const auto& seen : server.Requests()) paths.push_back(seen.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/a", "/b", "/c"}));
    DownloadFileResponse first = requests[0]->Task().Result();
    EXPECT_EQ(first.ResponseCode, 200);
    EXPECT_EQ(first.Path, (folder / "a").string());
    // The server sent the tag in quote marks; the response holds it without them.
    EXPECT_EQ(first.ETag, "ta");
    EXPECT_TRUE(fs::exists(folder / "c"));
}

TEST_F(DownloadingQueueTest, NotModifiedAndErrorsCompleteWithoutAPath) {
    // Answers are used in order: the 304 goes to the first request and both 404s to the second,
    // which is tried twice.
    server.Answer(ScriptedAnswer::Status(304).WithHeader("ETag", "\"v7\""));
    server.Answer(ScriptedAnswer::Status(404));
    server.Answer(ScriptedAnswer::Status(404));
    auto unchanged = Request("unchanged.png", "v7");
    auto missing = Request("missing.png");
    queue->Enqueue(unchanged);
    queue->Enqueue(missing);
    // Driving the second task is enough, because the queue finishes the first one before it starts
    // the second.
    ASSERT_TRUE(Drive(missing->Task()));

    DownloadFileResponse notModified = unchanged->Task().Result();
    EXPECT_EQ(notModified.ResponseCode, 304);
    // A 304 brings no file, so there is no path, but the tag is still handed to the caller.
    EXPECT_EQ(notModified.Path, std::nullopt);
    EXPECT_EQ(notModified.ETag, "v7");
    // The request holds the bare tag v7; the quote marks are added when the header is sent.
    EXPECT_EQ(server.Requests()[0].Header("If-None-Match"), "\"v7\"");

    DownloadFileResponse notFound = missing->Task().Result();
    // The failure comes back as a result with its code once the retry has failed too, so the
    // caller need not catch an exception.
    EXPECT_EQ(notFound.ResponseCode, 404);
    EXPECT_EQ(notFound.Path, std::nullopt);
    EXPECT_EQ(notFound.ETag, std::nullopt);
    EXPECT_EQ(server.RequestCount(), 3u) << "the 404 was retried once";
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "[BaseRepeater] Retry to perform operation in 1000 milliseconds."));
}

TEST_F(DownloadingQueueTest, CancellingTheQueueTokenCancelsTheRunningAndQueuedDownloads) {
    server.Answer(ScriptedAnswer::Status(200, "late").Held());
    Core::CancellationTokenSource source;
    queue->SetExecutionCancellationToken(source.Token());
    auto running = Request("running.bin");
    auto waiting = Request("waiting.bin");
    queue->Enqueue(running);
    queue->Enqueue(waiting);
    // Waiting for the request makes sure that one download is really in transfer and the other
    // still queued when the token is cancelled.
    ASSERT_TRUE(server.WaitForRequests(1));

    source.Cancel();

    // Nothing is pumped between Cancel and these checks, so both tasks must end, and the queue go
    // idle, within the Cancel call itself.
    EXPECT_TRUE(running->Task().IsCanceled());
    EXPECT_TRUE(waiting->Task().IsCanceled());
    EXPECT_FALSE(queue->InProgress());
    EXPECT_FALSE(fs::exists(folder / "running.bin"));
    // The count stays at one: the waiting download was dropped without being sent.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(DownloadingQueueTest, ARequestsOwnTokenCancelsItsTaskButNotItsTurn) {
    server.Answer(ScriptedAnswer::Status(200, "first").Held());
    Core::CancellationTokenSource mine;
    auto first = Request("first.bin");
    // Only the second request gets this token, so the first must run on undisturbed.
    auto second = Request("second.bin", std::nullopt, mine.Token());
    queue->Enqueue(first);
    queue->Enqueue(second);
    mine.Cancel();
    EXPECT_TRUE(second->Task().IsCanceled()) << "at once, while it waits";

    server.Release();
    ASSERT_TRUE(Drive(first->Task()));
    ASSERT_TRUE(server.WaitForRequests(2)) << "still downloaded when its turn came";
    // The second task is already cancelled and can no longer show when its download ends, so the
    // test waits for the queue to go idle.
    ASSERT_TRUE(DriveUntil([&] { return !queue->InProgress(); }));
    EXPECT_TRUE(second->Task().IsCanceled()) << "the late result is dropped";
}

TEST_F(DownloadingQueueTest, TheNextEnqueueAfterIdleStartsANewLoop) {
    auto one = Request("one");
    queue->Enqueue(one);
    ASSERT_TRUE(Drive(one->Task()));
    // The queue is already idle when the drive of its last task returns.
    EXPECT_FALSE(queue->InProgress());

    server.Answer(ScriptedAnswer::Status(200, "two").Held());  // a quick answer could end the loop inside Enqueue
    auto two = Request("two");
    queue->Enqueue(two);
    // The queue was idle before, so being busy again shows that Enqueue started the loop itself.
    EXPECT_TRUE(queue->InProgress());
    server.Release();
    ASSERT_TRUE(Drive(two->Task()));
    EXPECT_EQ(two->Task().Result().ResponseCode, 200);
    EXPECT_FALSE(queue->InProgress());
}
