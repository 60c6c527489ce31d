// Effect lifetime: the real-time timer and the hand-back to the service.
#include "game/presentation/Vfx.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "game/presentation/VfxService.h"

// Ends an effect through its service, so that the identifier leaves the service's map before the
// object is destroyed. A service-led end raises a flag that silences OnDisable; a disabling
// without that flag reports the identifier back so the map drops it.
void Vfx::Initialize(const std::string& vfxId, float timeDestroy) {
    id = vfxId;
    const float magnitude = std::max(std::fabs(timeDestroy), 1.0f);
    if (std::fabs(timeDestroy + 1.0f) < 1e-6f * magnitude) return;  // -1: lives until destroyed
    std::weak_ptr<VfxService> service = owner;
    timeDestroyTween = Engine::Tween::DelayedCall(
                           timeDestroy,
                           [this, service, self = Engine::Ref<Vfx>(this)] {
                               if (!self) return;
                               // This call is already running, so its handle is emptied first;
                               // DestroyVfx, reached through the service, then has no running
                               // tween to kill.
                               timeDestroyTween = {};
                               if (auto live = service.lock()) live->DestroyVfx(id);
                           },
                           true)
                           .SetLink(gameObject());
}

void Vfx::DestroyVfx() {
    timeDestroyTween.Kill(false);
    timeDestroyTween = {};
    // Must be set before Destroy, so that the OnDisable it leads to returns early.
    isDestroyFromService = true;
    Engine::Object::Destroy(gameObject());
}

void Vfx::OnDisable() {
    if (isDestroyFromService) return;
    if (auto service = owner.lock()) service->RemoveFromList(id);
}
