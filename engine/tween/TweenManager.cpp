// The list of tweens that run on their own; nested and killed ones are dropped from it after each update.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/loop/EngineHooks.h"
#include "engine/loop/Time.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace {

// Keeps the self-running tweens in one list and steps them each frame or hands them a command.
// RegisterTween appends to the list, Update walks it with the frame's time, and the id and target
// commands walk it through ForEachMatching. Both walks kill a tween whose owner is dead instead of
// running it. A killed or newly nested tween keeps its slot until the sweep at the end of Update,
// so code reading the list must filter with RunsOnItsOwn.
struct Registry {
    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    // Makes an Update called from a callback return at once, so its sweep cannot shift the list
    // under the outer walk.
    bool updating = false;
    unsigned frameHookGeneration = 0;
};

Registry& State() {
    static Registry registry;
    return registry;
}

bool RunsOnItsOwn(const Detail::TweenCore& core) { return core.IsActive() && !core.IsNested(); }

bool HasTarget(const Detail::TweenCore& core, const TweenTarget& target) {
    return core.target.Matches(target) || core.link.Matches(target);
}

// Visits the tweens present when it is called; tweens added by the action's callbacks are not visited. A tween
// whose owner is dead is dropped instead of visited, so no callback of a dead object runs.
template <class Match, class Action>
int ForEachMatching(Match&& match, Action&& action) {
    auto& tweens = State().tweens;
    // Callbacks may append, which can move the storage, so the walk goes by index. The saved count
    // leaves out newcomers, and the live size ends the walk if Reset empties the list.
    size_t count = tweens.size();
    int reached = 0;
    for (size_t i = 0; i < count && i < tweens.size(); ++i) {
        // This copy keeps the tween alive while its callbacks run, even if Reset drops the list's
        // own pointer.
        std::shared_ptr<Detail::TweenCore> core = tweens[i];
        if (!RunsOnItsOwn(*core) || !match(*core)) continue;
        if (!core->OwnersAlive()) {
            core->KillSilently();
            continue;
        }
        action(*core);
        ++reached;
    }
    return reached;
}

// The lambda keeps a view, not a copy, so the id's characters must last until the walk ends.
auto ById(std::string_view id) {
    return [id](const Detail::TweenCore& core) { return core.id == id; };
}

auto ByTarget(const TweenTarget& target) {
    return [&target](const Detail::TweenCore& core) { return HasTarget(core, target); };
}

}  // namespace

namespace Detail {

void RegisterTween(const std::shared_ptr<TweenCore>& core) { State().tweens.push_back(core); }

}  // namespace Detail

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    Registry& state = State();
    if (state.updating) return;
    state.updating = true;
    // With three tweens at the start, one created by a callback lands at index 3 and is first
    // stepped by the next Update.
    size_t count = state.tweens.size();
    for (size_t i = 0; i < count && i < state.tweens.size(); ++i) {
        std::shared_ptr<Detail::TweenCore> core = state.tweens[i];
        if (!RunsOnItsOwn(*core)) continue;
        if (!core->OwnersAlive()) {
            core->KillSilently();
            continue;
        }
        core->Update(core->ignoreTimeScale ? unscaledDelta : scaledDelta);
    }
    state.updating = false;
    // Erasing inside the loop would move the next tween into the current slot and skip it this
    // frame, so removal waits for one sweep.
    std::erase_if(state.tweens, [](const std::shared_ptr<Detail::TweenCore>& core) { return !RunsOnItsOwn(*core); });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachMatching(ById(id), [complete](Detail::TweenCore& core) { core.Kill(complete); });
}

int TweenManager::KillByTarget(const TweenTarget& target, bool complete) {
    if (!target.IsSet()) return 0;
    return ForEachMatching(ByTarget(target), [complete](Detail::TweenCore& core) { core.Kill(complete); });
}

int TweenManager::CompleteById(std::string_view id) {
    return ForEachMatching(ById(id), [](Detail::TweenCore& core) { core.Complete(); });
}

int TweenManager::CompleteByTarget(const TweenTarget& target) {
    if (!target.IsSet()) return 0;
    return ForEachMatching(ByTarget(target), [](Detail::TweenCore& core) { core.Complete(); });
}

int TweenManager::PauseById(std::string_view id) {
    // A paused tween is still active and stays listed, which is how PlayById can find it later.
    return ForEachMatching(ById(id), [](Detail::TweenCore& core) { core.Pause(); });
}

int TweenManager::PauseByTarget(const TweenTarget& target) {
    if (!target.IsSet()) return 0;
    return ForEachMatching(ByTarget(target), [](Detail::TweenCore& core) { core.Pause(); });
}

int TweenManager::PlayById(std::string_view id) {
    return ForEachMatching(ById(id), [](Detail::TweenCore& core) { core.Play(); });
}

int TweenManager::PlayByTarget(const TweenTarget& target) {
    if (!target.IsSet()) return 0;
    return ForEachMatching(ByTarget(target), [](Detail::TweenCore& core) { core.Play(); });
}

bool TweenManager::IsTweeningById(std::string_view id) {
    for (const auto& core : State().tweens) {
        // No callbacks run here, so plain iteration is enough; tweens with dead owners are passed
        // over and left for Update to kill.
        if (RunsOnItsOwn(*core) && core->OwnersAlive() && core->IsPlaying() && core->id == id) return true;
    }
    return false;
}

bool TweenManager::IsTweeningByTarget(const TweenTarget& target) {
    if (!target.IsSet()) return false;
    for (const auto& core : State().tweens) {
        if (RunsOnItsOwn(*core) && core->IsPlaying() && HasTarget(*core, target)) return true;
    }
    return false;
}

int TweenManager::ActiveCount() {
    int count = 0;
    for (const auto& core : State().tweens) {
        if (RunsOnItsOwn(*core) && core->OwnersAlive()) ++count;
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
    ForEachMatching([](const Detail::TweenCore&) { return true; },
                    [complete](Detail::TweenCore& core) { core.Kill(complete); });
}

// Hook ids start again after a world reset, so an old id may name someone else's hook: instead of removing by
// id, an earlier hook is made inert by moving the generation on.
void TweenManager::AttachToFrameLoop() {
    unsigned generation = ++State().frameHookGeneration;
    EngineHooks::AddEndOfFrameHook([generation] {
        // After two attaches the hooks hold 1 and 2 and only 2 matches, so a frame is not stepped
        // twice.
        if (State().frameHookGeneration == generation) {
            TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
        }
    });
}

void TweenManager::DetachFromFrameLoop() { ++State().frameHookGeneration; }

void TweenManager::Reset() {
    // Moving the list out first means a walk in progress sees an empty list and stops. The hook
    // generation is untouched, so an attached frame loop keeps driving tweens created afterwards.
    auto dropped = std::move(State().tweens);
    State().tweens.clear();
    for (const auto& core : dropped) core->KillSilently();
}

}  // namespace Engine
