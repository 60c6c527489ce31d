// Web requests over http and https against the loopback scripted server: what goes out, what comes back, and
// how a transfer waiting on the network ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/errors/Exception.h"
#include "core/time/Clock.h"
#include "engine/web/DownloadHandlerFile.h"
#include "engine/web/WebRequest.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/TemporaryFolder.h"

using Engine::WebRequest;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedHttpServer;

namespace {

// Sends real requests to a scripted server on this machine and checks both ends: result, code,
// error and body on the request, and the recorded method, path, query, headers and body on the
// server. A test scripts the answer first, then sends and waits; Fetch does the last two for a
// plain GET and returns once the transfer has ended. Tests of aborts and timeouts send without
// waiting, let the server hold its answer back, and end the transfer themselves. The timeout tests
// also replace the clock.
std::shared_ptr<WebRequest> Fetch(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->SendWebRequest().Wait();
    return request;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a comparison with a body that is not empty still fails.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// A port nobody listens on: one a server held a moment ago.
int ClosedPort() { return ScriptedHttpServer().Port(); }

// Puts a clock moved by hand in place of the usual one for the length of a test, so that a timeout
// can be reached to the millisecond without sleeping. TearDown takes it out again, since the clock
// is set for the whole program and would otherwise reach later tests.
class HttpTimeoutTest : public ::testing::Test {
protected:
    void SetUp() override { Core::SetClock(clock); }
    void TearDown() override { Core::SetClock(nullptr); }
    std::shared_ptr<Core::ManualClock> clock = std::make_shared<Core::ManualClock>();
};

}  // namespace

TEST(HttpTransfer, GetSendsTheRequestAsBuiltAndReadsTheAnswer) {
    ScriptedHttpServer server;
    server.Answer(ScriptedAnswer::Status(200, "{\"ok\":true}").WithHeader("ETag", "\"abc\"").WithHeader("X-Two", "b"));
    auto request = WebRequest::Get(server.Url("/v1/geo?country=US&width=1080"));
    request->SetRequestHeader("Authorization", "Basic dG9rZW4=");
    request->SendWebRequest().Wait();

    EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler()->text(), "{\"ok\":true}");
    // Header names are looked up without regard to case: the server sent ETag and X-Two.
    EXPECT_EQ(request->GetResponseHeader("etag"), "\"abc\"");
    EXPECT_EQ(request->GetResponseHeader("x-two"), "b");

    // An assertion that stops the test, because the next line reads the first recorded request and
    // there has to be one.
    ASSERT_EQ(server.RequestCount(), 1u);
    TestSupport::RecordedRequest seen = server.Requests()[0];
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.path, "/v1/geo");
    EXPECT_EQ(seen.query, "country=US&width=1080");
    EXPECT_EQ(seen.Header("Authorization"), "Basic dG9rZW4=");
}

TEST(HttpTransfer, PostUploadsTheBodyWithItsContentType) {
    ScriptedHttpServer server;
    server.Answer(ScriptedAnswer::Status(201, "made"));
    WebRequest request(server.Url("/items"), "POST");
    // A request built by its constructor has no download handler, unlike one from Get, so the
    // answer's body needs this one to land in.
    request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerBuffer>());
    // The content type is given along with the body and must reach the server as a header without
    // a separate call.
    request.SetRequestBody({'{', '"', 'a', '"', ':', '1', '}'}, "application/json");
    request.SendWebRequest().Wait();

    EXPECT_EQ(request.result(), WebRequest::Result::Success) << request.error();
    EXPECT_EQ(request.responseCode(), 201);
    EXPECT_EQ(request.downloadHandler()->text(), "made");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    EXPECT_EQ(server.Requests()[0].body, "{\"a\":1}");
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/json");
}

TEST(HttpTransfer, AnErrorStatusIsAProtocolErrorThatKeepsItsBody) {
    ScriptedHttpServer server;
    server.Answer(ScriptedAnswer::Status(404, "no such thing"));
    auto request = Fetch(server.Url("/missing"));
    // An error status is still a complete answer. It has its own result, so callers can tell it
    // from a failed connection and read the code and the body.
    EXPECT_EQ(request->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->downloadHandler()->text(), "no such thing");
}

