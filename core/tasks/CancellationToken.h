// Cooperative cancellation: a source cancels once, every token of it observes that and runs its callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Core {

namespace Detail {
class CancellationState;
}

// Removes one registered callback. Not RAII: dropping a registration leaves the callback registered, as ported
// code that ignores the result of Register() expects.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() noexcept = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id) noexcept
        : state(std::move(state)), id(id) {}

    // True when the callback was removed before it ran. When the callback is running on another thread right
    // now, waits for it to return, so after Dispose() it is certainly not running.
    bool Dispose();
    bool Unregister() { return Dispose(); }

private:
    std::weak_ptr<Detail::CancellationState> state;
    uint64_t id = 0;
};

class CancellationToken {
public:
    constexpr CancellationToken() noexcept = default;  // the same as None
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) noexcept : state(std::move(state)) {}

    static const CancellationToken None;  // never cancelled

    bool IsCancellationRequested() const noexcept;
    bool CanBeCanceled() const noexcept { return state != nullptr; }
    // Throws OperationCanceledException ("The operation was canceled.") once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Runs callback when the source is cancelled, on the cancelling thread; at once, on this thread, when it
    // already is (then the registration is empty). On None nothing is ever called.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a.state == b.state;
    }

private:
    std::shared_ptr<Detail::CancellationState> state;
};

inline const CancellationToken CancellationToken::None{};

// Cancel() runs the registered callbacks synchronously, newest first; their errors are collected and thrown
// together as one AggregateException after all ran. Destroying or Dispose()-ing the source stops its timer
// and unlinks it from linked tokens; tokens already handed out stay valid and keep their state. After Dispose,
// Token(), Cancel() and CancelAfter() throw ObjectDisposedException.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // Cancels itself after the delay, measured by the main thread's timer queue.
    explicit CancellationTokenSource(int millisecondsDelay);
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    // Moving leaves the source behind disposed; assigning disposes the source assigned over.
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;

    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept;
    void Cancel();
    // Cancels once Core::TimerTime has moved millisecondsDelay past now, at the main thread's Pump(); a later call
    // replaces the earlier due time; -1 stops the timer. No effect once cancelled.
    void CancelAfter(int millisecondsDelay);
    void Dispose() noexcept;
    bool IsDisposed() const noexcept;

    // A source that is cancelled when any of the tokens is (at once if one already is), or by its own Cancel().
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
    }
    template <class... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first, const Tokens&... rest) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{first, rest...});
    }

private:
    const std::shared_ptr<Detail::CancellationState>& Live() const;

    std::shared_ptr<Detail::CancellationState> state;
};

}  // namespace Core
