// The colour, vector, transform, separator, group and build-information views.
#include "devtools/uamenu/EditorViews.h"

#include <cmath>

#include "core/text/NumberParse.h"
#include "core/text/ToText.h"
#include "engine/ui/LayoutElement.h"

namespace UaMenu::V2 {

namespace {

// Connects the editor widgets' controls to their models. Each Init casts the model to the kind it
// expects and returns before binding when the kind differs; otherwise it binds and shows the
// current values, and the colour and vector views then start listening to their controls. User
// edits go from control to view to the model's SetValue, while values shown by the view are
// written without notification, so showing a value does not count as an edit. Listeners hold a Ref
// to the view and test it on each call.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<WidgetModel>& model) {
    return std::dynamic_pointer_cast<T>(model);
}

void ShowNumber(const Engine::Ref<Engine::UI::InputField>& field, float value) {
    if (field) field->SetTextWithoutNotify(Core::ToText(value));
}

bool ReadNumber(const Engine::Ref<Engine::UI::InputField>& field, float& value) {
    return field && Core::TryParseFloat(field->text(), value);
}

}  // namespace

void SetMinHeight(const Engine::Component& view, float height) {
    if (auto layout = view.GetComponent<Engine::UI::LayoutElement>()) {
        layout->SetMinHeight(height);
        layout->SetPreferredHeight(height);  // the row's own height follows, so a closed editor leaves no gap
    }
}

void ColorView::Init(const std::shared_ptr<WidgetModel>& widgetModel) {
    model = As<ColorModel>(widgetModel);
    if (!model) return;
    Bind(widgetModel);
    ShowLabel(model->Label());
    ShowColor(model->Value());
    SetEditorState(!model->IsCollapsed());
    Engine::Ref<ColorView> self(this);
    // The slider's listener writes to the picker alone; the model is set in the picker's listener
    // below. An alpha the picker already has is dropped, which ends the exchange between the two
    // controls.
    if (alphaSlider) {
        alphaSlider->onValueChanged().AddListener([self](float alpha) {
            auto* view = self.Get();
            if (view && view->colorPicker && alpha != view->colorPicker->A()) view->colorPicker->SetA(alpha);
        });
    }
    if (colorPicker) {
        colorPicker->onValueChanged().AddListener([self](Engine::Color color) {
            if (auto* view = self.Get(); view && view->model) view->model->SetValue(color);
        });
    }
}

void ColorView::ShowColor(Engine::Color color) {
    if (colorPicker) colorPicker->SetCurrentColorWithoutNotify(color);
    if (alphaSlider) alphaSlider->SetValueWithoutNotify(color.a);
}

// With the default sizes the row is 300 high when open and 80 when closed.
void ColorView::SetEditorState(bool open) {
    if (colorEditorObject) colorEditorObject->SetActive(open);
    SetMinHeight(*this, open ? expandedHeight : initialHeight);
}

void ColorView::RevertColor() {
    if (model) model->SetValue(model->DefaultColor());
}

// Turns horizontal movement into whole steps and keeps the remainder in currentDrag for the next
// event. With the defaults (multiplier 0.5, step 1), a delta of 5 accumulates 2.5, moves the
// component by 2 and leaves 0.5; a further delta of 1 completes another step. The early return on
// dragStep also keeps zero out of the division and fmod.
void VectorView::Drag(Engine::EventSystems::BaseEventData& eventData, int component) {
    auto* pointer = dynamic_cast<Engine::EventSystems::PointerEventData*>(&eventData);
    if (!pointer || component >= Components() || dragStep <= 0.0f) return;
    float& accumulated = currentDrag[component];
    accumulated += pointer->delta.x * dragMultiplier;
    // Rounds down the absolute value so that both directions behave alike: -2.5 gives 2 steps,
    // where flooring the signed value would give 3. fmod keeps the sign, leaving -0.5.
    const float steps = std::floor(std::fabs(accumulated) / dragStep);
    if (steps <= 0.0f) return;
    const float sign = accumulated < 0.0f ? -1.0f : 1.0f;
    accumulated = std::fmod(accumulated, dragStep);
    MoveComponent(component, sign * dragStep * steps);
}

void VectorView::ListenToFields() {
    for (auto* field : {&xInputField, &yInputField, &zInputField}) {
        // A view with two components can leave the z field unset.
        if (!*field) continue;
        (*field)->onEndEdit().AddListener([self = Engine::Ref<VectorView>(this)](const std::string&) {
            if (auto* view = self.Get()) view->OnFieldsEdited();
        });
    }
}

template <class V>
void VectorFieldsView<V>::Init(const std::shared_ptr<WidgetModel>& model) {
    widget = As<VectorModel<V>>(model);
    if (!widget) return;
    Bind(model);
    ShowLabel(widget->Label());
    SetFieldsValues(widget->Value());
    ListenToFields();
}