TEST(HttpTransfer, FailuresWithoutAnAnswerAreConnectionErrorsWithCodeZero) {
    ScriptedHttpServer server;
    // This reply serves the first case alone. The other three do not reach this server: one goes
    // to a closed port and two have URLs that cannot be parsed.
    server.Answer(ScriptedAnswer::Raw("SSH-2.0-OpenSSH_9.2\r\n\r\n"));
    struct Case {
        std::string name;
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"a reply that is not HTTP", server.Url("/"), "Receiving data failed"},
        {"nobody listening", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/",
         "Cannot connect to destination host"},
        {"no host", "http:///path", "Malformed URL: http:///path"},
        {"a port that is no number", "http://127.0.0.1:http/", "Malformed URL: http://127.0.0.1:http/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Fetch(c.url);
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->responseCode(), 0);
        // The handler that Get supplies is still there after a failure, but it holds nothing, not
        // even the text of the reply that was not HTTP.
        EXPECT_TRUE(request->downloadHandler()->data().empty());
    }
}

TEST(HttpTransfer, AStatusCodeBelowOneHundredIsNoAnswer) {
    // The codes are read as numbers, so 000 is reported as 0 and 087 as 87. One reply states its
    // length and the other does not; in both cases the body must be kept from the handler.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP/1.1 000 Nothing\r\nContent-Length: 2\r\n\r\nhi", "Received an invalid HTTP status code 0"},
        {"HTTP/1.0 087 Odd\r\n\r\noops", "Received an invalid HTTP status code 87"},
    };
    for (const auto& [reply, error] : cases) {
        SCOPED_TRACE(reply);
        ScriptedHttpServer server;
        server.Answer(ScriptedAnswer::Raw(reply));
        auto request = Fetch(server.Url("/"));
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_EQ(request->error(), error);
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_TRUE(request->downloadHandler()->data().empty());
    }
}

TEST(HttpTransfer, TheRequestLineCarriesTheTargetSafely) {
    // No answer is scripted here: the test relies on the server replying 200 when it has none.
    ScriptedHttpServer server;
    struct Case {
        std::string target;
        std::string path;
        std::string query;
    };
    // The path and the query are what the server saw after the split at the question mark. A
    // target that starts with the query gets the path "/", as the request line needs one.
    const Case cases[] = {
        {"/a b/c", "/a%20b/c", ""},                 // a space cannot stand on the request line
        {"/p?q=%26already", "/p", "q=%26already"},  // a caller's own escapes stay
        {"/frag?x=1#part", "/frag", "x=1"},         // fragments stay on this side
        {"?only=query", "/", "only=query"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The cases share one server, so each checks that the count grew by one and then reads the
        // last request.
        size_t before = server.RequestCount();
        auto request = Fetch(server.Url(c.target));
        EXPECT_EQ(request->responseCode(), 200) << request->error();
        ASSERT_EQ(server.RequestCount(), before + 1);
        EXPECT_EQ(server.Requests().back().path, c.path);
        EXPECT_EQ(server.Requests().back().query, c.query);
    }
}

TEST(HttpTransfer, HeaderTextWithALineBreakIsRefused) {
    struct Case {
        std::string name;
        std::string value;
        std::string parameter;
    };
    // A line break ends a header, so "1\r\nX-Admin: yes" would go out as two headers. A lone CR or
    // LF is refused as well, in the name and in the value, and the exception tells which of the
    // two it was.
    const Case cases[] = {
        {"X-Id", "1\r\nX-Admin: yes", "value"},
        {"X-Id", "1\nX-Admin: yes", "value"},
        {"X-Id\r", "1", "name"},
        {"X-\nId", "1", "name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // The request is not sent, so the address does not matter: the header is checked when it
        // is set.
        WebRequest request("http://127.0.0.1:1/");
        try {
            request.SetRequestHeader(c.name, c.value);
            FAIL() << "no error";
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), c.parameter);
            EXPECT_EQ(error.Message(), "A header " + c.parameter + " must not contain CR or LF.");
        }
        // The check comes before the header is stored, so a refused one leaves no trace in the
        // request.
        EXPECT_TRUE(request.requestHeaders().empty());
    }
}

