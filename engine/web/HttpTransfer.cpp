// http(s) over cpp-httplib: the request goes out as built, the body streams into the sink, and a stop from another
// thread shuts the socket down so nothing waits for the network.
#include "engine/web/HttpTransfer.h"

#include <httplib.h>
#include <pthread.h>

#include <charconv>
#include <csignal>
#include <memory>
#include <optional>
#include <string_view>

#include "core/errors/Exception.h"

namespace Engine::Detail {

namespace {

using Result = WebRequest::Result;

// A long backstop only: the request's own timeout is counted on the engine clock by whoever polls the request.
constexpr time_t kSocketBackstopSeconds = 300;

struct HttpUrl {
    bool secure = false;
    std::string host;
    int port = 80;
    std::string target;  // path and query as they go on the request line
};

std::optional<int> ParsePort(const std::string& text, int fallback) {
    if (text.empty()) return fallback;
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) return std::nullopt;
    return port;
}

// Bytes that cannot stand on a request line are percent-encoded; everything else, "%" included, goes as written,
// so a caller's own escapes are kept.
std::string EscapeTarget(const std::string& target) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : target) {
        bool unsafe = c <= 0x20 || c >= 0x7F ||
                      std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos;
        if (!unsafe) {
            escaped.push_back(static_cast<char>(c));
            continue;
        }
        escaped.push_back('%');
        escaped.push_back(kHex[c >> 4]);
        escaped.push_back(kHex[c & 0xF]);
    }
    return escaped;
}

std::optional<HttpUrl> ParseHttpUrl(const std::string& url) {
    HttpUrl parsed;
    parsed.secure = StartsWithNoCase(url, "https://");
    size_t start = parsed.secure ? 8 : 7;
    size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    if (authority.find('@') != std::string::npos) return std::nullopt;  // credentials belong in headers

    std::string portText;
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        parsed.host = authority.substr(1, close - 1);
        std::string rest = authority.substr(close + 1);
        if (!rest.empty() && rest[0] != ':') return std::nullopt;
        if (!rest.empty()) portText = rest.substr(1);
    } else {
        size_t colon = authority.rfind(':');
        parsed.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    std::optional<int> port = ParsePort(portText, parsed.secure ? 443 : 80);
    if (parsed.host.empty() || !port) return std::nullopt;
    parsed.port = *port;

    std::string rest = url.substr(end);
    if (size_t hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);  // fragments are never sent
    if (rest.empty() || rest[0] == '?') rest.insert(0, "/");
    parsed.target = EscapeTarget(rest);
    return parsed;
}

// One connection per request, closed at its end; its socket is handed to the control so a stop can reach it.
std::unique_ptr<httplib::ClientImpl> MakeClient(const HttpUrl& url, WebTransferControl& control) {
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.secure) {
        auto secure = std::make_unique<httplib::SSLClient>(url.host, url.port);
        secure->enable_server_certificate_verification(true);
        client = std::move(secure);
    } else {
        client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
    }
    client->set_keep_alive(false);
    client->set_follow_location(false);
    client->set_url_encode(false);
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(kSocketBackstopSeconds);
    client->set_read_timeout(kSocketBackstopSeconds);
    client->set_write_timeout(kSocketBackstopSeconds);
    client->set_socket_options([&control](socket_t socket) { control.AdoptSocket(socket); });
    return client;
}

httplib::Request MakeRequest(const WebRequestSpec& spec, const HttpUrl& url) {
    httplib::Request request;
    request.method = spec.method;
    request.path = url.target;
    for (const auto& [name, value] : spec.headers) request.headers.emplace(name, value);
    if (!spec.contentType.empty() && !request.has_header("Content-Type"))
        request.headers.emplace("Content-Type", spec.contentType);
    request.body.assign(spec.body.begin(), spec.body.end());
    return request;
}

// Repeated headers are joined with ", " in the order they came; the header map keeps equal names together.
std::map<std::string, std::string> JoinHeaders(const httplib::Headers& headers) {
    std::map<std::string, std::string> joined;
    for (auto it = headers.begin(); it != headers.end();) {
        auto same = headers.equal_range(it->first);
        std::string value;
        for (auto entry = same.first; entry != same.second; ++entry)
            value += (entry == same.first ? "" : ", ") + entry->second;
        joined.emplace(it->first, std::move(value));
        it = same.second;
    }
    return joined;
}

