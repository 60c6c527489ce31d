// The HTTP client against the loopback server: addresses, query strings, the shared headers, entity tags, bodies
// and the failures a caller sees as codes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/errors/Exception.h"
#include "core/tasks/CancellationToken.h"
#include "telemetry/http/HttpExtensions.h"
#include "tests/telemetry/http/HttpClientFixture.h"

using namespace Modules::Http;
using TestSupport::RecordedRequest;
using TestSupport::ScriptedAnswer;

namespace {

// Each test builds its own client on the loopback server, sends through Send and then compares
// what the server recorded with what the caller got back.
class EngineHttpClientTest : public HttpClientFixture {
protected:
    // Sends and drives the request to its end; the server's record of it comes back through `seen`.
    template <class Request>
    auto Send(const std::shared_ptr<Request>& request) {
        auto task = HttpOperationExtensions::SendAsync(request);
        EXPECT_TRUE(Drive(task));
        return task.Result();
    }
    // With no request recorded this answers an empty one, so a check on it fails by comparison
    // instead of reading from an empty list.
    RecordedRequest Last() const {
        auto requests = server.Requests();
        return requests.empty() ? RecordedRequest{} : requests.back();
    }
};

}  // namespace

TEST_F(EngineHttpClientTest, UrlsStartingWithASlashGoAfterTheEndpointOthersAreAbsolute) {
    // Trailing slashes are cut from the endpoint, so "/api///" and "/geo" join as "/api/geo".
    auto client = Client(server.Url("/api///"));
    EXPECT_EQ(client->Endpoint(), server.Url("/api"));

    auto relative = client->Get("/geo");
    EXPECT_EQ(relative->Url(), server.Url("/api/geo"));
    EXPECT_EQ(Send(relative)->ResponseCode(), 200);
    EXPECT_EQ(Last().path, "/api/geo");

    // This client's endpoint is another port, so the request reaches the test server only if the
    // absolute address is used as it stands.
    auto absolute = Client("http://127.0.0.1:1/ignored")->Get(server.Url("/elsewhere"));
    EXPECT_EQ(absolute->Url(), server.Url("/elsewhere"));
    EXPECT_EQ(Send(absolute)->ResponseCode(), 200);
    EXPECT_EQ(Last().path, "/elsewhere");
}

TEST_F(EngineHttpClientTest, ParametersBecomeTheQueryInTheirOrder) {
    auto client = Client(server.Url());
    auto request = client->Get("/geo");
    // SetParameter returns its request, so calls can be nested. The inner one runs first, which
    // puts countryCode before width; the number 1080 is kept as text.
    HttpRequestExtensions::SetParameter(HttpRequestExtensions::SetParameter(request, "countryCode", "US"), "width",
                                        1080);
    EXPECT_EQ(HttpRequestExtensions::GetParameter(request, "width"), "1080");
    Send(request);
    EXPECT_EQ(Last().query, "countryCode=US&width=1080");

    auto withQuery = client->Get("/geo?v=2");
    HttpRequestExtensions::SetParameter(withQuery, "id", "7");
    Send(withQuery);
    EXPECT_EQ(Last().query, "v=2&id=7") << "a url that has a query gets \"&\", not a second \"?\"";
}

TEST_F(EngineHttpClientTest, AValueArrivesAsOneParameterWhateverItHolds) {
    auto client = Client(server.Url());
    // These values hold characters that have a meaning in a url. Sent unescaped, "a&injected=1"
    // would split into two parameters, so one parameter with the same text shows that the value
    // was escaped.
    const std::string values[] = {"a&b", "k=v", "100%", "New York", "a&injected=1", "é+ü/?#"};
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        auto request = client->Get("/search");
        HttpRequestExtensions::SetParameter(request, "q", value);
        Send(request);
        RecordedRequest seen = Last();
        // The size is asserted first because the next checks index the list.
        ASSERT_EQ(seen.params.size(), 1u) << seen.query;
        EXPECT_EQ(seen.params[0].first, "q");
        EXPECT_EQ(seen.params[0].second, value);
    }
    auto plain = client->Get("/search");
    HttpRequestExtensions::SetParameter(plain, "name", "Plain-value_1.0~");
    Send(plain);
    EXPECT_EQ(Last().query, "name=Plain-value_1.0~") << "unreserved characters go as they are";
}

