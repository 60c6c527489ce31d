// Laying out each widget view on its row.
#include "devtools/uamenu/UaWidgetTemplates.h"

#include <array>

#include "devtools/uamenu/ControlViews.h"
#include "devtools/uamenu/EditorViews.h"
#include "devtools/uamenu/UaTemplateParts.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace UaMenuTemplates {

namespace {

using namespace UaMenu::V2;
using namespace UaMenu::V2::Parts;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

// The control area: the row's right two thirds.
Ref<Engine::RectTransform> Control(const Ref<GameObject>& row, const char* name, float from = 0.38f, float to = 0.98f) {
    // The vertical anchors leave out the bottom and top 15% of the row. from and to are fractions
    // of its width; callers that place several controls on one row pass ranges that do not
    // overlap.
    return Stretch(row, name, Vector2(from, 0.15f), Vector2(to, 0.85f));
}

// Row hands its label back through the reference, and MakeButton hands back the button's text
// through the pointer. The view keeps both, and the button's text starts empty.
Ref<GameObject> ButtonWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("ButtonWidget", label);
    Ref<Engine::UI::Text> text;
    auto button = MakeButton(Control(row, "Button"), "", &text);
    auto view = row->AddComponent<ButtonView>();
    view->label = label;
    view->button = button;
    view->buttonText = text;
    return row;
}

// The two buttons split the whole width, with a gap from 0.49 to 0.51, and so cover the label's
// place. That is why the label's object is switched off instead of being handed to the view.
Ref<GameObject> DoubleButtonWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("DoubleButtonWidget", label);
    auto view = row->AddComponent<DoubleButtonView>();
    view->button = MakeButton(Control(row, "MainButton", 0.02f, 0.49f), "", &view->buttonText, AccentColor);
    view->secondaryButton = MakeButton(Control(row, "SecondaryButton", 0.51f, 0.98f), "", &view->secondaryButtonText);
    label->gameObject()->SetActive(false);
    return row;
}

Ref<GameObject> DropdownWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("DropdownWidget", label);
    auto view = row->AddComponent<DropdownView>();
    view->label = label;
    view->dropdown = MakeDropdown(Control(row, "Dropdown"));
    return row;
}

Ref<GameObject> RadioWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("RadioWidget", label, RowHeight * 1.6f);
    auto group = Control(row, "Toggles");
    auto layout = group->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(10.0f);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    auto toggleGroup = group->gameObject()->AddComponent<Engine::UI::ToggleGroup>();
    // One toggle serves as the pattern the view keeps in toggleTemplate. Both horizontal anchors
    // are 0, so its width comes from the size delta of 150, while its height follows the group. It
    // is switched off so that the pattern itself does not show as a choice.
    auto item = Stretch(group->gameObject(), "Toggle", Vector2(0, 0), Vector2(0, 1));
    item->SetSizeDelta(Vector2(150.0f, 0.0f));
    auto toggle = MakeToggle(item, "");
    item->gameObject()->SetActive(false);
    auto view = row->AddComponent<RadioView>();
    view->label = label;
    view->toggleTemplate = toggle;
    view->toggleGroup = toggleGroup;
    return row;
}

// The arrows and the value share the control area as 0.38 to 0.48, 0.49 to 0.87 and 0.88 to 0.98,
// leaving a gap of 1% of the width between neighbours.
Ref<GameObject> SwitchWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("SwitchWidget", label);
    auto view = row->AddComponent<SwitchView>();
    view->label = label;
    view->leftButton = MakeButton(Control(row, "Left", 0.38f, 0.48f), "<");
    view->value = Caption(Control(row, "Value", 0.49f, 0.87f), "", 36, Engine::TextAnchor::MiddleCenter);
    view->rightButton = MakeButton(Control(row, "Right", 0.88f, 0.98f), ">");
    return row;
}

Ref<GameObject> TumblerWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("TumblerWidget", label);
    auto view = row->AddComponent<TumblerView>();
    view->label = label;
    auto track = Control(row, "Button", 0.8f, 0.98f);
    view->button = MakeButton(track, "");
    // The indicators are children of the button's own track, On over its right half and Off over
    // its left. They lie over the button, so neither may be a raycast target, or it would take the
    // clicks meant for the button.
    auto on = Stretch(track->gameObject(), "On", Vector2(0.5f, 0.1f), Vector2(0.95f, 0.9f));
    Fill(on, AccentColor)->SetRaycastTarget(false);
    auto off = Stretch(track->gameObject(), "Off", Vector2(0.05f, 0.1f), Vector2(0.5f, 0.9f));
    Fill(off, Engine::Color(0.55f, 0.57f, 0.62f, 1.0f))->SetRaycastTarget(false);
    view->onIndicator = on->gameObject();
    view->offIndicator = off->gameObject();
    return row;
}