TEST(HttpTransfer, HttpsRefusesACertificateTheSystemDoesNotTrust) {
    ScriptedHttpServer server(ScriptedHttpServer::Transport::Https);
    auto request = Fetch(server.Url("/secret"));
    // The check fails while the connection is being set up, before any HTTP is exchanged. The
    // outcome is therefore a connection error with code 0, as when nobody listens.
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Unable to complete SSL connection: the server certificate could not be verified");
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing goes over a connection that failed its check";
}

TEST(HttpTransfer, AbortAndDisposeEndATransferWaitingOnTheNetworkAtOnce) {
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "Dispose" : "Abort");
        ScriptedHttpServer server;
        server.Answer(ScriptedAnswer::Status(200, "late").Held());
        auto request = WebRequest::Get(server.Url("/slow"));
        auto operation = request->SendWebRequest();
        // Waiting until the server has the request makes sure that the transfer is stopped while
        // it waits for the answer, not while it is still connecting.
        ASSERT_TRUE(server.WaitForRequests(1));

        if (dispose)
            request->Dispose();
        else
            request->Abort();

        // Nothing waits between the call and this check: Abort and Dispose must have completed the
        // operation by the time they return. Result and error stay readable even after Dispose.
        EXPECT_TRUE(operation.isDone());
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_EQ(request->error(), "Request aborted");
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_TRUE(server.WaitForClientToClose(0)) << "the connection is closed, not left waiting";
    }
}

TEST_F(HttpTimeoutTest, ATransferStillWaitingAtItsTimeoutEndsAsANetworkError) {
    ScriptedHttpServer server;
    server.Answer(ScriptedAnswer::Status(200, "late").Held());
    auto request = WebRequest::Get(server.Url("/slow"));
    // The timeout is in seconds and the clock moves in milliseconds: after 4999 the transfer is
    // still open, and one more makes the full 5000.
    request->SetTimeout(5);
    auto operation = request->SendWebRequest();
    // The clock may move only after the request has arrived, so the time runs out on a transfer
    // that is waiting for its answer.
    ASSERT_TRUE(server.WaitForRequests(1));

    clock->AdvanceMilliseconds(4999);
    EXPECT_FALSE(operation.isDone());
    clock->AdvanceMilliseconds(1);
    EXPECT_TRUE(operation.isDone()) << "the clock's timeout is seen by the next poll";
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(server.WaitForClientToClose(0));
}

TEST_F(HttpTimeoutTest, ATransferThatEndsInTimeIsNotCutShort) {
    ScriptedHttpServer server;
    server.Answer(ScriptedAnswer::Status(200, "in time"));
    auto request = WebRequest::Get(server.Url("/"));
    request->SetTimeout(5);
    request->SendWebRequest().Wait();
    // A minute is twelve times the timeout. It passes after the transfer has ended and must not
    // turn the success into an error.
    clock->AdvanceMilliseconds(60000);
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->downloadHandler()->text(), "in time");
}

TEST(HttpTransfer, AFileHandlerWritesTheBodyToDisk) {
    TestSupport::TemporaryFolder folder("http-file");
    ScriptedHttpServer server;
    std::string body(300000, '\0');
    // The pattern starts 0, 31, 62 and repeats every 251 bytes. That length does not divide the
    // usual power-of-two block sizes, so a block lost or written in the wrong place would show in
    // the comparison.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 % 251);
    server.Answer(ScriptedAnswer::Status(200, body));
    // The test does not create the cache folder, so the handler has to make it before it can open
    // the file.
    std::filesystem::path path = folder / "cache/creative.mp4";

    WebRequest request(server.Url("/creative.mp4"));
    request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(path.string()));
    request.SendWebRequest().Wait();

    EXPECT_EQ(request.result(), WebRequest::Result::Success) << request.error();
    EXPECT_TRUE(request.downloadHandler()->data().empty()) << "nothing is kept in memory";
    EXPECT_EQ(ReadFile(path), body);
}

TEST(HttpTransfer, AFileHandlerThatCannotMakeItsFileSaysWhere) {
    TestSupport::TemporaryFolder folder("http-file");
    try {
        // The file is made in the constructor, so a bad path is reported here, before there is a
        // request. The path given is the folder itself, which cannot be opened as a file.
        Engine::DownloadHandlerFile handler(folder.string());
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Cannot create the file '" + folder.string() + "': Is a directory");
    }
}
