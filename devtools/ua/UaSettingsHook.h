// Base of the UA scene hooks: follows the UA service's settings from Listen() until the hook is destroyed (a
// destroyed hook hears nothing more, even before it is freed).
#pragma once

#include "core/events/Event.h"
#include "devtools/ua/UaService.h"
#include "engine/objects/SceneComponent.h"

class UaSettingsHook : public Engine::SceneComponent {
public:
    UaSettingsHook() = default;
    // A subscription belongs to one hook; a copied hook listens once it is set up again.
    UaSettingsHook(const UaSettingsHook& original) : SceneComponent(original) {}

protected:
    // Subscribes OnSettingsChanged to the game's UA service (nothing without one); true when subscribed.
    bool Listen();
    // Called with the service after every settings change.
    virtual void OnSettingsChanged(UaService& service) = 0;

private:
    Core::ScopedSubscription settings;
};
