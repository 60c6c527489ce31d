// How a running transfer is stopped from another thread: a reason the worker reads between steps, and the
// transfer's socket, shut down so a worker blocked on the network wakes at once.
#pragma once

#include <atomic>
#include <mutex>

namespace Engine::Detail {

enum class WebTransferStop { None, Aborted, TimedOut };

class WebTransferControl {
public:
    WebTransferControl() = default;
    ~WebTransferControl();
    WebTransferControl(const WebTransferControl&) = delete;
    WebTransferControl& operator=(const WebTransferControl&) = delete;

    // Any thread. The first reason wins; the socket the transfer holds now, or adopts later, is shut down.
    void RequestStop(WebTransferStop reason);
    WebTransferStop StopReason() const { return reason.load(std::memory_order_acquire); }
    bool StopRequested() const { return StopReason() != WebTransferStop::None; }

    // Worker side. Keeps a duplicate of the transfer's socket descriptor, so shutting it down can never reach a
    // descriptor number the process has since reused; a later call replaces (and closes) the earlier one.
    void AdoptSocket(int socket);
    void ReleaseSocket();  // closes the duplicate once the transfer no longer uses the socket

private:
    std::atomic<WebTransferStop> reason{WebTransferStop::None};
    std::mutex mutex;
    int duplicate = -1;  // guarded by mutex
};

}  // namespace Engine::Detail
