// Delivers one event to the handlers of an object: Execute calls every enabled handler component on the object
// itself; ExecuteHierarchy goes up from the object to the first ancestor that has one (the event bubbles);
// GetEventHandler names that ancestor without calling it. A handler that throws is logged and the others still
// run; a handler may destroy objects, and a destroyed handler is not called.
#pragma once

#include <exception>
#include <vector>

#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine::EventSystems {

template <class T>
using EventFunction = void (*)(T& handler, BaseEventData& eventData);

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // True when the object had at least one handler of the kind.
    template <class T>
    static bool Execute(const Ref<GameObject>& target, BaseEventData& eventData, EventFunction<T> functor);
    // The object that handled the event, or none.
    template <class T>
    static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& root, BaseEventData& eventData,
                                            EventFunction<T> functor);
    template <class T>
    static Ref<GameObject> GetEventHandler(const Ref<GameObject>& root);
    template <class T>
    static bool CanHandleEvent(const Ref<GameObject>& target);

    static constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = [](auto& h, BaseEventData& d) {
        h.OnPointerEnter(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IPointerExitHandler> pointerExitHandler = [](auto& h, BaseEventData& d) {
        h.OnPointerExit(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IPointerDownHandler> pointerDownHandler = [](auto& h, BaseEventData& d) {
        h.OnPointerDown(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IPointerUpHandler> pointerUpHandler = [](auto& h, BaseEventData& d) {
        h.OnPointerUp(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IPointerClickHandler> pointerClickHandler = [](auto& h, BaseEventData& d) {
        h.OnPointerClick(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
        [](auto& h, BaseEventData& d) { h.OnInitializePotentialDrag(static_cast<PointerEventData&>(d)); };
    static constexpr EventFunction<IBeginDragHandler> beginDragHandler = [](auto& h, BaseEventData& d) {
        h.OnBeginDrag(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IDragHandler> dragHandler = [](auto& h, BaseEventData& d) {
        h.OnDrag(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IEndDragHandler> endDragHandler = [](auto& h, BaseEventData& d) {
        h.OnEndDrag(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<IScrollHandler> scrollHandler = [](auto& h, BaseEventData& d) {
        h.OnScroll(static_cast<PointerEventData&>(d));
    };
    static constexpr EventFunction<ISelectHandler> selectHandler = [](auto& h, BaseEventData& d) { h.OnSelect(d); };
    static constexpr EventFunction<IDeselectHandler> deselectHandler = [](auto& h, BaseEventData& d) {
        h.OnDeselect(d);
    };

private:
    // Enabled scene components on active objects, and components without an enabled switch.
    static bool ShouldSendTo(const Component& component);
};

template <class T>
bool ExecuteEvents::Execute(const Ref<GameObject>& target, BaseEventData& eventData, EventFunction<T> functor) {
    const GameObject* object = target.Get();
    if (!object) return false;
    bool any = false;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        Component* live = component.Get();
        if (!live || !ShouldSendTo(*live)) continue;
        auto* handler = dynamic_cast<T*>(live);
        if (!handler) continue;
        any = true;
        try {
            functor(*handler, eventData);
        } catch (...) {
            Debug::LogException(std::current_exception(), Ref<Object>(live));
        }
    }
    return any;
}

template <class T>
Ref<GameObject> ExecuteEvents::ExecuteHierarchy(const Ref<GameObject>& root, BaseEventData& eventData,
                                                EventFunction<T> functor) {
    Ref<GameObject> handler = GetEventHandler<T>(root);
    if (handler) Execute<T>(handler, eventData, functor);
    return handler;
}

template <class T>
Ref<GameObject> ExecuteEvents::GetEventHandler(const Ref<GameObject>& root) {
    const GameObject* object = root.Get();
    for (Transform* at = object ? object->transform().Get() : nullptr; at; at = at->parent().Get()) {
        Ref<GameObject> candidate = at->gameObject();
        if (CanHandleEvent<T>(candidate)) return candidate;
    }
    return {};
}

template <class T>
bool ExecuteEvents::CanHandleEvent(const Ref<GameObject>& target) {
    const GameObject* object = target.Get();
    if (!object) return false;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const Component* live = component.Get();
        if (live && ShouldSendTo(*live) && dynamic_cast<const T*>(live)) return true;
    }
    return false;
}

}  // namespace Engine::EventSystems