template <class V>
void VectorFieldsView<V>::SetFieldsValues(V vector) {
    // Components() is sizeof(V) / sizeof(float), so V must hold nothing but floats: 8 / 4 gives 2
    // for two of them.
    for (int i = 0; i < Components(); ++i) ShowNumber(Field(i), vector[i]);
}

template <class V>
void VectorFieldsView<V>::DropToDefault() {
    if (widget) widget->SetValue(widget->DefaultValue());
}

template <class V>
void VectorFieldsView<V>::MoveComponent(int index, float by) {
    if (!widget) return;
    // Starts from the model's value, not the field texts, so text still being typed does not enter
    // the result.
    V value = widget->Value();
    value[index] += by;
    widget->SetValue(value);
}

// Reads all fields again whichever one was edited. One missing or unreadable field drops the whole
// edit and leaves the model unchanged.
template <class V>
void VectorFieldsView<V>::OnFieldsEdited() {
    V value;
    for (int i = 0; i < Components(); ++i) {
        if (!widget || !ReadNumber(Field(i), value[i])) return;
    }
    // Leaving a field without a real change should not set the model, and converting to text and
    // back can shift a float slightly, hence a distance test instead of equality.
    if ((value - widget->Value()).sqrMagnitude() >= SameValueSquaredDistance) widget->SetValue(value);
}

// The member bodies are in this source file, so another vector type needs its own instantiation
// here or it will not link.
template class VectorFieldsView<Engine::Vector2>;
template class VectorFieldsView<Engine::Vector3>;

// Splits the transform into three vector models owned by this view. They do not pass through
// DevContent, so they are not in its widget list and get no saved entry of their own.
void TransformView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto transform = As<TransformModel>(model);
    if (!transform) return;
    Bind(model);
    // Weak, so the callbacks stored in the part models do not keep the transform model alive.
    std::weak_ptr<TransformModel> weak = transform;
    auto make = [](const char* label, Engine::Vector3 value, const Engine::Ref<Vector3View>& view) {
        auto part = std::make_shared<Vector3Model>();
        part->SetLabel(label);
        part->SetValue(value);
        part->SetDefaultValue(Engine::Vector3(1, 1, 1));
        if (view) {
            part->widgetInstance = view;
            view->Init(part);
        }
        return part;
    };
    positionModel = make("Локальная позиция", transform->LocalPosition(), positionView);
    rotationModel = make("Локальный поворот", transform->LocalRotation(), rotationView);
    scaleModel = make("Локальный масштаб", transform->LocalScale(), scaleView);
    // Attached after make has set the starting values, so filling the editors does not write back
    // to the transform.
    positionModel->onChange = [weak](Engine::Vector3 value) {
        if (auto m = weak.lock()) m->SetLocalPosition(value);
    };
    rotationModel->onChange = [weak](Engine::Vector3 value) {
        if (auto m = weak.lock()) m->SetLocalRotation(value);
    };
    scaleModel->onChange = [weak](Engine::Vector3 value) {
        if (auto m = weak.lock()) m->SetLocalScale(value);
    };
}

// Goes through the part model, whose onChange leads to the transform model; before Init there is
// no part model and the call does nothing.
void TransformView::SetPosition(Engine::Vector3 value) {
    if (positionModel) positionModel->SetValue(value);
}
void TransformView::SetRotation(Engine::Vector3 value) {
    if (rotationModel) rotationModel->SetValue(value);
}
void TransformView::SetScale(Engine::Vector3 value) {
    if (scaleModel) scaleModel->SetValue(value);
}

// Init does not call this, so the template's own state stands until someone does.
void TransformView::SetEditorState(bool open) {
    if (editorObject) editorObject->SetActive(open);
    SetMinHeight(*this, open ? expandedHeight : initialHeight);
}

void SeparatorView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto separator = As<SeparatorModel>(model);
    if (!separator) return;
    Bind(model);
    ShowLabel(separator->Label());
}

void WidgetGroupView::Init(const std::shared_ptr<WidgetModel>& model) {
    groupModel = As<WidgetGroupModel>(model);
    if (!groupModel) return;
    Bind(model);
    ShowLabel(groupModel->Label());
    // Calls ShowContent directly rather than SetActive, so binding the view does not run the
    // group's onChange.
    ShowContent(!groupModel->IsCollapsed());
}

// Changes just the model, which calls back into ShowContent: SetActive(true) becomes
// SetIsCollapsed(false), then ShowContent(true).
void WidgetGroupView::SetActive(bool state) {
    if (groupModel) groupModel->SetIsCollapsed(!state);
}

void WidgetGroupView::ShowContent(bool shown) {
    if (groupObject) groupObject->SetActive(shown);
}

// The texts are written once, as the model's strings are fixed when it is constructed.
void BuildInfoView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto info = As<BuildInfoModel>(model);
    if (!info) return;
    Bind(model);
    if (versionText) versionText->SetText("Version = " + info->Version());
    if (buildText) buildText->SetText("Build = " + info->Build());
    if (branchText) branchText->SetText("Branch = " + info->Branch());
}

}  // namespace UaMenu::V2
