// The views of the colour, vector, transform, separator, group and build-information kinds.
#pragma once

#include <memory>

#include "devtools/uamenu/GroupModels.h"
#include "devtools/uamenu/VectorModels.h"
#include "devtools/uamenu/WidgetView.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"

namespace UaMenu::V2 {

class ColorView : public WidgetView {
public:
    Engine::Ref<Engine::UI::ColorPicker> colorPicker;
    Engine::Ref<Engine::UI::Slider> alphaSlider;
    Engine::Ref<Engine::GameObject> colorEditorObject;
    float initialHeight = 80.0f;
    float expandedHeight = 300.0f;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowColor(Engine::Color color);
    // Shows or hides the editor; the layout's minimum height follows.
    void SetEditorState(bool open);
    void RevertColor();

private:
    std::shared_ptr<ColorModel> model;
};

// Fields per component; a horizontal drag on a field moves its component in steps of dragStep.
class VectorView : public WidgetView {
public:
    float dragMultiplier = 0.5f;
    float dragStep = 1.0f;
    Engine::Ref<Engine::UI::InputField> xInputField;
    Engine::Ref<Engine::UI::InputField> yInputField;
    Engine::Ref<Engine::UI::InputField> zInputField;  // Vector3View only
    // Each takes the pointer event of a drag on its field; other events are ignored.
    void OnXDrag(Engine::EventSystems::BaseEventData& eventData) { Drag(eventData, 0); }
    void OnYDrag(Engine::EventSystems::BaseEventData& eventData) { Drag(eventData, 1); }
    float Accumulated(int component) const { return currentDrag[component]; }

protected:
    virtual int Components() const = 0;
    virtual void MoveComponent(int index, float by) = 0;
    void Drag(Engine::EventSystems::BaseEventData& eventData, int component);
    void ListenToFields();
    Engine::Ref<Engine::UI::InputField>& Field(int component) {
        return component == 0 ? xInputField : component == 1 ? yInputField : zInputField;
    }
    virtual void OnFieldsEdited() = 0;
    float currentDrag[3] = {0.0f, 0.0f, 0.0f};
};

// The views of Vector2Model and Vector3Model.
template <class V>
class VectorFieldsView : public VectorView {
public:
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void SetFieldsValues(V vector);
    void DropToDefault();
    const std::shared_ptr<VectorModel<V>>& Model() const { return widget; }

protected:
    int Components() const override { return static_cast<int>(sizeof(V) / sizeof(float)); }
    void MoveComponent(int index, float by) override;
    void OnFieldsEdited() override;

private:
    std::shared_ptr<VectorModel<V>> widget;
};

class Vector2View : public VectorFieldsView<Engine::Vector2> {};

class Vector3View : public VectorFieldsView<Engine::Vector3> {
public:
    void OnZDrag(Engine::EventSystems::BaseEventData& eventData) { Drag(eventData, 2); }
};

class TransformView : public WidgetView {
public:
    Engine::Ref<Vector3View> positionView;
    Engine::Ref<Vector3View> rotationView;
    Engine::Ref<Vector3View> scaleView;
    Engine::Ref<Engine::GameObject> editorObject;
    float initialHeight = 80.0f;
    float expandedHeight = 420.0f;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void SetPosition(Engine::Vector3 value);
    void SetRotation(Engine::Vector3 value);
    void SetScale(Engine::Vector3 value);
    void SetEditorState(bool open);

private:
    std::shared_ptr<Vector3Model> positionModel;
    std::shared_ptr<Vector3Model> rotationModel;
    std::shared_ptr<Vector3Model> scaleModel;
};

class SeparatorView : public WidgetView {
public:
    void Init(const std::shared_ptr<WidgetModel>& model) override;
};

class WidgetGroupView : public WidgetView {
public:
    Engine::Ref<Engine::Transform> container;  // receives the group's widgets
    Engine::Ref<Engine::GameObject> groupObject;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    // The model's IsCollapsed = not state (the group's header calls it).
    void SetActive(bool state);
    void ShowContent(bool shown);

private:
    std::shared_ptr<WidgetGroupModel> groupModel;
};

class BuildInfoView : public WidgetView {
public:
    Engine::Ref<Engine::UI::Text> versionText;
    Engine::Ref<Engine::UI::Text> buildText;
    Engine::Ref<Engine::UI::Text> branchText;
    void Init(const std::shared_ptr<WidgetModel>& model) override;
};

// Sets the minimum height of the view's layout element.
void SetMinHeight(const Engine::Component& view, float height);

}  // namespace UaMenu::V2