Ref<GameObject> SliderWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("SliderWidget", label);
    auto view = row->AddComponent<SliderView>();
    view->label = label;
    view->slider = MakeSlider(Control(row, "Slider", 0.38f, 0.84f));
    view->currentValue = Caption(Control(row, "Value", 0.86f, 0.98f), "", 34, Engine::TextAnchor::MiddleCenter);
    return row;
}

Ref<GameObject> InputWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("InputWidget", label);
    auto view = row->AddComponent<InputView>();
    view->label = label;
    // The placeholder text is written straight into the view's field, so the view has to be added
    // to the row before the input is made.
    view->inputField = MakeInput(Control(row, "InputField"), &view->placeholder);
    return row;
}

// The row is built at its expanded height of 360. The label and the preview take the strip above
// 0.75, and the editor with its four sliders lies below it.
Ref<GameObject> ColorWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("ColorWidget", label, 360.0f);
    auto view = row->AddComponent<ColorView>();
    view->label = label;
    view->label->rectTransform()->SetAnchorMin(Vector2(0.02f, 0.75f));
    auto editor = Stretch(row, "Editor", Vector2(0.02f, 0.05f), Vector2(0.98f, 0.75f));
    auto picker = editor->gameObject()->AddComponent<Engine::UI::ColorPicker>();
    auto preview = Stretch(row, "Preview", Vector2(0.38f, 0.78f), Vector2(0.98f, 0.97f));
    picker->SetPreview(Fill(preview, Engine::Color::white));
    // names and fills run in parallel and their order matters: sliders 0 to 2 go to the picker as
    // hue, saturation and value, and slider 3 becomes the view's alpha slider.
    const char* names[] = {"Hue", "Saturation", "Value", "Alpha"};
    const Engine::Color fills[] = {Engine::Color(0.9f, 0.3f, 0.3f, 1), Engine::Color(0.4f, 0.8f, 0.4f, 1),
                                   Engine::Color(0.8f, 0.8f, 0.8f, 1), Engine::Color(0.5f, 0.5f, 0.9f, 1)};
    Ref<Engine::UI::Slider> sliders[4];
    for (int i = 0; i < 4; ++i) {
        // Each slider gets a quarter of the editor, counted from the top: i = 0 spans 0.75 to 1,
        // and i = 3 spans 0 to 0.25.
        const float top = 1.0f - i * 0.25f;
        Caption(Stretch(editor->gameObject(), std::string(names[i]) + " Label", Vector2(0, top - 0.25f),
                        Vector2(0.3f, top)),
                names[i], 30);
        sliders[i] =
            MakeSlider(Stretch(editor->gameObject(), names[i], Vector2(0.32f, top - 0.25f), Vector2(1, top)), fills[i]);
    }
    picker->SetHueSlider(sliders[0]);
    picker->SetSaturationSlider(sliders[1]);
    picker->SetValueSlider(sliders[2]);
    view->colorPicker = picker;
    // Alpha goes to the view, not to the picker, which is given only the other three sliders.
    view->alphaSlider = sliders[3];
    view->colorEditorObject = editor->gameObject();
    view->initialHeight = RowHeight;
    // Has to match the height passed to Row above, since the anchors divide up a row of that
    // height.
    view->expandedHeight = 360.0f;
    return row;
}

// Adds the view and one input per component. View must have all three input fields even for two
// components, because the array takes the address of each; zInputField is then left as it was.
// components can be at most 3, the length of both arrays.
template <class View>
Ref<View> VectorFields(const Ref<GameObject>& row, int components) {
    auto view = row->AddComponent<View>();
    Ref<Engine::UI::InputField>* fields[] = {&view->xInputField, &view->yInputField, &view->zInputField};
    // The fields share 0.6 of the row's width, each ending 0.01 before the next begins. Three
    // components give a width of 0.2 and the ranges 0.38 to 0.57, 0.58 to 0.77 and 0.78 to 0.97;
    // two give 0.38 to 0.67 and 0.68 to 0.97.
    const float width = 0.6f / components;
    for (int i = 0; i < components; ++i) {
        const char* axis[] = {"X", "Y", "Z"};
        *fields[i] = MakeInput(Control(row, axis[i], 0.38f + i * width, 0.37f + (i + 1) * width));
    }
    return view;
}

Ref<GameObject> Vector2Widget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("Vector2Widget", label);
    VectorFields<Vector2View>(row, 2)->label = label;
    return row;
}

// Takes the row and label from the caller because it fills both a row of its own in Vector3Widget
// and each of the three parts in TransformWidget. The anchors are fractions, so the same layout
// fits either parent.
Ref<Vector3View> Vector3Row(const Ref<GameObject>& row, const Ref<Engine::UI::Text>& label) {
    auto view = VectorFields<Vector3View>(row, 3);
    view->label = label;
    return view;
}

Ref<GameObject> Vector3Widget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("Vector3Widget", label);
    Vector3Row(row, label);
    return row;
}

