/*
 * Implements cancellation around one shared state that sources and tokens point to and
 * registrations refer to weakly. Cancelling sets a flag once, drops the pending timer and then
 * runs the stored callbacks on the calling thread. Timers and linked tokens reach the same path
 * through a check that ignores disposed sources and outdated timers. One mutex guards all the
 * bookkeeping, and it is released before calling callbacks, the timer queue or another state,
 * since those may call back in or take locks of their own.
 */
#include "core/tasks/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "core/errors/Exception.h"
#include "core/tasks/MainThreadContext.h"

namespace Core {

namespace Detail {

// Shared by a source and all its tokens. Callbacks run outside the lock, one at a time, newest first; the
// one running is remembered so that unregistering it from another thread can wait for it to return.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    bool IsCancelled() const noexcept { return cancelled.load(std::memory_order_acquire); }

    bool IsDisposed() const {
        std::lock_guard<std::mutex> lock(mutex);
        return disposed;
    }

    // 0 when the callback was not stored: already cancelled (the caller runs it) or disposed (it never could run).
    uint64_t TryRegister(std::function<void()>& callback, bool& runNow) {
        std::lock_guard<std::mutex> lock(mutex);
        // Relaxed order is enough under the mutex, because the flag is also set while holding it.
        // A registration therefore either lands in the map before cancellation or sees the flag
        // here.
        runNow = cancelled.load(std::memory_order_relaxed);
        if (runNow || disposed) return 0;
        // Ids start at 1, leaving 0 free to mean no registration, and they grow, so the map's key
        // order is registration order.
        const uint64_t id = nextId++;
        callbacks.emplace(id, std::move(callback));
        return id;
    }

    bool Unregister(uint64_t id) {
        // Takes over the callback so that its captures are destroyed after the mutex is released;
        // their destructors may call back into this state.
        std::function<void()> removed;
        std::unique_lock<std::mutex> lock(mutex);
        auto found = callbacks.find(id);
        if (found != callbacks.end()) {
            removed = std::move(found->second);
            callbacks.erase(found);
            lock.unlock();
            return true;
        }
        // A callback that unregisters itself runs on the cancelling thread; waiting there would
        // mean waiting for itself forever.
        if (runningId == id && cancellingThread != std::this_thread::get_id()) {
            // The wait releases the mutex, which Cancel() needs in order to clear runningId.
            callbackEnded.wait(lock, [&] { return runningId != id; });
        }
        return false;
    }

    void Cancel() {
        uint64_t timer = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A second caller returns at once, even while the first is still working through the
            // callbacks.
            if (cancelled.load(std::memory_order_relaxed)) return;
            cancelled.store(true, std::memory_order_release);
            cancellingThread = std::this_thread::get_id();
            timer = std::exchange(timerId, 0);
            // Outdates a timer callback that Pump() has already taken out, and a CancelAfter()
            // that is between its two locked sections.
            ++timerGeneration;
        }
        if (timer != 0) MainThreadContext::Instance().CancelTimer(timer);

        std::vector<std::exception_ptr> errors;
        for (;;) {
            std::function<void()> callback;
            {
                // The lock is taken anew for each callback, so one callback can still unregister
                // another that has not run. Nothing can be added once the flag is set, so the loop
                // ends. With ids 1, 2 and 3 stored, the order is 3, 2, 1.
                std::lock_guard<std::mutex> lock(mutex);
                if (callbacks.empty()) break;
                auto newest = std::prev(callbacks.end());
                runningId = newest->first;
                callback = std::move(newest->second);
                callbacks.erase(newest);
            }
            try {
                callback();
            } catch (...) {
                errors.push_back(std::current_exception());
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                runningId = 0;
            }
            callbackEnded.notify_all();
        }
        if (!errors.empty()) throw AggregateException(std::move(errors));
    }

