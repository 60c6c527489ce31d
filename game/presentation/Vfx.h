// The component on every effect template: its identifier from the effect service and its lifetime timer.
#pragma once

#include <memory>
#include <string>

#include "engine/objects/SceneComponent.h"
#include "engine/tween/Tween.h"

class VfxService;

class Vfx : public Engine::SceneComponent {
public:
    const std::string& Id() const { return id; }

    // Keeps the identifier; unless timeDestroy is -1, the service destroys the effect after that many seconds of
    // real time (the game's time scale does not stretch it).
    void Initialize(const std::string& vfxId, float timeDestroy);
    // Kills the pending timer without running it and destroys the effect's object.
    void DestroyVfx();

    // The service that made it, told when the effect goes away by other means (its parent destroyed).
    std::weak_ptr<VfxService> owner;

protected:
    void OnDisable() override;

private:
    std::string id;
    Engine::Tween timeDestroyTween;
    bool isDestroyFromService = false;
};
