// One worker thread with a queue, started at first use and joined at process exit.
#include "android/java/JavaLibraryThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"

namespace Android {

namespace {

// Known without starting the thread, so asking "am I the Java thread?" costs no thread.
std::atomic<std::thread::id> workerId{};

// Runs posted functions one at a time on a single thread. Post queues work under the mutex and
// wakes Loop, which takes one item, runs it with the mutex released, and signals idle once the
// queue is empty; WaitIdle sleeps until then. The destructor lets the queue drain before it joins
// the thread.
class Worker {
public:
    // Work can be posted only after this constructor has finished, so posted work finds its own id
    // already stored when it asks IsCurrent.
    Worker() : thread([this] { Loop(); }) { workerId.store(thread.get_id()); }
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Set under the mutex, so Loop cannot miss it between testing its condition and going
            // to sleep.
            stopping = true;
        }
        available.notify_all();
        thread.join();
    }

    void Post(std::function<void()> work) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(work));
        }
        available.notify_one();
    }

    void WaitIdle() {
        std::unique_lock<std::mutex> lock(mutex);
        // An empty queue alone is not enough: Loop takes an item off before running it, so running
        // must be false too.
        idle.wait(lock, [this] { return queue.empty() && !running; });
    }

    std::thread::id Id() const { return thread.get_id(); }

private:
    void Loop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            available.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping, and nothing left to run
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            running = true;
            // Released so that the work can itself call Post without deadlocking, and other
            // threads can queue more meanwhile.
            lock.unlock();
            try {
                work();
            } catch (...) {
                Engine::Debug::LogException(std::current_exception());
            }
            lock.lock();
            running = false;
            if (queue.empty()) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable available;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool running = false;
    bool stopping = false;
    std::thread thread;  // last, so the queue exists before the loop starts
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void JavaLibraryThread::Post(std::function<void()> work) {
    if (!work) throw Core::ArgumentNullException("work");
    TheWorker().Post(std::move(work));
}

void JavaLibraryThread::WaitIdle() {
    if (IsCurrent()) {
        throw Core::InvalidOperationException("WaitIdle cannot be called on the Java library thread.");
    }
    TheWorker().WaitIdle();
}

void JavaLibraryThread::RunAndWait(std::function<void()> work) {
    Post(std::move(work));
    // Waits for the whole queue, not just this work, so items posted by others also delay the
    // return.
    WaitIdle();
}

bool JavaLibraryThread::IsCurrent() {
    std::thread::id id = workerId.load();
    return id != std::thread::id() && id == std::this_thread::get_id();
}

std::thread::id JavaLibraryThread::Id() { return TheWorker().Id(); }

void JavaLibraryThread::ResetForTests() {
    // Testing the id first avoids starting a worker only to wait for it. On the worker itself the
    // wait is skipped, since WaitIdle would block there for good.
    if (workerId.load() != std::thread::id() && !IsCurrent()) TheWorker().WaitIdle();
}

}  // namespace Android
