// Stopping a transfer: shutdown() wakes a socket blocked in connect, a TLS handshake, send or receive.
#include "engine/web/WebTransferControl.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine::Detail {

WebTransferControl::~WebTransferControl() { ReleaseSocket(); }

void WebTransferControl::RequestStop(WebTransferStop stop) {
    WebTransferStop expected = WebTransferStop::None;
    reason.compare_exchange_strong(expected, stop, std::memory_order_acq_rel);
    std::lock_guard lock(mutex);
    if (duplicate >= 0) ::shutdown(duplicate, SHUT_RDWR);
}

void WebTransferControl::AdoptSocket(int socket) {
    int copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    std::lock_guard lock(mutex);
    if (duplicate >= 0) ::close(duplicate);
    duplicate = copy;
    // A stop that came before the socket existed still ends its transfer.
    if (duplicate >= 0 && StopRequested()) ::shutdown(duplicate, SHUT_RDWR);
}

void WebTransferControl::ReleaseSocket() {
    std::lock_guard lock(mutex);
    if (duplicate >= 0) ::close(duplicate);
    duplicate = -1;
}

}  // namespace Engine::Detail
