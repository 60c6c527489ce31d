// Web requests: one worker thread per sent request, the outcome published once through an atomic done flag.
#include "engine/web/WebRequest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "core/errors/Exception.h"
#include "core/time/Clock.h"
#include "engine/web/HttpTransfer.h"
#include "engine/web/WebTransfer.h"

namespace Engine {

// Written by the worker before `done` is released; read-only afterwards, so readers need no lock.
struct WebRequest::Shared {
    std::atomic<bool> done{false};
    Detail::WebTransferControl control;
    int64_t deadline = 0;  // Core::Clock() steady milliseconds; 0 without a timeout; fixed before the worker starts
    mutable std::mutex mutex;
    mutable std::condition_variable finished;
    Detail::WebTransferOutcome outcome;

    // Called once per sent request, by the worker or by SendWebRequest when no thread could start.
    // The outcome is stored before the flag, so a reader that sees done also sees the whole
    // outcome.
    void Publish(Detail::WebTransferOutcome result) {
        outcome = std::move(result);
        {
            // The flag changes under the mutex so that a waiter cannot test it, miss the
            // notification and then sleep for good.
            std::lock_guard lock(mutex);
            done.store(true, std::memory_order_release);
        }
        finished.notify_all();
    }
    void WaitDone() const {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done.load(std::memory_order_acquire); });
    }
    // The timeout is counted by whoever polls or waits, on their own thread, so the worker never reads the
    // clock: past the deadline the transfer is stopped, and it is done when this returns.
    void ExpireIfOverdue() {
        // A finished transfer keeps its outcome even when it is first polled after the deadline.
        if (deadline == 0 || done.load(std::memory_order_acquire)) return;
        if (Core::Clock().SteadyMilliseconds() < deadline) return;
        control.RequestStop(Detail::WebTransferStop::TimedOut);
        WaitDone();
    }
    // With a deadline the waiting thread must watch the clock itself, so it wakes every 10 ms to
    // check; without one it simply sleeps until the outcome is published.
    void Wait() {
        if (deadline == 0) return WaitDone();
        for (;;) {
            // Must run before the lock is taken: it may call WaitDone, which locks the same mutex.
            ExpireIfOverdue();
            std::unique_lock lock(mutex);
            if (finished.wait_for(lock, std::chrono::milliseconds(10),
                                  [this] { return done.load(std::memory_order_acquire); }))
                return;
        }
    }
};

namespace {

// Folds only the ASCII letters, whatever the locale, so "Content-Type" equals "content-type" while
// other bytes must match exactly.
bool SameHeaderName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Chooses the transfer by URL: a local path first, then http or https. Anything else becomes a
// connection error without the sink being called.
Detail::WebTransferOutcome Run(const Detail::WebRequestSpec& spec, Detail::WebTransferControl& control,
                               const Detail::WebBodySink& sink) {
    if (std::optional<std::string> path = Detail::LocalPathOfUrl(spec.url))
        return Detail::TransferLocalFile(spec, *path, sink, control);
    if (Detail::IsHttpUrl(spec.url)) return Detail::TransferHttp(spec, sink, control);
    Detail::WebTransferOutcome outcome;
    outcome.result = WebRequest::Result::ConnectionError;
    outcome.error = "Unsupported URL: " + spec.url;
    return outcome;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url), "GET");
    request->SetDownloadHandler(std::make_shared<DownloadHandlerBuffer>());
    return request;
}

WebRequest::WebRequest(std::string url, std::string method)
    : requestUrl(std::move(url)), requestMethod(std::move(method)), shared(std::make_shared<Shared>()) {}

// Asks the transfer to stop and then waits for the worker, because destroying a std::thread that
// is still joinable ends the process. After Dispose there is nothing left to join.
WebRequest::~WebRequest() {
    shared->control.RequestStop(Detail::WebTransferStop::Aborted);
    if (worker.joinable()) worker.join();
}

// Guards the setters, so the parameters stay as they were sent. Disposal is tested first, so a
// request both sent and disposed reports the disposal.
void WebRequest::ThrowIfSent() const {
    if (disposed) throw Core::ObjectDisposedException("WebRequest");
    if (sent)
        throw Core::InvalidOperationException(
            "The web request has already been sent; its request parameters cannot be modified.");
}

void WebRequest::SetUrl(std::string url) {
    ThrowIfSent();
    requestUrl = std::move(url);
}

void WebRequest::SetMethod(std::string method) {
    ThrowIfSent();
    requestMethod = std::move(method);
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
    ThrowIfSent();
    // A line break would let the text start a header, or a request, of its own.
    if (HoldsLineBreak(name)) throw Core::ArgumentException("A header name must not contain CR or LF.", "name");
    if (HoldsLineBreak(value)) throw Core::ArgumentException("A header value must not contain CR or LF.", "value");
    // A name that is already present has its value replaced and keeps its first spelling: "Accept"
    // and then "accept" leave one entry, "Accept", with the second value.
    for (auto& header : headers) {
        if (SameHeaderName(header.first, name)) {
            header.second = std::move(value);
            return;
        }
    }
    headers.emplace_back(name, std::move(value));
}

// An absent header and one set to an empty value both give an empty string.
std::string WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& header : headers)
        if (SameHeaderName(header.first, name)) return header.second;
    return "";
}

void WebRequest::SetRequestBody(std::vector<uint8_t> data, std::string type) {
    ThrowIfSent();
    body = std::move(data);
    contentType = std::move(type);
}

void WebRequest::SetTimeout(int seconds) {
    ThrowIfSent();
    // Zero means no timeout, and negative values are treated the same way.
    timeoutSeconds = seconds < 0 ? 0 : seconds;
}