TEST_F(EngineHttpClientTest, AHeaderSetThroughOneRequestGoesWithTheClientsNextOne) {
    auto client = Client(server.Url());
    auto first = client->Get("/first");
    HttpRequestExtensions::SetHeader(first, "X-Session", "s1");
    // Comparing the addresses proves that both are the same object. A header set for one request
    // therefore stays for all later requests of that client, until it is replaced.
    EXPECT_EQ(&first->Headers(), &client->Headers()) << "one header map, the client's";

    auto second = client->Get("/second");
    // The lower-case name finds the header that was set as "X-Session".
    EXPECT_EQ(HttpRequestExtensions::GetHeader(second, "x-session"), "s1");
    Send(second);
    EXPECT_EQ(Last().Header("X-Session"), "s1");
}

TEST_F(EngineHttpClientTest, SetHeaderIgnoresANullValueAndRefusesANullKey) {
    auto request = Client(server.Url())->Get("/");
    HttpRequestExtensions::SetHeader(request, "Authorization", "Basic a");
    // A missing value leaves the header as it was; it does not remove it.
    HttpRequestExtensions::SetHeader(request, "Authorization", std::nullopt);
    EXPECT_EQ(HttpRequestExtensions::GetHeader(request, "Authorization"), "Basic a");
    EXPECT_EQ(HttpRequestExtensions::GetHeader(request, "Missing"), std::nullopt);

    // Each round calls one of the four helpers. FAIL is reached only when that helper did not
    // throw, and it then ends the test.
    for (int helper = 0; helper < 4; ++helper) {
        SCOPED_TRACE(helper);
        try {
            if (helper == 0) HttpRequestExtensions::SetHeader(request, std::nullopt, "v");
            if (helper == 1) HttpRequestExtensions::GetHeader(request, std::nullopt);
            if (helper == 2) HttpRequestExtensions::SetParameter(request, std::nullopt, 1);
            if (helper == 3) HttpRequestExtensions::GetParameter(request, std::nullopt);
            FAIL() << "no error";
        } catch (const Core::ArgumentNullException& error) {
            // All four name the same parameter in the error.
            EXPECT_EQ(error.ParamName(), "key");
        }
    }
}

TEST_F(EngineHttpClientTest, TheBasicTokenGoesWithEveryLaterRequest) {
    auto client = Client(server.Url());
    // The token goes in already encoded: the client only puts "Basic " in front of it.
    HttpClientExtensions::SetBasicAuthorizationToken(client, "dXNlcjpwYXNz");
    EXPECT_EQ(HttpClientExtensions::GetHeader(client, "Authorization"), "Basic dXNlcjpwYXNz");
    // Only the first request asks for the authorization header, yet the second carries it too,
    // because both use the client's header map.
    Send(HttpRequestExtensions::UseAuthorizationHeader(client->Get("/a")));
    Send(client->Get("/b"));
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Basic dXNlcjpwYXNz");
    EXPECT_EQ(server.Requests()[1].Header("Authorization"), "Basic dXNlcjpwYXNz");
}

TEST_F(EngineHttpClientTest, IfNonMatchQuotesTheTagAndReplacesAnEarlierOne) {
    auto client = Client(server.Url());
    Send(HttpGetRequestExtensions::IfNonMatch(client->Get("/manifest"), "abc"));
    // Unlike SetHeader, IfNonMatch does not skip a missing tag. It sends an empty quoted one,
    // which also overwrites the "abc" that the earlier request left in the shared headers.
    Send(HttpGetRequestExtensions::IfNonMatch(client->Get("/manifest"), std::nullopt));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[0].Header("If-None-Match"), "\"abc\"");
    EXPECT_EQ(server.Requests()[1].Header("If-None-Match"), "\"\"");
    // A count of one shows that the new value replaced the old one and was not added beside it.
    EXPECT_EQ(server.Requests()[1].HeaderCount("If-None-Match"), 1u);
}

