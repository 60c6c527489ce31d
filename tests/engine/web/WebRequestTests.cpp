// Web requests on local files: bodies read off the calling thread, clear failures, and no frame loop needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/web/WebRequest.h"
#include "tests/support/TemporaryFolder.h"

using Engine::DownloadHandler;
using Engine::WebRequest;
namespace fs = std::filesystem;

namespace {

// Reads files from a temporary folder through web requests and checks the result, error text, code
// and body. A test writes a file, names it in a file or jar URL, sends the request and waits for
// it or polls it. The later tests fix the order of calls a request accepts: headers, body and
// timeout before sending, sending once, waiting after sending, and no sending after Dispose.
// Several handlers and owners are tried too, because the file is read on another thread than the
// caller's.
class WebRequestTest : public ::testing::Test {
protected:
    fs::path Write(const fs::path& relative, const std::string& bytes) {
        fs::path path = dir / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before a test sends its request.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TestSupport::TemporaryFolder folder{"web"};
    // Refers into folder and therefore has to be declared after it.
    const fs::path& dir = folder.path();
};

// Bytes of every value, longer than one read chunk.
std::string BinaryContent() {
    std::string bytes;
    // Multiplying by 7 runs through all 256 values in each block of 256 bytes, and i / 256 shifts
    // every block by one: byte 0 is 0, byte 1 is 7 and byte 256 is 1. Neighbouring blocks differ,
    // so swapping them would be noticed.
    for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
    return bytes;
}

std::shared_ptr<WebRequest> Fetch(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->SendWebRequest().Wait();
    return request;
}

// Returns false for the first piece of data. It gives no reason, so the request has to supply the
// error text.
class RefusingHandler final : public DownloadHandler {
protected:
    bool ReceiveData(const uint8_t*, size_t) override { return false; }
};

// Throws while the file is being read. The exception must not escape from the reading thread; its
// text becomes the error of the request.
class ThrowingHandler final : public DownloadHandler {
protected:
    bool ReceiveData(const uint8_t*, size_t) override { throw std::runtime_error("disk full"); }
};

}  // namespace

TEST_F(WebRequestTest, FileUrlReadsTheWholeFile) {
    std::string content = BinaryContent();
    fs::path path = Write("data.bin", content);

    auto request = Fetch("file://" + path.string());

    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->error(), "");
    // A file has no HTTP status; a successful read reports 200, so callers can treat it like an
    // answer from the web.
    EXPECT_EQ(request->responseCode(), 200);
    ASSERT_NE(request->downloadHandler(), nullptr);
    EXPECT_EQ(request->downloadHandler()->text(), content);
    EXPECT_EQ(request->downloadHandler()->data().size(), content.size());
}

TEST_F(WebRequestTest, EveryLocalUrlFormReadsTheSameFile) {
    fs::path plain = Write("StreamingAssets/guids", "{\"a\":\"b\"}");
    // The package is an ordinary folder here: the part after "!" is appended to the path before
    // it, so the jar URLs lead to this file.
    Write("base.apk/assets/guids", "{\"a\":\"b\"}");
    // The scheme is accepted in capitals too, and localhost may stand as the host before the path.
    const std::string cases[] = {
        "file://" + plain.string(),
        "FILE://" + plain.string(),
        "file://localhost" + plain.string(),
        "jar:file://" + dir.string() + "/base.apk!/assets/guids",
        "JAR:FILE://" + dir.string() + "/base.apk!/assets/guids",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        auto request = Fetch(url);
        EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
        EXPECT_EQ(request->downloadHandler()->text(), "{\"a\":\"b\"}");
    }
}

TEST_F(WebRequestTest, EmptyFileSucceedsWithAnEmptyBody) {
    fs::path path = Write("empty", "");
    auto request = Fetch("file://" + path.string());
    // No bytes is a valid body. The result, not the length of the text, tells an empty file from a
    // failed read.
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->downloadHandler()->text(), "");
}