    // From a timer or a linked token: a disposed source is no longer cancelled by them.
    void CancelUnlessDisposed(uint64_t generation, bool checkGeneration) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (disposed) return;
            if (checkGeneration) {
                // After CancelAfter(100) takes generation 1 and CancelAfter(500) takes generation
                // 2, a late firing of the first timer carries 1 and stops here.
                if (generation != timerGeneration) return;
                timerId = 0;
            }
        }
        // Called after the lock is released, because Cancel() locks the same non-recursive mutex.
        Cancel();
    }

    void CancelAfter(int millisecondsDelay) {
        uint64_t previous = 0;
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (cancelled.load(std::memory_order_relaxed) || disposed) return;
            generation = ++timerGeneration;
            previous = std::exchange(timerId, 0);
        }
        MainThreadContext& context = MainThreadContext::Instance();
        if (previous != 0) context.CancelTimer(previous);
        // Comes after the earlier timer was removed and the generation raised, which is how -1
        // stops a pending timeout.
        if (millisecondsDelay == -1) return;

        // Held weakly so that a waiting timer does not keep the state alive.
        std::weak_ptr<CancellationState> weak = weak_from_this();
        // The main thread may fire this timer before its id is stored below. The state is then
        // already cancelled, so the id counts as stale and cancelling it merely returns false.
        const uint64_t id = context.ScheduleTimer(millisecondsDelay, [weak, generation] {
            if (auto state = weak.lock()) state->CancelUnlessDisposed(generation, true);
        });
        bool stale = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A newer CancelAfter, a Cancel or a Dispose came in between: this timer is not wanted any more.
            stale = generation != timerGeneration || disposed || cancelled.load(std::memory_order_relaxed);
            if (!stale) timerId = id;
        }
        if (stale) context.CancelTimer(id);
    }

    void AddLink(CancellationTokenRegistration link) {
        std::unique_lock<std::mutex> lock(mutex);
        // A link that arrives after disposal would never be released by Dispose(), so it is undone
        // here, outside the lock.
        if (disposed) {
            lock.unlock();
            link.Dispose();
            return;
        }
        links.push_back(std::move(link));
    }

    // Detaches everything under the lock and releases it afterwards. If cancellation has already
    // begun, the callbacks stay in the map so that the running Cancel() can finish them.
    void Dispose() noexcept {
        uint64_t timer = 0;
        std::vector<CancellationTokenRegistration> oldLinks;
        std::map<uint64_t, std::function<void()>> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (disposed) return;
            disposed = true;
            ++timerGeneration;
            timer = std::exchange(timerId, 0);
            oldLinks.swap(links);
            // Nothing can cancel a disposed source any more, so its callbacks could never run.
            if (!cancelled.load(std::memory_order_relaxed)) dropped.swap(callbacks);
        }
        try {
            if (timer != 0) MainThreadContext::Instance().CancelTimer(timer);
            // Unlinking may wait for a link callback running on another thread, and that callback
            // needs this state's mutex, so holding it here would deadlock.
            for (auto& link : oldLinks) link.Dispose();
        } catch (...) {
            // Unlinking only frees memory; nothing here is worth failing a destructor for.
        }
    }

private:
    mutable std::mutex mutex;
    std::condition_variable callbackEnded;
    std::atomic<bool> cancelled{false};
    std::map<uint64_t, std::function<void()>> callbacks;
    uint64_t nextId = 1;
    uint64_t runningId = 0;
    std::thread::id cancellingThread;
    bool disposed = false;
    uint64_t timerId = 0;
    uint64_t timerGeneration = 0;
    std::vector<CancellationTokenRegistration> links;
};

}  // namespace Detail

// Clears its own fields first, so a second call returns false. It also returns false when the
// state is gone.
bool CancellationTokenRegistration::Dispose() {
    auto target = state.lock();
    state.reset();
    const uint64_t registered = std::exchange(id, 0);
    return target && registered != 0 && target->Unregister(registered);
}

bool CancellationToken::IsCancellationRequested() const noexcept { return state && state->IsCancelled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) throw ArgumentNullException("callback");
    if (!state) return {};
    bool runNow = false;
    // The callback is moved from only when it is stored, so it is still callable below when runNow
    // is set.
    const uint64_t id = state->TryRegister(callback, runNow);
    if (runNow) {
        callback();
        return {};
    }
    if (id == 0) return {};
    return CancellationTokenRegistration(state, id);
}

namespace {
[[noreturn]] void ThrowDisposed() {
    throw ObjectDisposedException("CancellationTokenSource", "The CancellationTokenSource has been disposed.");
}
}  // namespace

CancellationTokenSource::CancellationTokenSource() : state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(int millisecondsDelay) : CancellationTokenSource() {
    CancelAfter(millisecondsDelay);
}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state(std::move(other.state)) {}

// The old state is disposed before it is replaced, which stops its timer and links; tokens that
// share it keep it alive.
CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        state = std::move(other.state);
    }
    return *this;
}

const std::shared_ptr<Detail::CancellationState>& CancellationTokenSource::Live() const {
    // A moved-from source has a null state and is treated like a disposed one.
    if (!state || state->IsDisposed()) ThrowDisposed();
    return state;
}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(Live()); }

bool CancellationTokenSource::IsCancellationRequested() const noexcept { return state && state->IsCancelled(); }

void CancellationTokenSource::Cancel() { Live()->Cancel(); }

void CancellationTokenSource::CancelAfter(int millisecondsDelay) {
    // Checked before the argument, so a disposed source reports disposal even for an invalid
    // delay.
    const auto& live = Live();
    if (millisecondsDelay < -1) {
        throw ArgumentOutOfRangeException(
            "millisecondsDelay",
            "The value needs to be either -1 (signifying an infinite timeout), 0 or a positive integer.");
    }
    live->CancelAfter(millisecondsDelay);
}

void CancellationTokenSource::Dispose() noexcept {
    if (state) state->Dispose();
}

bool CancellationTokenSource::IsDisposed() const noexcept {
    if (!state) return true;
    try {
        return state->IsDisposed();
    } catch (...) {
        // Locking a mutex may throw, which must not leave a noexcept function.
        return true;
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // The parent tokens' states store this callback, so a strong pointer would keep the linked
    // state alive as long as they live.
    std::weak_ptr<Detail::CancellationState> weak = linked.state;
    for (const CancellationToken& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        // For a token already cancelled, Register() runs the callback right here, so linked is
        // cancelled before the loop moves on, and the empty registration it returns is harmless to
        // keep.
        linked.state->AddLink(token.Register([weak] {
            if (auto state = weak.lock()) state->CancelUnlessDisposed(0, false);
        }));
    }
    return linked;
}

}  // namespace Core
