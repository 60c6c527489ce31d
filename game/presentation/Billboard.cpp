// Turning the billboard.
#include "game/presentation/Billboard.h"

#include "engine/loop/Debug.h"
#include "engine/math/Vector3.h"

// Turns the object once per call from the target's current transform; without a target, or in
// None, the last rotation stands.
void Billboard::RefreshFacing() {
    if (!target || mode == BillboardMode::None) return;
    switch (mode) {
        case BillboardMode::LookAt:
            transform()->LookAt(target->position(), Engine::Vector3::up);
            return;
        case BillboardMode::Align:
            transform()->SetForward(target->forward());
            return;
        // None has returned above, so this takes only values outside the enum, such as a cast
        // integer.
        default:
            Engine::Debug::LogError("Unsupported BillboardMode: " + Core::EnumName(mode),
                                    Engine::Ref<Engine::Object>(this));
            return;
    }
}