TEST_F(WebRequestTest, LocalFailuresAreConnectionErrorsWithTheirText) {
    fs::path missing = dir / "nope" / "guids";
    // This folder exists, so its case gets past the test for a missing file and reaches the
    // message about directories.
    fs::create_directories(dir / "folder");
    struct Case {
        std::string url;
        std::string error;
    };
    // The jar case names the path that was really looked up, without the "!", so the message
    // points to a place on disk.
    const Case cases[] = {
        {"file://" + missing.string(), "Cannot connect to destination host: no file at '" + missing.string() + "'"},
        {"jar:file://" + dir.string() + "/base.apk!/assets/guids",
         "Cannot connect to destination host: no file at '" + dir.string() + "/base.apk/assets/guids'"},
        {"file://" + (dir / "folder").string(),
         "Cannot connect to destination host: '" + (dir / "folder").string() + "' is a directory"},
        {"ftp://example.com/file", "Unsupported URL: ftp://example.com/file"},
        {"", "Unsupported URL: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = Fetch(c.url);
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_TRUE(request->downloadHandler()->data().empty());
    }
}

TEST_F(WebRequestTest, CompletesWhileTheCallerOnlyPolls) {
    fs::path path = Write("guids", "{}");
    auto request = WebRequest::Get("file://" + path.string());
    // Nobody calls Wait in this test, so the work has to finish without the caller's help.
    auto operation = request->SendWebRequest();
    // The way start-up code waits: look, sleep 1 ms, look again; no frame runs meanwhile.
    while (!operation.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->downloadHandler()->text(), "{}");
    // The request is owned by a shared_ptr, so the operation can hand it back as that same owner.
    EXPECT_EQ(operation.webRequest(), request);
}

TEST_F(WebRequestTest, WaitFromAnotherThreadSeesTheResult) {
    fs::path path = Write("guids", "abc");
    auto request = WebRequest::Get("file://" + path.string());
    auto operation = request->SendWebRequest();
    std::string seen;
    std::thread waiter([&] {
        operation.Wait();
        seen = request->downloadHandler()->text();
    });
    // Joining makes the waiter's write to seen visible to this thread; reading it earlier would be
    // a data race.
    waiter.join();
    EXPECT_EQ(seen, "abc");
}

TEST_F(WebRequestTest, HandlerThatRefusesOrThrowsGivesADataProcessingError) {
    fs::path path = Write("guids", "abc");
    struct Case {
        std::shared_ptr<DownloadHandler> handler;
        std::string error;
    };
    // The case keeps its own reference to the handler, so the handler can still be asked after the
    // request is gone.
    const Case cases[] = {
        {std::make_shared<RefusingHandler>(), "The download handler could not take the data"},
        {std::make_shared<ThrowingHandler>(), "disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        WebRequest request("file://" + path.string());
        request.SetDownloadHandler(c.handler);
        request.SendWebRequest();
        request.Wait();
        EXPECT_EQ(request.result(), WebRequest::Result::DataProcessingError);
        EXPECT_EQ(request.error(), c.error);
        // A handler that failed counts as finished too, so code that polls the handler instead of
        // the request does not wait forever.
        EXPECT_TRUE(c.handler->isDone());
    }
}

TEST_F(WebRequestTest, RequestWithoutHandlerStillCompletes) {
    fs::path path = Write("guids", "abc");
    WebRequest request("file://" + path.string());
    auto operation = request.SendWebRequest();
    operation.Wait();
    EXPECT_EQ(request.result(), WebRequest::Result::Success);
    // The file is read with nowhere to put the body, and no handler is made up for it.
    EXPECT_EQ(request.downloadHandler(), nullptr);
    EXPECT_EQ(operation.webRequest(), nullptr) << "a request not owned by a shared_ptr is not handed out";
}

TEST_F(WebRequestTest, OnlyGetReadsLocalFiles) {
    fs::path path = Write("guids", "abc");
    // The file exists, so the method is the one reason left for the failure.
    WebRequest request("file://" + path.string(), "POST");
    request.SendWebRequest();
    request.Wait();
    EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request.error(), "Only GET is supported for local files, not POST");
}

TEST_F(WebRequestTest, RequestFieldsAreKeptUntilSentAndFixedAfterwards) {
    WebRequest request("file:///nothing/a", "POST");
    request.SetRequestHeader("Content-Type", "text/plain");
    // The same name in other letters replaces the value but keeps the place and the first
    // spelling. That is why two headers are left at the end and the first is still spelled
    // "Content-Type".
    request.SetRequestHeader("content-type", "application/json");
    request.SetRequestHeader("Authorization", "Basic abc");
    request.SetRequestBody({'{', '}'}, "application/json");
    request.SetTimeout(15);

    EXPECT_EQ(request.method(), "POST");
    EXPECT_EQ(request.GetRequestHeader("CONTENT-TYPE"), "application/json");
    // A header that was not set reads as an empty string, not as an error.
    EXPECT_EQ(request.GetRequestHeader("If-None-Match"), "");
    ASSERT_EQ(request.requestHeaders().size(), 2u);
    EXPECT_EQ(request.requestHeaders()[0].first, "Content-Type");
    EXPECT_EQ(request.requestBody(), (std::vector<uint8_t>{'{', '}'}));
    EXPECT_EQ(request.timeout(), 15);

    // The file does not exist, but the outcome plays no part. Nothing waits here, so the request
    // may be running or finished when the next calls come; it must refuse both either way.
    request.SendWebRequest();
    try {
        request.SetRequestHeader("X", "y");
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The web request has already been sent; its request parameters cannot be modified.");
    }
    try {
        request.SendWebRequest();
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The web request has already been sent.");
    }
}

TEST_F(WebRequestTest, WaitBeforeSendIsAMistake) {
    WebRequest request("file:///nothing");
    try {
        // Nothing would ever complete a request that was not sent, so Wait throws instead of
        // blocking.
        request.Wait();
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The web request has not been sent.");
    }
}

TEST_F(WebRequestTest, DisposeReleasesTheBodyAndForbidsSending) {
    fs::path path = Write("guids", "abc");
    auto request = Fetch("file://" + path.string());
    request->Dispose();
    // Get had supplied a handler and the read had succeeded, so it is Dispose that took it away.
    EXPECT_EQ(request->downloadHandler(), nullptr);
    EXPECT_EQ(request->result(), WebRequest::Result::Success) << "the outcome stays readable";

    WebRequest unsent("file://" + path.string());
    unsent.Dispose();
    // The request was not sent before, so the error must name the disposal rather than a second
    // send.
    EXPECT_THROW(unsent.SendWebRequest(), Core::ObjectDisposedException);
}

TEST_F(WebRequestTest, AbortOrDisposeInFlightLeavesTheRequestDone) {
    // Eight megabytes make it likely that the read is still running when the request is stopped.
    fs::path path = Write("big.bin", std::string(8 * 1024 * 1024, 'x'));
    for (int round = 0; round < 2; ++round) {
        auto request = WebRequest::Get("file://" + path.string());
        auto operation = request->SendWebRequest();
        if (round == 0)
            request->Abort();
        else
            request->Dispose();
        // Holds straight after the call, with no wait: both ways of stopping leave the operation
        // done.
        EXPECT_TRUE(operation.isDone());
        // The read may still win the race against the stop, and then its success stands. Any other
        // outcome has to be the abort.
        if (request->result() != WebRequest::Result::Success) {
            EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
            EXPECT_EQ(request->error(), "Request aborted");
        }
    }
    // Dropping the last owner while the worker reads must not crash either.
    WebRequest::Get("file://" + path.string())->SendWebRequest();
}