std::optional<uint64_t> ContentLength(const httplib::Response& response) {
    // A compressed body arrives longer than announced, so only a plain one gives a usable size.
    if (!response.has_header("Content-Length") || response.has_header("Content-Encoding")) return std::nullopt;
    std::string text = response.get_header_value("Content-Length");
    uint64_t length = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

std::string Describe(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
            return "Cannot connect to destination host";
        case httplib::Error::ConnectionTimeout:
            return "Request timeout";
        case httplib::Error::Read:
            return "Receiving data failed";
        case httplib::Error::Write:
            return "Sending data failed";
        case httplib::Error::SSLConnection:
            return "Unable to complete SSL connection";
        case httplib::Error::SSLServerVerification:
            return "Unable to complete SSL connection: the server certificate could not be verified";
        case httplib::Error::SSLLoadingCerts:
            return "Unable to complete SSL connection: the trust store could not be loaded";
        case httplib::Error::Compression:
            return "The answer could not be decompressed";
        default:
            return "Unknown error: " + httplib::to_string(error);
    }
}

std::string StatusLine(const httplib::Response& response) {
    std::string line =
        (response.version.empty() ? "HTTP/1.1" : response.version) + " " + std::to_string(response.status);
    if (!response.reason.empty()) line += " " + response.reason;
    return line;
}

// A peer that closes while we write must give an error, not kill the process; this thread exists for one
// request, so the mask ends with it.
void BlockBrokenPipeOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

bool IsHttpUrl(const std::string& url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

WebTransferOutcome TransferHttp(const WebRequestSpec& spec, const WebBodySink& sink, WebTransferControl& control) {
    std::optional<HttpUrl> url = ParseHttpUrl(spec.url);
    WebTransferOutcome outcome;
    if (!url) {
        outcome.error = "Malformed URL: " + spec.url;
        return outcome;  // a connection error, as nothing could be sent
    }
    BlockBrokenPipeOnThisThread();
    std::unique_ptr<httplib::ClientImpl> client = MakeClient(*url, control);
    httplib::Request request = MakeRequest(spec, *url);

    std::optional<std::string> sinkFailure;
    // A status line whose code is below 100 is no HTTP answer ("HTTP/1.1 000"): refused before any body arrives,
    // so it never reads as a success.
    std::optional<int> invalidStatus;
    request.response_handler = [&](const httplib::Response& response) {
        if (response.status < 100) {
            invalidStatus = response.status;
            return false;
        }
        outcome.responseCode = response.status;
        outcome.headers = JoinHeaders(response.headers);
        if (std::optional<uint64_t> length = ContentLength(response); length && sink.length) sink.length(*length);
        return !control.StopRequested();
    };
    request.content_receiver = [&](const char* data, size_t count, uint64_t, uint64_t) {
        if (control.StopRequested()) return false;
        try {
            if (sink.data(reinterpret_cast<const uint8_t*>(data), count)) return true;
            sinkFailure = "The download handler could not take the data";
        } catch (...) {
            sinkFailure = Core::DescribeException(std::current_exception());
        }
        return false;
    };

    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    bool answered = !control.StopRequested() && client->send(request, response, error);
    control.ReleaseSocket();

    if (answered) {
        outcome.responseCode = response.status;
        outcome.headers = JoinHeaders(response.headers);
        outcome.result = response.status >= 400 ? Result::ProtocolError : Result::Success;
        if (outcome.result == Result::ProtocolError) outcome.error = StatusLine(response);
        return outcome;
    }
    if (invalidStatus) {
        outcome.result = Result::ConnectionError;
        outcome.responseCode = 0;
        outcome.headers.clear();
        outcome.error = "Received an invalid HTTP status code " + std::to_string(*invalidStatus);
    } else if (sinkFailure) {
        outcome.result = Result::DataProcessingError;
        outcome.error = *sinkFailure;
    } else if (control.StopReason() != WebTransferStop::None) {
        outcome.result = Result::ConnectionError;
        outcome.error = control.StopReason() == WebTransferStop::TimedOut ? "Request timeout" : "Request aborted";
    } else {
        outcome.result = error == httplib::Error::Compression ? Result::DataProcessingError : Result::ConnectionError;
        outcome.error = Describe(error);
    }
    return outcome;
}

}  // namespace Engine::Detail
