// The scripted server on cpp-httplib. Plain HTTP runs each connection through our own stream over the socket, so
// a handler can swap the answer for raw bytes and notice a client that hangs up while its answer is held.
#include "tests/support/ScriptedHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tests/support/SelfSignedCertificate.h"

namespace TestSupport {

namespace {

// Serves real HTTP on the loopback address from a script: each request is recorded, then answered
// with the front of a queue or, when that is empty, the fallback. Handle does this on httplib's
// worker threads while the test thread queues answers, releases held ones and waits, all through
// one mutex and condition variable in State. Raw bytes and hang-up detection go through a
// thread-local pointer to the current plain Connection, which stays null over HTTPS. An answer
// must be queued before the request it is meant for arrives.
constexpr auto kGiveUp = std::chrono::seconds(30);
constexpr int kSocketWaitMs = 5000;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Header names compare without regard to ASCII case. The length check comes first and keeps the
// index into b in range.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// A percent sign without two hex digits after it is copied as it stands, so "100%" stays "100%". A
// plus sign is also kept and does not become a space.
std::string PercentDecode(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

// Splits before decoding, so an encoded separator stays in its value: "a=1%262&b" gives a = "1&2"
// and b = "". Only the first equals sign divides a pair. An empty query gives no pairs, but a
// trailing ampersand gives one empty pair.
TextPairs SplitQuery(const std::string& query) {
    TextPairs params;
    size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        size_t equals = pair.find('=');
        if (equals == std::string::npos)
            params.emplace_back(PercentDecode(pair), "");
        else
            params.emplace_back(PercentDecode(pair.substr(0, equals)), PercentDecode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return params;
}

// One accepted plain connection, as the httplib request parser reads and writes it.
class Connection final : public httplib::Stream {
public:
    explicit Connection(socket_t fd) : fd(fd) {}

    bool is_readable() const override { return Ready(POLLIN); }
    bool is_writable() const override { return Ready(POLLOUT); }
    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        return ::recv(fd, ptr, size, 0);
    }
    ssize_t write(const char* ptr, size_t size) override {
        // Reporting the full size makes httplib believe the write succeeded and finish the request
        // normally.
        if (silenced) return static_cast<ssize_t>(size);  // the scripted answer replaces what httplib writes
        if (!is_writable()) return -1;
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; the signal would
        // otherwise end the whole test process.
        return ::send(fd, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(true, ip, port); }
    socket_t socket() const override { return fd; }

    // The zero timeout makes this a glance that never blocks. A client that closes only its
    // sending side also counts as hung up.
    bool PeerHungUp() const {
        pollfd entry{fd, POLLRDHUP, 0};
        return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }
    // send may take only part of the bytes, so the loop goes on from where it stopped. It gives up
    // quietly on an error, as the client may already have left.
    void SendRaw(const std::string& bytes) const {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) return;
            sent += static_cast<size_t>(count);
        }
    }

    bool silenced = false;
    std::optional<std::string> raw;

private:
    // Waits up to five seconds. A timeout or a bare error event counts as not ready.
    bool Ready(short events) const {
        pollfd entry{fd, events, 0};
        return ::poll(&entry, 1, kSocketWaitMs) > 0 && (entry.revents & events) != 0;
    }
    void Describe(bool local, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int result = local ? ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length)
                           : ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length);
        char text[INET_ADDRSTRLEN] = "";
        if (result == 0) ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        ip = text;
        port = result == 0 ? ntohs(address.sin_port) : -1;
    }

    socket_t fd;
};

// Set around one request on the worker thread that serves it, so Handle can reach its own
// connection without any lookup or lock.
thread_local Connection* currentConnection = nullptr;

// Plain HTTP: httplib parses and routes, our stream carries the bytes; one request per connection.
class PlainServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket);
        currentConnection = &connection;
        bool closed = false;
        bool ok = process_request(connection, true, closed, {});
        currentConnection = nullptr;
        // Sent only after httplib has finished, when its own output has already been swallowed. If
        // the client hung up and no raw bytes were scripted, nothing is sent and the socket just
        // closes.
        if (connection.raw) connection.SendRaw(*connection.raw);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return ok;
    }
};

// httplib adds these entries to the request headers itself; leaving them out keeps the record to
// what the client sent.
bool IsServerPseudoHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return std::nullopt;
}

size_t RecordedRequest::HeaderCount(const std::string& name) const {
    size_t count = 0;
    for (const auto& header : headers) count += SameName(header.first, name) ? 1 : 0;
    return count;
}

// Unlike header names, parameter names must match exactly. The first of several equal names wins.
std::optional<std::string> RecordedRequest::Param(const std::string& name) const {
    for (const auto& [key, value] : params)
        if (key == name) return value;
    return std::nullopt;
}

ScriptedAnswer ScriptedAnswer::Status(int status, std::string body) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

ScriptedAnswer ScriptedAnswer::Raw(std::string bytes) {
    ScriptedAnswer answer;
    answer.raw = std::move(bytes);
    return answer;
}

ScriptedAnswer& ScriptedAnswer::WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

ScriptedAnswer& ScriptedAnswer::Held() {
    held = true;
    return *this;
}

// The mutex guards the answers, fallback, requests, release count and stopping flag. The port and
// the secure flag are set before the listener thread starts and do not change afterwards, so they
// are read without it.
struct ScriptedHttpServer::State {
    std::unique_ptr<SelfSignedCertificate> certificate;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
    bool secure = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<ScriptedAnswer> answers;
    ScriptedAnswer fallback;
    std::vector<RecordedRequest> requests;
    uint64_t releases = 0;
    bool stopping = false;