// The four row heights are shared out evenly: the label keeps the top quarter, and the editor's
// three quarters are cut into thirds, so position, rotation and scale each get one full RowHeight.
Ref<GameObject> TransformWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("TransformWidget", label, RowHeight * 4);
    auto view = row->AddComponent<TransformView>();
    view->label = label;
    label->rectTransform()->SetAnchorMin(Vector2(0.02f, 0.75f));
    auto editor = Stretch(row, "Editor", Vector2(0, 0), Vector2(1, 0.75f));
    Ref<Vector3View>* parts[] = {&view->positionView, &view->rotationView, &view->scaleView};
    for (int i = 0; i < 3; ++i) {
        // Parts are placed from the top down: i = 0 spans 2/3 to 1 of the editor, and i = 2 spans
        // 0 to 1/3.
        auto part = Stretch(editor->gameObject(), "Part", Vector2(0, 1 - (i + 1) / 3.0f), Vector2(1, 1 - i / 3.0f));
        auto partLabel = Caption(Stretch(part->gameObject(), "Label", Vector2(0.02f, 0), Vector2(0.36f, 1)), "", 32);
        *parts[i] = Vector3Row(part->gameObject(), partLabel);
    }
    view->editorObject = editor->gameObject();
    view->initialHeight = RowHeight;
    view->expandedHeight = RowHeight * 4;
    return row;
}

Ref<GameObject> SeparatorWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("SeparatorWidget", label, 70.0f);
    // No control shares this row, so the label may run on to 0.98 of its width.
    label->rectTransform()->SetAnchorMax(Vector2(0.98f, 1.0f));
    label->SetColor(AccentColor);
    row->AddComponent<SeparatorView>()->label = label;
    return row;
}

Ref<GameObject> WidgetGroup() {
    Ref<Engine::UI::Text> label;
    auto row = Row("WidgetGroup", label);
    auto view = row->AddComponent<WidgetGroupView>();
    view->label = label;
    auto header = MakeButton(Control(row, "Header", 0.8f, 0.98f), "±");
    // The handler looks groupObject up at click time, since it is assigned only further down, and
    // passes the view the opposite of its current active state. A click does nothing when either
    // reference is empty.
    header->onClick().AddListener([view] {
        if (view && view->groupObject) view->SetActive(!view->groupObject->activeSelf());
    });
    // Both vertical anchors are 0, so the content hangs on the row's bottom edge and gets no
    // height from the row.
    auto content = Stretch(row, "Content", Vector2(0, 0), Vector2(1, 0));
    content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>()->SetChildControlHeight(true);
    view->container = content->transform();
    view->groupObject = content->gameObject();
    return row;
}

// Three text lines take a third of the row each, about half a RowHeight, over its full width; the
// label would lie under them and is switched off.
Ref<GameObject> BuildInfoWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("BuildInfoWidget", label, RowHeight * 1.5f);
    auto view = row->AddComponent<BuildInfoView>();
    label->gameObject()->SetActive(false);
    view->versionText = Caption(Stretch(row, "Version", Vector2(0.02f, 0.66f), Vector2(0.98f, 1)), "", 32);
    view->buildText = Caption(Stretch(row, "Build", Vector2(0.02f, 0.33f), Vector2(0.98f, 0.66f)), "", 32);
    view->branchText = Caption(Stretch(row, "Branch", Vector2(0.02f, 0), Vector2(0.98f, 0.33f)), "", 32);
    return row;
}

// Each name equals the one its factory gives the root, and the A/B tool loads three of these
// templates by it, so renaming one means changing those places too. A new widget needs an entry
// and a larger array size: too many entries do not compile, while too few would leave an empty
// name with a null factory.
const std::array<std::pair<std::string_view, Factory>, 15> Widgets = {{
    {"ButtonWidget", &ButtonWidget},
    {"ColorWidget", &ColorWidget},
    {"DropdownWidget", &DropdownWidget},
    {"DoubleButtonWidget", &DoubleButtonWidget},
    {"InputWidget", &InputWidget},
    {"RadioWidget", &RadioWidget},
    {"SeparatorWidget", &SeparatorWidget},
    {"SliderWidget", &SliderWidget},
    {"SwitchWidget", &SwitchWidget},
    {"TransformWidget", &TransformWidget},
    {"TumblerWidget", &TumblerWidget},
    {"Vector2Widget", &Vector2Widget},
    {"Vector3Widget", &Vector3Widget},
    {"WidgetGroup", &WidgetGroup},
    {"BuildInfoWidget", &BuildInfoWidget},
}};

}  // namespace

// The table has static storage, so the pointer stays valid and the caller must not free it. count
// is only written, and bounds the entries that may be read.
const std::pair<std::string_view, Factory>* WidgetTemplates(size_t& count) {
    count = Widgets.size();
    return Widgets.data();
}

}  // namespace UaMenuTemplates
