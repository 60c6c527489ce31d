// The process's quit signals: the handler records, the frame loop acts at the end of its frame.
#include "engine/loop/QuitSignals.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>

namespace Engine {

namespace {

// Only lock-free atomics may be touched inside a signal handler.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 2> kQuitSignals = {SIGINT, SIGTERM};

struct Previous {
    bool installed = false;
    std::array<struct sigaction, kQuitSignals.size()> actions{};
};

Previous& PreviousHandlers() {
    static Previous previous;
    return previous;
}

extern "C" void OnQuitSignal(int signal) {
    // A second signal means the player will not wait for the frame to end.
    if (received.exchange(signal) != 0) _exit(128 + signal);
}

}  // namespace

void QuitSignals::Install() {
    Previous& previous = PreviousHandlers();
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes (the store's among them) carry on rather than fail.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        struct sigaction* keep = previous.installed ? nullptr : &previous.actions[i];
        sigaction(kQuitSignals[i], &action, keep);
    }
    previous.installed = true;
}

int QuitSignals::Received() noexcept { return received.load(); }

void QuitSignals::Uninstall() {
    Previous& previous = PreviousHandlers();
    if (previous.installed) {
        for (std::size_t i = 0; i < kQuitSignals.size(); ++i) sigaction(kQuitSignals[i], &previous.actions[i], nullptr);
        previous.installed = false;
    }
    received.store(0);
}

}  // namespace Engine
