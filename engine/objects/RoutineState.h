// The engine's record of one started routine: its body, its owner and what it waits for (internal).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/objects/Routine.h"

namespace Engine {

class SceneComponent;

namespace Detail {

struct RoutineState {
    uint64_t id = 0;
    SceneComponent* owner = nullptr;  // cleared when the routine stops; the owner stops it before it dies
    Routine body;
    RoutineStep::Kind waitKind = RoutineStep::Kind::NextFrame;
    int earliestFrame = 0;  // no routine pass before this frame resumes it
    double resumeAt = 0.0;  // scaled or unscaled seconds, by waitKind
    std::function<bool()> condition;
    bool running = false;  // inside MoveNext: the body cannot be freed until it returns
    bool finished = false;
};

}  // namespace Detail
}  // namespace Engine
