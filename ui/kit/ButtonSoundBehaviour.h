// The click sound and haptic of a button.
#pragma once

#include <string>

#include "engine/objects/SceneComponent.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/audio/HapticType.h"

class ButtonSoundBehaviour : public Engine::SceneComponent, public Engine::EventSystems::IPointerClickHandler {
public:
    std::string soundKey = "click";  // the one key offered to the templates
    HapticType vibrationType = HapticType::LightImpact;

    // The sound, then the haptic; a service that is not there is skipped.
    void OnPointerClick(Engine::EventSystems::PointerEventData& eventData) override;
};
