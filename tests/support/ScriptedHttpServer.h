// A loopback HTTP(S) server for tests: plays scripted answers in order and records every request it receives.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
    std::string method;
    std::string path;   // as sent, before percent-decoding
    std::string query;  // as sent after "?"; "" without one
    TextPairs params;   // the query split at "&" and "=" and percent-decoded, in the order sent
    TextPairs headers;  // as received, each repeat kept
    std::string body;
    bool closedByClient = false;  // the client hung up while its answer was held

    std::optional<std::string> Header(const std::string& name) const;  // the first of that name, any letter case
    size_t HeaderCount(const std::string& name) const;
    std::optional<std::string> Param(const std::string& name) const;  // the first of that name
};

struct ScriptedAnswer {
    int status = 200;
    TextPairs headers;
    std::string body;
    std::optional<std::string> raw;  // bytes sent instead of any HTTP answer (plain HTTP only)
    bool held = false;               // goes out only once the test calls Release()

    static ScriptedAnswer Status(int status, std::string body = "");
    static ScriptedAnswer Raw(std::string bytes);
    ScriptedAnswer& WithHeader(std::string name, std::string value);
    ScriptedAnswer& Held();
};

// Binds 127.0.0.1 on a free port at construction and serves until destroyed (which first releases every held
// answer). Each connection carries one request. Waits give up after 30 s of real time, so a broken test fails
// instead of hanging; a passing test never comes near that.
class ScriptedHttpServer {
public:
    enum class Transport { Http, Https };  // Https serves a fresh self-signed certificate for 127.0.0.1

    explicit ScriptedHttpServer(Transport transport = Transport::Http);
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    int Port() const;
    std::string Url(const std::string& pathAndQuery = "/") const;  // "http://127.0.0.1:<port>" + pathAndQuery

    // Queued answers go to requests one each, in order; once they run out every request gets the fallback.
    void Answer(ScriptedAnswer answer);
    void SetFallback(ScriptedAnswer answer);  // 200 with an empty body unless set
    // Lets every held answer go, those waiting and those still queued.
    void Release();

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    bool WaitForRequests(size_t count) const;       // false when fewer arrived
    bool WaitForClientToClose(size_t index) const;  // for a held answer: the client hung up before the release

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace TestSupport
