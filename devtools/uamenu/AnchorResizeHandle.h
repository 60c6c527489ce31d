// A handle on the UA menu panel: dragging it moves the panel's bottom anchor to the finger's height.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventInterfaces.h"

class AnchorResizeHandle : public Engine::SceneComponent, public Engine::EventSystems::IDragHandler {
public:
    Engine::Ref<Engine::RectTransform> resizedRect;
    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;
};
