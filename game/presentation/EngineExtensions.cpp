// Screen rectangles, waiting routines and emptying transforms.
#include "game/presentation/EngineExtensions.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/loop/Application.h"
#include "engine/objects/Object.h"

namespace EngineExtensions {

Engine::Rect CalculateScreenRect(const Engine::Ref<Engine::RectTransform>& rectangle, int extraHoriz, int extraVert) {
    // Overwrites the shared array that c0 and c2 refer to, so two calls must not run at the same
    // time.
    worldCorners = rectangle->GetWorldCorners();
    const Engine::Vector3& c0 = worldCorners[0];
    const Engine::Vector3& c2 = worldCorners[2];
    // The halves are integer divisions while the size takes the full extra: extraHoriz 5 moves the
    // left edge out by 2 and the right edge by 3.
    return Engine::Rect(c0.x - static_cast<float>(extraHoriz / 2), c0.y - static_cast<float>(extraVert / 2),
                        c2.x - c0.x + static_cast<float>(extraHoriz), c2.y - c0.y + static_cast<float>(extraVert));
}

bool Contains(const Engine::Rect& rectangle, const Engine::Rect& other, float margin) {
    const Engine::Vector2 inset(margin, margin);
    // Testing two opposite corners is enough for upright rectangles. With other from 0 to 10 and
    // margin 2, the corners tested are 2 and 8, so it may stick out by 2; a negative margin
    // demands a gap instead.
    return rectangle.Contains(other.min() + inset) && rectangle.Contains(other.max() - inset);
}

// The callback is taken by value so that the routine's own frame keeps it alive across the waits.
Engine::Routine WaitFrameRoutine(int frames, std::function<void()> callback) {
    for (int i = 0; i < frames; ++i) co_yield Engine::WaitForEndOfFrame();
    if (callback) callback();
}

Engine::Routine WaitTimeRoutine(float time, std::function<void()> callback) {
    co_yield Engine::WaitForSeconds(time);
    if (callback) callback();
}

Engine::RoutineHandle WaitFrames(Engine::SceneComponent& component, int frames, std::function<void()> callback) {
    // The routine's first step runs now, so with no frames to wait the callback comes at once.
    return component.StartRoutine(WaitFrameRoutine(frames, std::move(callback)));
}

Engine::RoutineHandle WaitTime(Engine::SceneComponent& component, float time, std::function<void()> callback) {
    // No positive float is below denorm_min, so this holds just for zero of either sign; a
    // negative time goes on to the routine.
    if (std::fabs(time) < std::numeric_limits<float>::denorm_min()) {
        if (callback) callback();
        return {};
    }
    return component.StartRoutine(WaitTimeRoutine(time, std::move(callback)));
}

void DestroyAllChildren(const Engine::Ref<Engine::Transform>& transform) {
    if (!transform) return;
    // Each pass has to lower childCount or the loop would not end. The child at index 0 is taken
    // each time because the rest move up as it leaves.
    while (transform->childCount() > 0) {
        auto child = transform->GetChild(0);
        if (Engine::Application::isPlaying()) {
            // Destruction waits for the frame's end; detaching is what empties the transform now.
            child->SetParent({}, true);
            Engine::Object::Destroy(child->gameObject());
        } else {
            Engine::Object::DestroyImmediate(child->gameObject());
        }
    }
}

}  // namespace EngineExtensions