// May be given null; the body is then received and dropped.
void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> downloadHandler) {
    ThrowIfSent();
    handler = std::move(downloadHandler);
}

// Copies the parameters into a spec, fixes the deadline and starts the worker. A failure to start
// the thread is reported through the outcome, not thrown, so callers handle it like any other
// failed request.
WebRequestAsyncOperation WebRequest::SendWebRequest() {
    if (disposed) throw Core::ObjectDisposedException("WebRequest");
    if (sent) throw Core::InvalidOperationException("The web request has already been sent.");
    // Set before the worker starts and never cleared, so a request can be sent only once, even if
    // its thread fails to start.
    sent = true;

    Detail::WebRequestSpec spec{requestUrl, requestMethod, headers, body, contentType, timeoutSeconds};
    // Only http and https requests get a deadline. The seconds are widened before multiplying,
    // since from 2147484 seconds on the product would no longer fit in 32 bits.
    if (timeoutSeconds > 0 && Detail::IsHttpUrl(requestUrl))
        shared->deadline = Core::Clock().SteadyMilliseconds() + int64_t{timeoutSeconds} * 1000;
    // The worker owns its spec and shares the state and the handler, so it never reads the members
    // of the request.
    auto work = [spec = std::move(spec), state = shared, body = handler] {
        Detail::WebBodySink sink;
        if (body) {
            sink.length = [&](uint64_t length) { body->ReceiveContentLength(length); };
            sink.data = [&](const uint8_t* bytes, size_t count) { return body->ReceiveData(bytes, count); };
        } else {
            // Accepts the bytes and discards them; returning false would fail the transfer.
            sink.data = [](const uint8_t*, size_t) { return true; };
        }
        Detail::WebTransferOutcome outcome;
        try {
            // An exception leaving a thread function would end the process, so it is turned into a
            // failed outcome here.
            outcome = Run(spec, state->control, sink);
        } catch (...) {
            outcome = Detail::WebTransferOutcome();
            outcome.result = Result::DataProcessingError;
            outcome.error = Core::DescribeException(std::current_exception());
        }
        // An error status still delivers its body; only a transfer that broke off offers none.
        if (body) body->Finish(outcome.result == Result::Success || outcome.result == Result::ProtocolError);
        // Published after the handler is finished, so whoever sees the request done also finds the
        // body ready.
        state->Publish(std::move(outcome));
    };
    try {
        worker = std::thread(std::move(work));
    } catch (const std::system_error& error) {
        Detail::WebTransferOutcome outcome;
        outcome.error = std::string("Cannot start the request: ") + error.what();
        // No worker exists to do this, so the handler and the state are completed here; otherwise
        // Wait would never return.
        if (handler) handler->Finish(false);
        shared->Publish(std::move(outcome));
    }
    // The operation shares the state but holds the request only weakly, so keeping the operation
    // does not keep the request alive.
    return WebRequestAsyncOperation(shared, weak_from_this());
}

void WebRequest::Wait() const {
    // Without a send nothing would ever publish an outcome, and the wait would not end.
    if (!sent) throw Core::InvalidOperationException("The web request has not been sent.");
    shared->Wait();
}

// Returns only once the worker has published. A transfer that had already finished keeps its
// result, and an unsent request is left as it was and can still be sent.
void WebRequest::Abort() {
    if (!sent) return;
    shared->control.RequestStop(Detail::WebTransferStop::Aborted);
    shared->WaitDone();
}

// Stops and joins the worker before letting go of the handler. The shared state stays, so the
// result, error and headers can still be read afterwards; further calls do nothing.
void WebRequest::Dispose() {
    if (disposed) return;
    shared->control.RequestStop(Detail::WebTransferStop::Aborted);
    if (worker.joinable()) worker.join();
    handler.reset();
    disposed = true;
}

bool WebRequest::isDone() const {
    // Polling is what enforces the timeout: the first call past the deadline stops the transfer
    // and blocks until the worker has ended.
    shared->ExpireIfOverdue();
    return shared->done.load(std::memory_order_acquire);
}

// The outcome is read only once isDone() is true, as the worker may still be writing it before
// that; the other getters follow the same rule.
WebRequest::Result WebRequest::result() const { return isDone() ? shared->outcome.result : Result::InProgress; }

std::string WebRequest::error() const { return isDone() ? shared->outcome.error : std::string(); }

long WebRequest::responseCode() const { return isDone() ? shared->outcome.responseCode : 0; }

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    if (!isDone()) return "";
    // Compares each name instead of looking up the key, so the letter case asked for does not
    // matter.
    for (const auto& [key, value] : shared->outcome.headers)
        if (SameHeaderName(key, name)) return value;
    return "";
}

std::map<std::string, std::string> WebRequest::GetResponseHeaders() const {
    return isDone() ? shared->outcome.headers : std::map<std::string, std::string>();
}

WebRequestAsyncOperation::WebRequestAsyncOperation(std::shared_ptr<WebRequest::Shared> shared,
                                                   std::weak_ptr<WebRequest> request)
    : shared(std::move(shared)), request(std::move(request)) {}

// Applies the timeout just as the request's own isDone() does, so polling either one is enough. If
// the operation outlives the request it reports done, because the request's destructor waits for
// the worker.
bool WebRequestAsyncOperation::isDone() const {
    shared->ExpireIfOverdue();
    return shared->done.load(std::memory_order_acquire);
}

void WebRequestAsyncOperation::Wait() const { shared->Wait(); }

}  // namespace Engine
