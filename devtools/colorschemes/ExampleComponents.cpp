// The mover's routine never ends: it stops with its component.
#include "devtools/colorschemes/ExampleComponents.h"

#include "engine/loop/Time.h"
#include "engine/math/Random.h"

namespace ColorSchemes {

// One component turns its object every frame in proportion to elapsed time; the other runs a
// routine whose step places the object and returns the wait before the next.
void Rotator::Update() { transform()->Rotate(speed * Engine::Time::deltaTime()); }

void TrailMover::Start() {
    StartRoutine([this]() -> Engine::RoutineStep {
        Engine::Vector3 point;
        if (insideUnitCircle) {
            point = insideUnitCircle();
        } else {
            const Engine::Vector2 disc = Engine::Random::insideUnitCircle();
            point = Engine::Vector3(disc.x, disc.y, 0.0f);
        }
        // Only x and y are scaled, so a z from a set insideUnitCircle is dropped: radius 1.2 takes
        // (0.5, -0.5) to (0.6, -0.6).
        transform()->SetPosition(Engine::Vector3(point.x * radius, point.y * radius, 0.0f));
        return Engine::WaitForSeconds(delay);
    });
}

}  // namespace ColorSchemes
