// The menu's small open button: a press raises OnClick, a drag moves the button with the finger and the release
// that ends the drag is not a press.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventInterfaces.h"

class DraggableButton final : public Engine::SceneComponent,
                              public Engine::EventSystems::IBeginDragHandler,
                              public Engine::EventSystems::IDragHandler,
                              public Engine::EventSystems::IEndDragHandler {
public:
    Core::Event<> OnClick;
    Engine::Ref<Engine::UI::Button> button;

    // The image on the object, looked up on first use.
    Engine::Ref<Engine::UI::Image> image();
    Engine::Color imageStartColor() const { return startColor; }
    void Click() { OnClick.Raise(); }

    void OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RoutePress(bool routed);
    Engine::Ref<Engine::UI::Image> cachedImage;
    Engine::Color startColor = Engine::Color::white;
    Core::SubscriptionToken pressToken;
};