TEST_F(EngineHttpClientTest, TheETagComesWithoutQuoteMarksAndHeadersIgnoreLetterCase) {
    auto client = Client(server.Url());
    server.Answer(ScriptedAnswer::Status(200, "{}").WithHeader("ETag", "\"abc\"").WithHeader("X-Group", "B"));
    server.Answer(ScriptedAnswer::Status(200, "{}"));

    auto tagged = Send(client->Get("/manifest"));
    EXPECT_EQ(tagged->ETag(), "abc");
    // The quote marks are gone from the plain header lookup as well, not only from ETag.
    EXPECT_EQ(HttpResponseExtensions::GetHeader(tagged, "etag"), "abc");
    EXPECT_EQ(HttpResponseExtensions::GetHeader(tagged, "x-group"), "B");
    EXPECT_EQ(tagged->Body(), "{}");

    auto untagged = Send(client->Get("/manifest"));
    // A response without the header gives no value, which callers can tell apart from an empty
    // tag.
    EXPECT_EQ(untagged->ETag(), std::nullopt);
}

TEST_F(EngineHttpClientTest, APostGoesAsJsonUnlessTheHeadersSayOtherwise) {
    auto client = Client(server.Url());
    server.Answer(ScriptedAnswer::Status(200, "stored"));
    // The JSON post must go first: the content type set for the second post stays in the client's
    // headers and would apply to this one too.
    auto json = client->Post("/events", "{\"name\":\"level_start\"}");
    EXPECT_EQ(json->PostData(), "{\"name\":\"level_start\"}");
    auto response = Send(json);
    EXPECT_EQ(response->ResponseCode(), 200);
    EXPECT_EQ(response->Body(), "stored");
    EXPECT_EQ(Last().method, "POST");
    EXPECT_EQ(Last().body, "{\"name\":\"level_start\"}");
    EXPECT_EQ(Last().Header("Content-Type"), "application/json");

    auto text = client->Post("/events", "plain words");
    HttpRequestExtensions::SetHeader(text, "Content-Type", "text/plain");
    Send(text);
    EXPECT_EQ(Last().Header("Content-Type"), "text/plain");
    // The default type is not sent in addition to the one the caller set.
    EXPECT_EQ(Last().HeaderCount("Content-Type"), 1u);
}

TEST_F(EngineHttpClientTest, AnErrorStatusIsAResultNotAFailure) {
    // A 500 is still a complete HTTP answer, so code and body reach the caller and nothing is
    // logged as a network error. Code 0 is what marks a request that got no usable answer.
    server.Answer(ScriptedAnswer::Status(500, "oops"));
    auto response = Send(Client(server.Url())->Get("/"));
    EXPECT_EQ(response->ResponseCode(), 500);
    EXPECT_EQ(response->Body(), "oops");
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "Network exception"));
}

TEST_F(EngineHttpClientTest, AnEmptyUrlIsRefused) {
    auto client = Client(server.Url());
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        try {
            // No request is sent here: the empty address is refused while the request is being
            // created, for all three kinds alike.
            if (kind == 0) client->Get("");
            if (kind == 1) client->Post("", "{}");
            if (kind == 2) client->DownloadFile("", (folder / "file").string());
            FAIL() << "no error";
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.Message(), "The url must not be empty.");
            EXPECT_EQ(error.ParamName(), "url");
        }
    }
}

