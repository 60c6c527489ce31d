// The event systems alive, the current one, the selection and the per-frame processing.
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <string>

#include "engine/loop/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/CanvasRaycast.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerInput.h"

namespace Engine::EventSystems {

namespace {

// Never destroyed: event systems freed during process exit still unregister safely.
std::vector<EventSystem*>& Registry() {
    static auto* systems = new std::vector<EventSystem*>();
    return *systems;
}

}  // namespace

// The selection is read from the event system at the moment of the call, not stored with the
// event: a deselect handler still gets the old object, a select handler the new one.
Ref<GameObject> BaseEventData::selectedObject() const {
    const EventSystem* owner = system.Get();
    return owner ? owner->currentSelectedGameObject() : Ref<GameObject>();
}

EventSystem::EventSystem() : input(std::make_unique<Detail::PointerInput>()) { Registry().push_back(this); }

// Only the drag threshold is taken over. The selection and the duplicate flag start from their
// defaults, so the copy's own Awake decides whether it is a duplicate.
EventSystem::EventSystem(const EventSystem& original)
    : UI::UIBehaviour(original),
      input(std::make_unique<Detail::PointerInput>()),
      dragThreshold(original.dragThreshold) {
    Registry().push_back(this);
}

EventSystem::~EventSystem() {
    auto& list = Registry();
    // The others keep their order, which current() depends on.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Ref<EventSystem> EventSystem::current() {
    // The list is in order of construction, so the earliest one that is awake, enabled and not a
    // duplicate wins.
    for (EventSystem* system : Registry()) {
        if (Engine::Detail::IsAlive(*system) && !system->duplicate && system->didAwake() &&
            system->isActiveAndEnabled()) {
            return Ref<EventSystem>(system);
        }
    }
    return {};
}

void EventSystem::Awake() {
    const Ref<EventSystem> first = current();
    // Finding itself or nothing both mean that no other system is in charge.
    if (!first || first.Get() == this) return;
    // Nothing clears this flag again, so current() keeps passing over this system even if it is
    // enabled later.
    duplicate = true;
    Debug::LogWarning("There are 2 event systems in the scene; \"" + gameObject()->name() +
                          "\" is disabled. Please ensure there is always exactly one event system in the scene.",
                      Ref<Object>(this));
    SetEnabled(false);
}

void EventSystem::OnDisable() {
    // The pointer goes first, so end-drag and exit handlers run while the selection still stands.
    input->Release();
    SetSelectedGameObject({});
}

void EventSystem::Update() {
    // Only the current system delivers, otherwise two enabled ones would each send the same press.
    if (current().Get() != this) return;
    input->Process(*this);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& object) {
    BaseEventData eventData(Ref<EventSystem>(this));
    SetSelectedGameObject(object, eventData);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& object, BaseEventData& eventData) {
    // Tested before the equality check, so a handler that selects during a change gets the error
    // even when it names the object already selected.
    if (selecting) {
        Debug::LogError("Attempting to select " + (object ? object->name() : std::string("nothing")) +
                            " while already selecting an object.",
                        Ref<Object>(this));
        return;
    }
    if (object == selected) return;
    selecting = true;
    const Ref<GameObject> previous = selected;
    // The old object is still the selected one while its handlers run. Execute does nothing for an
    // empty reference and logs what handlers throw, so the selecting flag is reset below in either
    // case.
    ExecuteEvents::Execute(previous, eventData, ExecuteEvents::deselectHandler);
    selected = object;
    ExecuteEvents::Execute(selected, eventData, ExecuteEvents::selectHandler);
    selecting = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    const Detail::PointerInput::Sample& sample = input->FrameSample();
    return sample.present && sample.hit.isValid();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // The sample holds one pointer: while a finger is down, asking for the mouse (-1) gives false.
    const Detail::PointerInput::Sample& sample = input->FrameSample();
    return sample.present && sample.pointerId == pointerId && sample.hit.isValid();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas::ForceUpdateCanvases();
    Detail::CanvasRaycast::RaycastAll(eventData.position, results);
}

const PointerEventData* EventSystem::primaryPointer() const { return input->pointer(); }

}  // namespace Engine::EventSystems
