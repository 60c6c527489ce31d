// Started routines in start order, stepped by the frame loop's routine and end-of-frame passes. A routine's
// body is freed when it stops, except while it runs: then as soon as it returns.
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/RoutineState.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/World.h"

namespace Engine {

namespace {

// Runs routines as resumable bodies in one shared list. StartRoutine runs a body up to its first
// yield, ScheduleNextStep turns the yielded step into a wait, and the two passes resume the
// routines whose wait is over. Stopping a routine only marks its entry finished; the entry leaves
// the list when a pass has ended, so the indexes of a running pass stay valid.
std::vector<std::shared_ptr<Detail::RoutineState>>& Routines() {
    static std::vector<std::shared_ptr<Detail::RoutineState>> routines;
    return routines;
}

// Not reset with the world: a handle kept from an earlier test must never equal a new one.
uint64_t nextRoutineId = 1;

void ScheduleNextStep(Detail::RoutineState& routine) {
    const RoutineStep& step = routine.body.Current();
    const int frame = Time::frameCount();
    routine.waitKind = step.kind;
    routine.condition = nullptr;
    // The default for each kind of wait: even a wait of zero seconds or a condition that already
    // holds resumes no earlier than the next frame.
    routine.earliestFrame = frame + 1;
    switch (step.kind) {
        case RoutineStep::Kind::WaitFrames:
            // At frame 10, a wait of 3 resumes in frame 13; 0 or a negative count is treated as 1
            // and resumes in frame 11.
            routine.earliestFrame = frame + std::max(1, step.frames);
            break;
        case RoutineStep::Kind::WaitSeconds:
            routine.resumeAt = Time::timeAsDouble() + step.seconds;
            break;
        case RoutineStep::Kind::WaitSecondsRealtime:
            routine.resumeAt = Time::realtimeSinceStartupAsDouble() + step.seconds;
            break;
        case RoutineStep::Kind::WaitUntil:
            routine.condition = step.condition;
            // Without a condition the wait becomes a plain next-frame wait, so IsDue does not call
            // an empty function.
            if (!routine.condition) routine.waitKind = RoutineStep::Kind::NextFrame;
            break;
        case RoutineStep::Kind::WaitForEndOfFrame: {
            // Yielded before this frame's end pass: that pass resumes it; yielded in it or between frames: the
            // next one.
            FramePhase phase = FrameLoop::CurrentPhase();
            bool beforeEnd =
                phase != FramePhase::None && phase != FramePhase::EndOfFrame && phase != FramePhase::Destroy;
            routine.earliestFrame = beforeEnd ? frame : frame + 1;
            break;
        }
        default:
            break;
    }
}

void Finish(Detail::RoutineState& routine) {
    routine.finished = true;
    // With the owner cleared, later stop requests no longer match this routine.
    routine.owner = nullptr;
    routine.condition = nullptr;
    // A body stopped from inside itself is freed once it has returned to its caller.
    if (!routine.running) routine.body = Routine();
}

void Advance(Detail::RoutineState& routine) {
    // Kept aside because a body that stops itself or destroys its owner has routine.owner cleared
    // by Finish before the exception is logged.
    SceneComponent* owner = routine.owner;
    bool more = false;
    routine.running = true;
    try {
        more = routine.body.MoveNext();
    } catch (...) {
        Debug::LogException(std::current_exception(), Ref<Object>(owner && Detail::IsAlive(*owner) ? owner : nullptr));
        more = false;
    }
    routine.running = false;
    // Stopped during its own step: Finish left the body in place because it was running, so it is
    // released here and no new wait is scheduled.
    if (routine.finished) {
        routine.body = Routine();
        return;
    }
    if (!more || routine.body.Current().kind == RoutineStep::Kind::Done) {
        Finish(routine);
        return;
    }
    ScheduleNextStep(routine);
}

// Both tests must pass: the earliest frame and the wait itself. End-of-frame waits are refused
// here because RunEndOfFrameRoutines checks them itself.
bool IsDue(Detail::RoutineState& routine, int frame) {
    if (routine.finished || frame < routine.earliestFrame) return false;
    switch (routine.waitKind) {
        case RoutineStep::Kind::WaitForEndOfFrame:
            return false;
        case RoutineStep::Kind::WaitSeconds:
            return Time::timeAsDouble() >= routine.resumeAt;
        case RoutineStep::Kind::WaitSecondsRealtime:
            return Time::realtimeSinceStartupAsDouble() >= routine.resumeAt;
        case RoutineStep::Kind::WaitUntil:
            try {
                return routine.condition();
            } catch (...) {
                SceneComponent* owner = routine.owner;
                Debug::LogException(std::current_exception(), Ref<Object>(owner));
                // A condition that throws ends its routine; otherwise it would be called and
                // logged again in each frame.
                Finish(routine);
                return false;
            }
        default:
            return true;
    }
}

void CompactRoutines() {
    std::erase_if(Routines(), [](const std::shared_ptr<Detail::RoutineState>& r) { return r->finished; });
}

}  // namespace

// A dead owner or an empty body gives an empty handle silently, an inactive object gives one with
// a logged error. The first step runs before this returns, so the handle may already refer to a
// finished routine.
RoutineHandle World::StartRoutine(SceneComponent& owner, Routine body) {
    if (!Detail::IsAlive(owner) || owner.destroying || !body) return {};
    if (!owner.owner->activeInHierarchy()) {
        Debug::LogError("Routine couldn't be started because the game object '" + owner.name() + "' is inactive.",
                        Ref<Object>(&owner));
        return {};
    }
    auto routine = std::make_shared<Detail::RoutineState>();
    routine->id = nextRoutineId++;
    routine->owner = &owner;
    routine->body = std::move(body);
    // Listed before the first step, so a body that disables its own object is found by
    // StopRoutinesOf.
    Routines().push_back(routine);
    RoutineHandle handle(routine);
    Advance(*routine);
    return handle;
}

void World::StopRoutine(SceneComponent& owner, const RoutineHandle& handle) {
    auto routine = handle.state.lock();
    // A handle to another component's routine is ignored, as is one whose state is already gone.
    if (!routine || routine->finished || routine->owner != &owner) return;
    Finish(*routine);
}

void World::StopRoutinesOf(SceneComponent& component) {
    for (auto& routine : Routines()) {
        if (!routine->finished && routine->owner == &component) Finish(*routine);
    }
}

void World::RunRoutines() {
    auto& routines = Routines();
    const int frame = Time::frameCount();
    // Routines started during the pass lie past this count; they have already run their first step
    // in StartRoutine.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a body that starts a routine may reallocate the list
        // during Advance.
        std::shared_ptr<Detail::RoutineState> routine = routines[i];
        if (IsDue(*routine, frame)) Advance(*routine);
    }
    CompactRoutines();
}

void World::RunEndOfFrameRoutines() {
    auto& routines = Routines();
    const int frame = Time::frameCount();
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Detail::RoutineState> routine = routines[i];
        // A routine that yields another end-of-frame wait during this pass gets the next frame as
        // its earliest, so it is not resumed twice in one frame.
        if (!routine->finished && routine->waitKind == RoutineStep::Kind::WaitForEndOfFrame &&
            frame >= routine->earliestFrame) {
            Advance(*routine);
        }
    }
    CompactRoutines();
}

void World::ResetRoutines() {
    for (auto& routine : Routines()) {
        routine->finished = true;
        routine->owner = nullptr;
        routine->body = Routine();
    }
    Routines().clear();
}

}  // namespace Engine
