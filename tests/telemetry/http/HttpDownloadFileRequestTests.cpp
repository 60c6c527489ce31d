// Downloads to a file: which answers leave the file behind, and that every ending reports the path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/errors/Exception.h"
#include "core/tasks/CancellationToken.h"
#include "telemetry/http/HttpExtensions.h"
#include "tests/telemetry/http/HttpClientFixture.h"

using namespace Modules::Http;
using TestSupport::ScriptedAnswer;
namespace fs = std::filesystem;

namespace {

// Each test gets its own instance, and with it a fresh server and temporary folder from the base
// fixture. The helpers name a file in that folder, seed it with old content and read back what the
// download left.
class HttpDownloadFileRequestTest : public HttpClientFixture {
protected:
    // Only builds the name inside the fixture's temporary folder; no file exists there until Stale
    // or a download makes one.
    std::string Path(const std::string& name) { return (folder / name).string(); }
    // An older copy at the path, so a deletion is visible even when the answer brings no body.
    void Stale(const std::string& path) { std::ofstream(path) << "stale"; }
    // Reads in binary so the bytes compare unchanged on every platform. A missing file reads as an
    // empty string, so tests check for existence separately.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
};

}  // namespace

TEST_F(HttpDownloadFileRequestTest, TheAnswerDecidesWhetherTheFileStays) {
    struct Case {
        int status;
        bool kept;
    };
    // The rule is not simply success or failure: 400 keeps its file while 401, 404 and 500 lose
    // theirs, and 304 loses it although it is no error.
    const Case cases[] = {{200, true}, {400, true}, {304, false}, {401, false}, {404, false}, {500, false}};
    auto client = Client(server.Url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // One path per status, so a file left by an earlier case cannot decide a later one.
        std::string path = Path("creative-" + std::to_string(c.status) + ".png");
        Stale(path);
        server.Answer(ScriptedAnswer::Status(c.status, "body of " + std::to_string(c.status)));

        auto task = HttpOperationExtensions::SendAsync(client->DownloadFile("/creative.png", path));
        ASSERT_TRUE(Drive(task));
        auto response = task.Result();

        EXPECT_EQ(response->ResponseCode(), c.status);
        EXPECT_EQ(response->OutputPath(), path);
        EXPECT_EQ(fs::exists(path), c.kept);
        // Comparing the whole content also proves that the download replaced the "stale" text
        // instead of adding to it.
        if (c.kept) EXPECT_EQ(Read(path), "body of " + std::to_string(c.status));
    }
}

TEST_F(HttpDownloadFileRequestTest, ANetworkErrorDeletesThePartialFile) {
    std::string path = Path("partial.bin");
    Stale(path);
    // These bytes hold no HTTP status line, so there is no code to report and the response carries
    // 0. The task still completes with a result rather than an exception.
    server.Answer(ScriptedAnswer::Raw("not http at all\r\n\r\n"));
    auto task = HttpOperationExtensions::SendAsync(Client(server.Url())->DownloadFile("/big.bin", path));
    ASSERT_TRUE(Drive(task));
    EXPECT_EQ(task.Result()->ResponseCode(), 0);
    EXPECT_EQ(task.Result()->OutputPath(), path);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Network exception"));
}

TEST_F(HttpDownloadFileRequestTest, AnExceptionDuringTheSendDeletesTheFileAndIsPassedOn) {
    std::string path = Path("refused.bin");
    Stale(path);
    auto client = Client(server.Url());
    // The line break in the value makes the header invalid. The send fails on it before anything
    // reaches the server, which the request count of 0 confirms.
    HttpClientExtensions::SetHeader(client, "X-Bad", "a\r\nb");
    auto task = HttpOperationExtensions::SendAsync(client->DownloadFile("/file.bin", path));
    // Drive stops on any completion, faulted or not, so the fault needs its own assertion.
    ASSERT_TRUE(Drive(task));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Core::ArgumentException);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpDownloadFileRequestTest, CancellingMidDownloadDeletesTheFile) {
    std::string path = Path("cancelled.bin");
    server.Answer(ScriptedAnswer::Status(200, "late").Held());
    Core::CancellationTokenSource source;
    auto task = Client(server.Url())->DownloadFile("/file.bin", path)->SendAsync(source.Token());
    // Waiting for the request first makes this a cancellation in mid-download; cancelling earlier
    // could end the task before the file was ever created.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_TRUE(fs::exists(path)) << "the engine made the file when the download started";

    source.Cancel();

    // Nothing pumps between Cancel and these checks, so the task's end and the file's deletion
    // must both happen inside the Cancel call.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(server.WaitForClientToClose(0));
}

TEST_F(HttpDownloadFileRequestTest, TheTagGoesAsIfNoneMatchAndComesBackWithoutQuotes) {
    std::string path = Path("manifest.json");
    // The caller passes the bare tag v2, the wire carries "v2" in quotes both ways, and ETag()
    // strips them again.
    server.Answer(ScriptedAnswer::Status(304).WithHeader("ETag", "\"v2\""));
    auto request = HttpDownloadFileRequestExtensions::IfNonMatch(Client(server.Url())->DownloadFile("/m", path), "v2");
    auto task = HttpOperationExtensions::SendAsync(request);
    ASSERT_TRUE(Drive(task));
    EXPECT_EQ(task.Result()->ETag(), "v2");
    EXPECT_EQ(server.Requests()[0].Header("If-None-Match"), "\"v2\"");
}
