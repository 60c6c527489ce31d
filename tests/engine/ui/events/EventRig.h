// The arrangement of the pointer tests: the 200 x 100 pixel canvas of SmallScreen, an event system, input that
// ends each frame, and builders for buttons and for components that record the events they handle.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/ui/CanvasRig.h"

namespace UiTests {

using namespace Engine::EventSystems;

// Writes "<name>:<event>" for every press event its object handles.
class PressRecorder : public Engine::UI::UIBehaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    explicit PressRecorder(std::vector<std::string>* log) : log(log) {}

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

protected:
    void Note(const std::string& event) { log->push_back(gameObject()->name() + ":" + event); }

private:
    std::vector<std::string>* log;
};

// Also the drags and the wheel.
class DragRecorder : public PressRecorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    using PressRecorder::PressRecorder;

    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnScroll(PointerEventData& data) override {
        Note("scroll " + std::to_string(static_cast<int>(data.scrollDelta.y)));
    }
};

struct EventRig : SmallScreen {
    EventRig() {
        Input::Reset();
        EngineHooks::AddEndOfFrameHook([] { Input::EndFrame(); });
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    ~EventRig() { Input::Reset(); }

    static void Frame() { FrameLoop::Step(UIPointer::kFrameSeconds); }

    // A button drawn as an image at (x, y) pixels, counting its clicks into clicks.
    Ref<Button> ButtonAt(const std::string& name, float x, float y, float width, float height, int* clicks,
                         Ref<RectTransform> parent = {}) {
        auto image = ImageAt(name, x, y, width, height, std::move(parent));
        auto button = image->gameObject()->AddComponent<Button>();
        button->onClick().AddListener([clicks] { ++*clicks; });
        return button;
    }

    void Record(const Ref<GameObject>& object) { object->AddComponent<PressRecorder>(&log); }
    void RecordDrags(const Ref<GameObject>& object) { object->AddComponent<DragRecorder>(&log); }

    Ref<EventSystem> eventSystem;
    std::vector<std::string> log;
};

}  // namespace UiTests
