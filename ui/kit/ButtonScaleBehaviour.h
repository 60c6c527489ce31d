// Presses a button in and lets it back out by the scale animations of the scales data.
#pragma once

#include "engine/objects/SceneComponent.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/presentation/ScaleType.h"

class ButtonScaleBehaviour : public Engine::SceneComponent,
                             public Engine::EventSystems::IPointerDownHandler,
                             public Engine::EventSystems::IPointerUpHandler,
                             public Engine::EventSystems::IPointerExitHandler {
public:
    ScaleType pointerDownScale = ScaleType::ButtonPointerDown;
    ScaleType pointerUpScale = ScaleType::ButtonPointerUp;

    // A scale kind without an entry (or no scales data) throws KeyNotFoundException naming the kind.
    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerExit(Engine::EventSystems::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    // Cuts the running scale and tweens to the entry's (x, y, x).
    void ScaleTo(ScaleType type);
};
