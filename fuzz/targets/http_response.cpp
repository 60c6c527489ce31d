// A server's answer byte for byte (status line, headers, sized or chunked body), sent over loopback by a responder
// in this process to the engine's HTTP transfer: it ends with an outcome that matches its code, never more body
// than was sent.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "engine/web/HttpTransfer.h"
#include "engine/web/WebTransferControl.h"
#include "fuzz/support/FuzzChecks.h"

namespace {

// Answers every connection with the bytes of the current input, then closes it.
class LoopbackResponder {
public:
    LoopbackResponder() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener, 4) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            Fuzz::Fail("a loopback listener");
        }
        port = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }
    int Port() const { return port; }
    void SetAnswer(std::string_view bytes) {
        std::lock_guard lock(mutex);
        answer.assign(bytes);
    }

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) continue;
            // The request itself does not matter; read what arrived so closing does not reset the connection.
            char request[4096];
            (void)recv(connection, request, sizeof request, 0);
            std::string bytes;
            {
                std::lock_guard lock(mutex);
                bytes = answer;
            }
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0) break;
                sent += std::size_t(wrote);
            }
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::string answer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LoopbackResponder responder;
    responder.SetAnswer(Fuzz::Text(data, size));
    Engine::Detail::WebRequestSpec spec;
    spec.url = "http://127.0.0.1:" + std::to_string(responder.Port()) + "/manifest";
    spec.method = "GET";
    spec.timeoutSeconds = 5;
    std::size_t received = 0;
    Engine::Detail::WebBodySink sink;
    sink.length = [](uint64_t) {};
    sink.data = [&](const uint8_t*, size_t count) {
        received += count;
        return true;
    };
    Engine::Detail::WebTransferControl control;
    const auto outcome = Engine::Detail::TransferHttp(spec, sink, control);
    FUZZ_CHECK(received <= size);
    // Codes of 400 and more are protocol errors; a status line never reads as a success without a code.
    if (outcome.result == Engine::WebRequest::Result::Success) {
        FUZZ_CHECK(outcome.responseCode >= 100 && outcome.responseCode < 400);
    }
    return 0;
}
