// Hook lists walked by index over a deque (whose elements never move), so a hook may register or remove hooks,
// itself included, while it runs: additions wait for the next run, removals are flagged until the run ends.
#include "engine/loop/EngineHooks.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>

#include "engine/loop/Debug.h"

namespace Engine {

namespace {

// Keeps one list of callbacks for each engine event and calls them in registration order. The
// registration functions draw ids from a single counter shared by all lists, which lets Remove
// find a hook from its id alone. Run visits the entries present when it began and skips flagged
// ones; Remove flags an entry while its list is running and erases it otherwise. All lists sit in
// one shared state without a lock, so registering, removing and running must not overlap across
// threads.
template <class Fn>
struct HookList {
    struct Entry {
        HookId id;
        std::string name;
        Fn hook;
        bool removed = false;
    };
    std::deque<Entry> entries;
    // A depth rather than a flag, because a hook may set off its own list again. Only the
    // outermost run erases, so the indexes of the runs around it stay valid.
    int running = 0;

    template <class... Args>
    void Run(Args... args) {
        ++running;
        // Fixed before the first call: if the first of three hooks adds a fourth, this run still
        // stops after the third.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries[i].removed) continue;
            try {
                // The arguments are passed on as plain copies, not forwarded, so one hook cannot
                // move away what the next one receives.
                entries[i].hook(args...);
            } catch (...) {
                // Catching here also makes sure the decrement below is reached; otherwise the list
                // would count as running for good and flagged entries would pile up.
                Debug::LogException(std::current_exception());
            }
        }
        if (--running == 0) {
            entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
                          entries.end());
        }
    }

    bool Remove(HookId id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            // A flagged entry counts as gone, so removing the same id twice during a run returns
            // false the second time.
            if (it->id != id || it->removed) continue;
            if (running > 0) {
                // Erasing now would shift the indexes of the run in progress and could destroy the
                // very function that is executing.
                it->removed = true;
            } else {
                entries.erase(it);
            }
            return true;
        }
        return false;
    }
};

struct Hooks {
    HookId nextId = 1;
    HookList<std::function<void()>> start;
    HookList<std::function<void()>> frameStart;
    HookList<std::function<void()>> render;
    HookList<std::function<void()>> endOfFrame;
    HookList<std::function<void()>> gui;
    HookList<std::function<void(bool)>> pause;
    HookList<std::function<void(bool)>> focus;
    HookList<std::function<void()>> quit;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

template <class List, class Fn>
HookId Add(List& list, std::string name, Fn hook) {
    // An empty function is refused with id 0, which Remove turns away, and uses up no id.
    if (!hook) return 0;
    HookId id = State().nextId++;
    list.entries.push_back({id, std::move(name), std::move(hook), false});
    return id;
}

}  // namespace

HookId EngineHooks::AddStartHook(std::string name, std::function<void()> hook) {
    return Add(State().start, std::move(name), std::move(hook));
}
HookId EngineHooks::AddFrameStartHook(std::function<void()> hook) {
    return Add(State().frameStart, "", std::move(hook));
}
HookId EngineHooks::AddRenderHook(std::function<void()> hook) { return Add(State().render, "", std::move(hook)); }
HookId EngineHooks::AddEndOfFrameHook(std::function<void()> hook) {
    return Add(State().endOfFrame, "", std::move(hook));
}
HookId EngineHooks::AddGuiHook(std::function<void()> hook) { return Add(State().gui, "", std::move(hook)); }
HookId EngineHooks::AddPauseHook(std::function<void(bool)> hook) { return Add(State().pause, "", std::move(hook)); }
HookId EngineHooks::AddFocusHook(std::function<void(bool)> hook) { return Add(State().focus, "", std::move(hook)); }
HookId EngineHooks::AddQuitHook(std::function<void()> hook) { return Add(State().quit, "", std::move(hook)); }

bool EngineHooks::Remove(HookId id) {
    if (id == 0) return false;
    auto& s = State();
    // Stops at the first list that knows the id; as ids are unique across lists, there is no
    // second match to miss.
    return s.start.Remove(id) || s.frameStart.Remove(id) || s.render.Remove(id) || s.endOfFrame.Remove(id) ||
           s.gui.Remove(id) || s.pause.Remove(id) || s.focus.Remove(id) || s.quit.Remove(id);
}

std::vector<std::string> EngineHooks::StartHookNames() {
    std::vector<std::string> names;
    for (const auto& entry : State().start.entries) {
        if (!entry.removed) names.push_back(entry.name);
    }
    return names;
}

void EngineHooks::RunStartHooks() { State().start.Run(); }
void EngineHooks::RunFrameStartHooks() { State().frameStart.Run(); }
void EngineHooks::RunRenderHooks() { State().render.Run(); }
void EngineHooks::RunEndOfFrameHooks() { State().endOfFrame.Run(); }
void EngineHooks::RunGuiHooks() { State().gui.Run(); }
void EngineHooks::RunPauseHooks(bool paused) { State().pause.Run(paused); }
void EngineHooks::RunFocusHooks(bool focused) { State().focus.Run(focused); }
void EngineHooks::RunQuitHooks() { State().quit.Run(); }

// Ids keep counting, so an id kept from before the reset can never remove a hook registered after it.
void EngineHooks::Reset() {
    HookId nextId = State().nextId;
    // Call this outside any run: the assignment destroys the entries and zeroes the depth that a
    // Run still on the stack depends on.
    State() = Hooks{};
    State().nextId = nextId;
}

}  // namespace Engine
