// Small helpers over engine objects: screen rectangles of interface elements, waiting frames or seconds on a
// component, and emptying a transform.
#pragma once

#include <array>
#include <functional>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Routine.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RectTransform.h"

namespace EngineExtensions {

// Reused by every CalculateScreenRect call, so none allocates.
inline std::array<Engine::Vector3, 4> worldCorners;

// From the element's world corners (bottom-left c0, top-right c2), widened by the extras, half on each side (the
// halves in whole units): x = c0.x - extraHoriz / 2, width = c2.x - c0.x + extraHoriz, and likewise vertically.
Engine::Rect CalculateScreenRect(const Engine::Ref<Engine::RectTransform>& rectangle, int extraHoriz, int extraVert);
// Whether the rectangle holds the other one shrunk by margin on every side.
bool Contains(const Engine::Rect& rectangle, const Engine::Rect& other, float margin);

// Started on the component (so it stops with it): waits for the end of the frame, frames times, then calls the
// callback; with frames <= 0 the callback runs at once. A missing callback is skipped.
Engine::RoutineHandle WaitFrames(Engine::SceneComponent& component, int frames, std::function<void()> callback);
// With time within the smallest positive float of 0 the callback runs at once and there is no routine; otherwise
// a routine waits time seconds of scaled game time, then calls it.
Engine::RoutineHandle WaitTime(Engine::SceneComponent& component, float time, std::function<void()> callback);
Engine::Routine WaitFrameRoutine(int frames, std::function<void()> callback);
Engine::Routine WaitTimeRoutine(float time, std::function<void()> callback);

// Destroys every child: while the game runs, each is detached first (destruction waits for the frame's end);
// outside play each is destroyed at once.
void DestroyAllChildren(const Engine::Ref<Engine::Transform>& transform);
inline void DestroyAllChildren(const Engine::Ref<Engine::GameObject>& object) {
    if (object) DestroyAllChildren(object->transform());
}
inline void DestroyAllChildren(const Engine::Component& component) { DestroyAllChildren(component.transform()); }

}  // namespace EngineExtensions
