// The engine's web request: build it, send it, and its worker thread fills in the result while nobody pumps frames.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/web/DownloadHandler.h"

namespace Engine {

class WebRequestAsyncOperation;

// URLs: "http://" and "https://" (certificates checked against the system's trust store), "file://<path>", and
// "jar:file://<path>" read as the path after the scheme with each "!/" taken as "/" (on this desktop build a
// package's "base.apk!/assets/x" is the directory "base.apk/assets/x"). A local path is used exactly as written,
// without percent-decoding, since the engine builds these URLs by prefixing plain paths; any other URL fails
// with "Unsupported URL: <url>".
// Failures without an answer (connect, socket, TLS, timeout, abort) are ConnectionError; an HTTP status of 400 or
// more is a ProtocolError whose body is still kept.
// Set up and send on one thread; once sent, the request may be polled, waited on and read from any thread.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // A GET whose body is kept in memory (a DownloadHandlerBuffer).
    static std::shared_ptr<WebRequest> Get(std::string url);

    explicit WebRequest(std::string url, std::string method = "GET");  // no download handler
    ~WebRequest();  // aborts a request still running and waits for its worker
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Request fields; changing one after SendWebRequest throws InvalidOperationException.
    const std::string& url() const { return requestUrl; }
    void SetUrl(std::string url);
    const std::string& method() const { return requestMethod; }
    void SetMethod(std::string method);
    // Replaces a header of the same name (any letter case). A name or value holding CR or LF throws
    // ArgumentException ("A header name must not contain CR or LF.", "name"; the same for "value").
    void SetRequestHeader(const std::string& name, std::string value);
    std::string GetRequestHeader(const std::string& name) const;  // "" when not set
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers; }
    void SetRequestBody(std::vector<uint8_t> body, std::string contentType);
    const std::vector<uint8_t>& requestBody() const { return body; }
    const std::string& requestContentType() const { return contentType; }
    int timeout() const { return timeoutSeconds; }  // seconds, 0 for none; local files are read without one
    // An http(s) transfer still running once Core::Clock() has moved this far past the send is stopped, its
    // connection closed, when it is next polled or waited on: ConnectionError "Request timeout".
    void SetTimeout(int seconds);
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    DownloadHandler* downloadHandler() const { return handler.get(); }  // nullptr without one or once disposed

    // Starts the worker. A second send throws InvalidOperationException; a send after Dispose throws
    // ObjectDisposedException.
    WebRequestAsyncOperation SendWebRequest();
    // Blocks the calling thread until the request is done; throws InvalidOperationException when never sent.
    void Wait() const;
    // Stops a running request, closing its connection; it is done on return, failed with "Request aborted" unless
    // it had already ended. Only a host-name lookup in progress is waited for.
    void Abort();
    // Aborts, waits for the worker and releases the body; the result fields stay readable.
    void Dispose();

    // Response side: InProgress / "" / 0 until done. A file read gives 200; no status line at all gives 0.
    bool isDone() const;
    Result result() const;
    std::string error() const;  // "" on success
    long responseCode() const;
    std::string GetResponseHeader(const std::string& name) const;  // "" when absent
    std::map<std::string, std::string> GetResponseHeaders() const;

private:
    friend class WebRequestAsyncOperation;
    struct Shared;
    void ThrowIfSent() const;

    std::string requestUrl;
    std::string requestMethod;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;
    std::string contentType;
    int timeoutSeconds = 0;
    std::shared_ptr<DownloadHandler> handler;

    bool sent = false;
    bool disposed = false;
    std::shared_ptr<Shared> shared;
    std::thread worker;
};

// What SendWebRequest hands back: done flag and wait, usable from any thread.
class WebRequestAsyncOperation {
public:
    bool isDone() const;
    void Wait() const;
    // The request, while someone still owns it through a shared_ptr; nullptr otherwise.
    std::shared_ptr<WebRequest> webRequest() const { return request.lock(); }

private:
    friend class WebRequest;
    WebRequestAsyncOperation(std::shared_ptr<WebRequest::Shared> shared, std::weak_ptr<WebRequest> request);
    std::shared_ptr<WebRequest::Shared> shared;
    std::weak_ptr<WebRequest> request;
};

}  // namespace Engine
