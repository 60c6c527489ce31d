// A scene component's routine entry points; the World keeps and steps the routines.
#include "engine/objects/SceneComponent.h"

#include "engine/objects/World.h"

namespace Engine {

RoutineHandle SceneComponent::StartRoutine(Routine routine) { return World::StartRoutine(*this, std::move(routine)); }

RoutineHandle SceneComponent::StartRoutine(std::function<RoutineStep()> step) {
    if (!step) return {};
    return World::StartRoutine(*this, Routine::FromSteps(std::move(step)));
}

void SceneComponent::StopRoutine(const RoutineHandle& routine) { World::StopRoutine(*this, routine); }

void SceneComponent::StopAllRoutines() { World::StopRoutinesOf(*this); }

}  // namespace Engine
