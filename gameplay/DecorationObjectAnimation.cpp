// The animated topping's start, place and events.
#include "gameplay/DecorationObjectAnimation.h"

#include "engine/math/Quaternion.h"
#include "game/audio/HapticType.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/Cup.h"

// Places an animated topping, starts its animation and answers the events its clip raises.
// SetTargetObject chooses the parent and StartDecoration sets the trigger; the handlers bound here
// then react by event name, ObjectHit with a haptic.
DecorationObjectAnimation::DecorationObjectAnimation() {
    SetAnimationEventHandler("ObjectHit", [this] { ObjectHit(); });
    SetAnimationEventHandler("DecorationComplete", [this] { DecorationComplete(); });
}

void DecorationObjectAnimation::StartDecoration() {
    if (animator) animator->SetTrigger("AnimationStart");
}

void DecorationObjectAnimation::SetTargetObject(const Engine::Ref<CoffeeSurfaceMesh>& surface,
                                                const Engine::Ref<Engine::Transform>& /*root*/,
                                                const Engine::Ref<Cup>& cup) {
    Engine::Ref<Engine::Transform> parent;
    // A topping without info counts as not static. A static one without a cup does not fall back
    // to the surface; its parent stays empty.
    if (info && info->isStatic) {
        if (cup) parent = cup->StaticDecorationObjectRoot();
    } else if (surface) {
        parent = surface->DynamicDecorationObjectRoot();
    }
    auto self = transform();
    self->SetParent(parent, false);
    // Zero position and identity rotation put the topping exactly on its anchor; its scale is left
    // alone.
    self->SetLocalPosition(Engine::Vector3::zero);
    self->SetLocalRotation(Engine::Quaternion::identity);
}

void DecorationObjectAnimation::ObjectHit() {
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::MediumImpact);
}