    // The predicate runs with the mutex held and must not lock it again. The result is false if
    // the condition still fails after kGiveUp.
    template <class Predicate>
    bool WaitFor(Predicate predicate) const {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kGiveUp, predicate);
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        RecordedRequest record;
        record.method = request.method;
        // The target still has its query and its percent signs, so the recorded path and query are
        // as sent; only the params are decoded.
        const std::string& target = request.target.empty() ? request.path : request.target;
        size_t question = target.find('?');
        record.path = target.substr(0, question);
        if (question != std::string::npos) record.query = target.substr(question + 1);
        record.params = SplitQuery(record.query);
        for (const auto& header : request.headers)
            if (!IsServerPseudoHeader(header.first)) record.headers.push_back(header);
        record.body = request.body;

        std::unique_lock lock(mutex);
        // An index is kept because other requests can arrive during the wait below and move the
        // vector's elements.
        size_t index = requests.size();
        requests.push_back(std::move(record));
        ScriptedAnswer answer = fallback;
        if (!answers.empty()) {
            answer = std::move(answers.front());
            answers.pop_front();
        }
        changed.notify_all();

        if (answer.held) {
            // This answer has already left the queue, so Release cannot clear its held flag; the
            // changed count frees it instead. If the count is 0 here, the next Release makes it 1
            // and the wait ends.
            uint64_t heldAt = releases;
            // Looks at the socket now and then: a client that gives up is noticed without being released.
            while (
                !changed.wait_for(lock, std::chrono::milliseconds(5), [&] { return stopping || releases != heldAt; })) {
                if (currentConnection && currentConnection->PeerHungUp()) {
                    requests[index].closedByClient = true;
                    break;
                }
            }
        }
        bool hungUp = requests[index].closedByClient;
        // Wakes WaitForClientToClose, which may be waiting for the flag just set.
        changed.notify_all();
        lock.unlock();

        if (currentConnection && (hungUp || answer.raw)) {
            currentConnection->silenced = true;
            currentConnection->raw = answer.raw;
            return;
        }
        // Only HTTPS gets here with raw bytes, since a plain connection has returned above.
        if (answer.raw) throw std::logic_error("raw answers need the plain HTTP transport");
        response.status = answer.status;
        // The response headers are a multimap, so a name scripted twice is sent twice.
        for (const auto& [name, value] : answer.headers) response.headers.emplace(name, value);
        response.body = answer.body;
    }
};

ScriptedHttpServer::ScriptedHttpServer(Transport transport) : state(std::make_shared<State>()) {
    state->secure = transport == Transport::Https;
    if (state->secure) {
        state->certificate = std::make_unique<SelfSignedCertificate>("127.0.0.1");
        state->server =
            std::make_unique<httplib::SSLServer>(state->certificate->certificate(), state->certificate->key());
    } else {
        state->server = std::make_unique<PlainServer>();
    }
    httplib::Server& server = *state->server;
    // Each held answer occupies a worker, so with four held at once a fifth connection waits its
    // turn. httplib takes ownership of the pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    // The raw pointer avoids a cycle: the state owns the server, which owns this handler.
    auto handler = [raw = state.get()](const httplib::Request& request, httplib::Response& response) {
        raw->Handle(request, response);
    };
    server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler);
    server.Delete(".*", handler).Options(".*", handler);

    // Binding here, before the thread starts, makes the port known and lets a failure throw from
    // the constructor.
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0) throw std::runtime_error("the scripted server cannot bind 127.0.0.1");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Waits for the listener to run, so that a later stop() has a running server to act on.
    auto start = std::chrono::steady_clock::now();
    while (!server.is_running() && std::chrono::steady_clock::now() - start < kGiveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ScriptedHttpServer::~ScriptedHttpServer() {
    {
        // Held handlers must wake before the join below, because the listener ends only when its
        // workers have.
        std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->changed.notify_all();
    state->server->stop();
    if (state->listener.joinable()) state->listener.join();
}

int ScriptedHttpServer::Port() const { return state->port; }

std::string ScriptedHttpServer::Url(const std::string& pathAndQuery) const {
    return std::string(state->secure ? "https" : "http") + "://127.0.0.1:" + std::to_string(state->port) + pathAndQuery;
}

void ScriptedHttpServer::Answer(ScriptedAnswer answer) {
    std::lock_guard lock(state->mutex);
    state->answers.push_back(std::move(answer));
}

void ScriptedHttpServer::SetFallback(ScriptedAnswer answer) {
    std::lock_guard lock(state->mutex);
    state->fallback = std::move(answer);
}

void ScriptedHttpServer::Release() {
    {
        std::lock_guard lock(state->mutex);
        ++state->releases;
        // Answers still queued lose their hold too, so Release covers requests that have yet to
        // arrive. An answer queued as held after this call is held again.
        for (ScriptedAnswer& answer : state->answers) answer.held = false;
        state->fallback.held = false;
    }
    state->changed.notify_all();
}

std::vector<RecordedRequest> ScriptedHttpServer::Requests() const {
    std::lock_guard lock(state->mutex);
    // Returns a copy, which stays valid while further requests come in.
    return state->requests;
}

size_t ScriptedHttpServer::RequestCount() const {
    std::lock_guard lock(state->mutex);
    return state->requests.size();
}

// Counts all requests since construction, not those since the last call.
bool ScriptedHttpServer::WaitForRequests(size_t count) const {
    return state->WaitFor([&] { return state->requests.size() >= count; });
}

// The flag is set only while a held answer waits on a plain connection; in other cases this runs
// into the time limit and returns false.
bool ScriptedHttpServer::WaitForClientToClose(size_t index) const {
    return state->WaitFor([&] { return index < state->requests.size() && state->requests[index].closedByClient; });
}

}  // namespace TestSupport