TEST_F(EngineHttpClientTest, NetworkFailuresGiveCodeZeroAndOneLogLine) {
    // The single scripted answer is used by the second case, because the first never reaches the
    // server.
    server.Answer(ScriptedAnswer::Raw("220 smtp.example ESMTP ready\r\n"));
    // This server has a certificate that the client does not accept, so the connection ends before
    // an HTTP request is made.
    TestSupport::ScriptedHttpServer untrusted(TestSupport::ScriptedHttpServer::Transport::Https);
    auto client = Client(server.Url());
    HttpClientExtensions::SetHeader(client, "Authorization", "Basic c2VjcmV0");
    struct Case {
        std::string name;
        std::string url;
        // This is the running total on the plain server, not the number for one case. It stays at
        // 1 in the last case, which goes to the other server.
        size_t requestsSeen;
    };
    // "geo" has no leading slash, so it is not joined to the endpoint and is left without a
    // scheme.
    const Case cases[] = {
        {"a url without scheme", "geo", 0},
        {"a reply that is not HTTP", server.Url("/smtp"), 1},
        {"https to a certificate nobody trusts", untrusted.Url("/geo"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log makes the count of one error line apply to this case alone.
        log.Clear();
        auto response = Send(client->Get(c.url));
        EXPECT_EQ(response->ResponseCode(), 0);
        EXPECT_EQ(log.Entries(Engine::LogType::Error).size(), 1u);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "Network exception"));
        EXPECT_EQ(server.RequestCount(), c.requestsSeen);
    }
    EXPECT_EQ(untrusted.RequestCount(), 0u);
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find("c2VjcmV0"), std::string::npos) << "request headers are never logged";
}

TEST_F(EngineHttpClientTest, AServerHoldingItsAnswerPastTheTimeoutIsANetworkError) {
    server.Answer(ScriptedAnswer::Status(200, "late").Held());
    // The request is built by hand and sent through the static method, which lets the test set a
    // timeout and read the error text from the request afterwards.
    auto request = Engine::WebRequest::Get(server.Url("/slow"));
    request->SetTimeout(3);
    auto task = EngineHttpClient::SendWebRequestAsync(request, HttpHeaders(), Core::CancellationToken::None);
    ASSERT_TRUE(Drive(task));
    // The task completes with the response code itself, and 0 stands for the failed transfer.
    EXPECT_EQ(task.Result(), 0);
    // The timeout is given in seconds and the clock counts milliseconds, so 3 becomes 3000.
    EXPECT_EQ(Now(), 3000) << "seen by the poll due at the timeout";
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Network exception"));
    // The client must also close its connection, not just stop waiting.
    EXPECT_TRUE(server.WaitForClientToClose(0));
}

TEST_F(EngineHttpClientTest, AHeaderWithALineBreakIsRefusedAndNothingIsSent) {
    // Any of the three line endings could end the header early and let the rest of the value pass
    // as a header of its own.
    const std::string values[] = {"x\r\nX-Admin: 1", "x\nX-Admin: 1", "x\rX-Admin: 1"};
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        // Headers stay with their client, so a new one keeps the rounds apart.
        auto client = Client(server.Url());
        HttpClientExtensions::SetHeader(client, "X-Country", value);
        // SetHeader accepted the value. The refusal comes at the send, as a faulted task rather
        // than an exception thrown to the caller here.
        auto task = HttpOperationExtensions::SendAsync(client->Get("/geo"));
        ASSERT_TRUE(Drive(task));
        ASSERT_TRUE(task.IsFaulted());
        // The assertion above already proves the failure; this block only reads which argument the
        // error names.
        try {
            task.Result();
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "value");
        }
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(EngineHttpClientTest, CancellingMidRequestEndsTheWaitAtOnceAndAbortsTheTransfer) {
    server.Answer(ScriptedAnswer::Status(200, "late").Held());
    Core::CancellationTokenSource source;
    auto task = Client(server.Url())->Get("/slow")->SendAsync(source.Token());
    // The server has the request and holds its answer, so the cancellation meets a transfer under
    // way.
    ASSERT_TRUE(server.WaitForRequests(1));
    Pump();
    EXPECT_FALSE(task.IsCompleted()) << "waiting out its 100 ms";

    source.Cancel();

    // Nothing is pumped after Cancel, so the task must have been ended by the Cancel call.
    EXPECT_TRUE(task.IsCanceled()) << "no frame and no clock time needed";
    EXPECT_TRUE(server.WaitForClientToClose(0));
    // A cancellation is the caller's choice and is not logged as a network failure.
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "Network exception"));
}
