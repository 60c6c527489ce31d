// Laid out from the UA menu's toolkit parts, so both menus look alike.
#include "devtools/devmenu/DevMenuTemplates.h"

#include <string>

#include "devtools/devmenu/CameraToolLayout.h"
#include "devtools/devmenu/DevCanvas.h"
#include "devtools/devmenu/UICameraUtilsWidget.h"
#include "devtools/devmenu/UIColorSchemesWidget.h"
#include "devtools/devmenu/UIWidgets.h"
#include "devtools/uamenu/UaTemplateParts.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/events/EventSystem.h"

namespace DevMenuTemplates {

namespace {

using namespace UaMenu::V2::Parts;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

// PathOf puts this in front of both registered and loaded names, so the two sides agree. The
// canvas is registered under DevCanvas::TemplatePath instead.
constexpr const char* Folder = "Templates/DevMenu/";
constexpr int MenuSortingOrder = 990;  // above the game's screens, below the UA menu

std::string PathOf(const char* name) { return std::string(Folder) + name; }
// The name has to be spelled as in the Widgets table, because the lookup goes by the same string
// that Register used.
Ref<GameObject> Load(const char* name) { return Engine::Resources::Load<GameObject>(PathOf(name)); }

// The four numbers are fractions of the row. The defaults run from 38% to 98% of the width and
// from 15% to 85% of the height, to the right of the label: on a row 1000 units wide, that is from
// 380 to 980.
Ref<Engine::RectTransform> Control(const Ref<GameObject>& row, const char* name, float from = 0.38f, float to = 0.98f,
                                   float bottom = 0.15f, float top = 0.85f) {
    return Stretch(row, name, Vector2(from, bottom), Vector2(to, top));
}

// The label of the older menu carries an outline, which the settings colour.
Ref<Engine::UI::Text> Outlined(Ref<Engine::UI::Text> text) {
    // Widget::UpdateOutlineColor looks for this component and passes over texts without it, so
    // captions that do not go through here keep their own look. The same text is returned, which
    // lets callers wrap the label while assigning it.
    text->gameObject()->AddComponent<Engine::UI::Outline>();
    return text;
}

// For rows that stack several lists and so need a vertical band for each one. The plain dropdown
// row calls MakeDropdown itself with the default band.
Ref<Engine::UI::Dropdown> Dropdown(const Ref<GameObject>& row, const char* name, float bottom, float top) {
    return MakeDropdown(Control(row, name, 0.38f, 0.98f, bottom, top));
}

// Row hands back the label through its second argument. The button's own caption starts empty, and
// its address goes to MakeButton so that the widget keeps hold of that text.
Ref<GameObject> Button() {
    Ref<Engine::UI::Text> label;
    auto row = Row("ButtonWidget", label);
    auto widget = row->AddComponent<UIButtonWidget>();
    widget->label = Outlined(label);
    widget->button = MakeButton(Control(row, "Button"), "", &widget->buttonText);
    return row;
}

// The two arrows and the value share the control area side by side: 0.38 to 0.48, 0.5 to 0.86 and
// 0.88 to 0.98, with a gap of 2% of the width between neighbours.
Ref<GameObject> Switch() {
    Ref<Engine::UI::Text> label;
    auto row = Row("SwitchWidget", label);
    auto widget = row->AddComponent<UISwitchWidget>();
    widget->label = Outlined(label);
    widget->leftButton = MakeButton(Control(row, "Left", 0.38f, 0.48f), "<");
    widget->value = Caption(Control(row, "Value", 0.5f, 0.86f), "", 36, Engine::TextAnchor::MiddleCenter);
    widget->rightButton = MakeButton(Control(row, "Right", 0.88f, 0.98f), ">");
    return row;
}

// A slider row: label, minimum, the slider, maximum and the value.
Ref<UISliderWidget> SliderOn(const Ref<GameObject>& row, Ref<Engine::UI::Text> label, float bottom = 0.15f,
                             float top = 0.85f) {
    // The row and label come from the caller because two layouts use this: Slider gives a whole
    // row with an outlined label, Color gives the alpha strip inside its row with a plain one.
    auto widget = row->AddComponent<UISliderWidget>();
    widget->label = label;
    // The four parts follow each other with gaps of 1% of the width: 0.46 to 0.47, 0.78 to 0.79
    // and 0.87 to 0.88. Widening one means moving its neighbours.
    widget->minText = Caption(Control(row, "Min", 0.38f, 0.46f, bottom, top), "", 28, Engine::TextAnchor::MiddleCenter);
    widget->slider = MakeSlider(Control(row, "Slider", 0.47f, 0.78f, bottom, top));
    widget->maxText = Caption(Control(row, "Max", 0.79f, 0.87f, bottom, top), "", 28, Engine::TextAnchor::MiddleCenter);
    widget->valueText =
        Caption(Control(row, "Value", 0.88f, 0.98f, bottom, top), "", 30, Engine::TextAnchor::MiddleCenter);
    return widget;
}

Ref<GameObject> Slider() {
    Ref<Engine::UI::Text> label;
    auto row = Row("SliderWidget", label);
    SliderOn(row, Outlined(label));
    return row;
}

// The row is split into bands from the bottom up: alpha slider 0 to 0.25, picker sliders 0.27 to
// 0.8, and label and preview above them. UIColorWidget sits on the row's root, where ColorSchemes
// looks for it on its copy.
Ref<GameObject> Color() {
    Ref<Engine::UI::Text> label;
    auto row = Row("ColorWidget", label, 420.0f);
    // Lifts the label's lower edge so that it stays in the top band and does not run across the
    // picker.
    label->rectTransform()->SetAnchorMin(Vector2(0.02f, 0.8f));
    auto widget = row->AddComponent<UIColorWidget>();
    widget->label = Outlined(label);
    auto editor = Stretch(row, "Picker", Vector2(0.02f, 0.27f), Vector2(0.98f, 0.8f));
    auto picker = editor->gameObject()->AddComponent<Engine::UI::ColorPicker>();
    picker->SetPreview(
        Fill(Stretch(row, "Preview", Vector2(0.38f, 0.82f), Vector2(0.98f, 0.97f)), Engine::Color::white));
    const char* names[] = {"Hue", "Saturation", "Value"};
    Ref<Engine::UI::Slider> sliders[3];
    for (int i = 0; i < 3; ++i) {
        // The three sliders fill the picker from the top down, each a third high: i = 0 spans 2/3
        // to 1, i = 1 spans 1/3 to 2/3 and i = 2 spans 0 to 1/3.
        const float top = 1.0f - static_cast<float>(i) / 3.0f;
        Caption(Stretch(editor->gameObject(), std::string(names[i]) + " Label", Vector2(0, top - 1.0f / 3.0f),
                        Vector2(0.3f, top)),
                names[i], 30);
        sliders[i] =
            MakeSlider(Stretch(editor->gameObject(), names[i], Vector2(0.32f, top - 1.0f / 3.0f), Vector2(1, top)));
    }
    // The sliders are assigned by index, so the order of names above has to stay hue, saturation,
    // value; otherwise a caption would stand beside the wrong slider.
    picker->SetHueSlider(sliders[0]);
    picker->SetSaturationSlider(sliders[1]);
    picker->SetValueSlider(sliders[2]);
    widget->colorPicker = picker;
    // The strip spans the full width of the row, so the fractions in SliderOn give the same
    // columns as in a separate slider row.
    auto alphaRow = Stretch(row, "Alpha", Vector2(0, 0), Vector2(1, 0.25f));
    auto alphaLabel = Caption(Stretch(alphaRow->gameObject(), "Label", Vector2(0.02f, 0), Vector2(0.36f, 1)), "", 30);
    widget->alphaSlider = SliderOn(alphaRow->gameObject(), alphaLabel);
    return row;
}

Ref<GameObject> Input() {
    Ref<Engine::UI::Text> label;
    auto row = Row("InputWidget", label);
    auto widget = row->AddComponent<UIInputWidget>();
    widget->label = Outlined(label);
    widget->inputField = MakeInput(Control(row, "InputField"));
    return row;
}

// The track is the button, and the two marks lie in its halves: off from 0.05 to 0.48 on the left,
// on from 0.52 to 0.95 on the right. Both are kept as objects, apart from the background image.
Ref<GameObject> Tumbler() {
    Ref<Engine::UI::Text> label;
    auto row = Row("TumblerWidget", label);
    auto widget = row->AddComponent<UITumblerWidget>();
    widget->label = Outlined(label);
    auto track = Control(row, "Button", 0.8f, 0.98f);
    widget->button = MakeButton(track, "");
    widget->background = track->gameObject()->GetComponent<Engine::UI::Image>();
    auto on = Stretch(track->gameObject(), "On", Vector2(0.52f, 0.1f), Vector2(0.95f, 0.9f));
    // With raycasts off, a pointer over the mark hits the track beneath it and not the mark.
    Fill(on, TextColor)->SetRaycastTarget(false);
    auto off = Stretch(track->gameObject(), "Off", Vector2(0.05f, 0.1f), Vector2(0.48f, 0.9f));
    Fill(off, TextColor)->SetRaycastTarget(false);
    widget->onIndicator = on->gameObject();
    widget->offIndicator = off->gameObject();
    return row;
}

// No control shares this row, so the label's right edge is moved out to 98% of the width.
Ref<GameObject> Separator() {
    Ref<Engine::UI::Text> label;
    auto row = Row("SeparatorWidget", label, 70.0f);
    label->rectTransform()->SetAnchorMax(Vector2(0.98f, 1.0f));
    row->AddComponent<UISeparatorWidget>()->label = Outlined(label);
    return row;
}

Ref<GameObject> DropdownWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("DropdownWidget", label);
    auto widget = row->AddComponent<UIDropdownWidget>();
    widget->label = Outlined(label);
    widget->dropdown = MakeDropdown(Control(row, "Dropdown"));
    return row;
}

// This is a single option and not a row, so it builds its own root. The width of 200 is given both
// as the rectangle's size and as the preferred width, so it holds whether or not a layout group
// controls the child's width.
Ref<GameObject> RadioToggle() {
    auto root = GameObject::Create("RadioToggle");
    auto rect = root->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Vector2(200.0f, 70.0f));
    root->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(200.0f);
    MakeToggle(Stretch(root, "Toggle", Vector2(0, 0), Vector2(1, 1)), "");
    return root;
}

// The row holds an empty group; the options are not built here, and the widget gets the group and
// a toggle to make them from.
Ref<GameObject> Radio() {
    Ref<Engine::UI::Text> label;
    auto row = Row("RadioButtonsWidget", label);
    auto widget = row->AddComponent<UIRadioButtonsWidget>();
    widget->label = Outlined(label);
    auto group = Control(row, "Group");
    auto layout = group->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(8.0f);
    layout->SetChildControlHeight(true);
    // Spare width stays free and is not shared out, so a group with two options does not stretch
    // them across the row.
    layout->SetChildForceExpandWidth(false);
    widget->toggleGroup = group->gameObject()->AddComponent<Engine::UI::ToggleGroup>();
    // The toggle sits below the template's root, hence the search through children, with inactive
    // ones included. If the template cannot be loaded, toggleTemplate stays unset.
    if (auto toggle = Load("RadioToggle"))
        widget->toggleTemplate = toggle->GetComponentInChildren<Engine::UI::Toggle>(true);
    return row;
}

// The title is written here because StaticCameraPresetWidget passes an empty label. The label is
// not wrapped in Outlined, so the settings' outline does not apply to it.
Ref<GameObject> CameraUtils() {
    Ref<Engine::UI::Text> label;
    auto row = Row("CameraUtilsWidget", label, 520.0f);
    label->SetText("Cameras");
    label->rectTransform()->SetAnchorMin(Vector2(0.02f, 0.8f));
    auto widget = row->AddComponent<UICameraUtilsWidget>();
    LayOutCameraTool(row, *widget, {"Find cameras", "Apply preset"});
    return row;
}

// The bands from the top down are schemes 0.91 to 0.99, presets 0.82 to 0.9, properties 0.73 to
// 0.81, gradient 0.665 to 0.715 and the colour editor below 0.64. They leave small gaps, so a new
// control needs the others moved.
Ref<GameObject> ColorSchemes() {
    Ref<Engine::UI::Text> label;
    auto row = Row("ColorSchemesWidget", label, 1000.0f);
    label->SetText("Color schemes");
    label->rectTransform()->SetAnchorMin(Vector2(0.02f, 0.91f));
    auto widget = row->AddComponent<UIColorSchemesWidget>();
    widget->schemesList = Dropdown(row, "Schemes", 0.91f, 0.99f);
    widget->presetsList = Dropdown(row, "Presets", 0.82f, 0.9f);
    widget->propertiesList = Dropdown(row, "Properties", 0.73f, 0.81f);
    widget->gradientImage =
        Control(row, "Gradient", 0.38f, 0.98f, 0.665f, 0.715f)->gameObject()->AddComponent<Engine::UI::RawImage>();
    // Takes the left column beside the properties list, which is free because the label's lower
    // edge was raised to 0.91.
    widget->revertButton = MakeButton(Control(row, "Revert", 0.02f, 0.36f, 0.73f, 0.81f), "Revert");
    if (auto color = Load("ColorWidget")) {
        // The row gets its own copy, so the anchor changes below do not touch the shared template
        // that the panel uses for plain colour widgets.
        auto copy = Engine::Instantiate(color, row->transform());
        auto rect = copy->GetComponent<Engine::RectTransform>();
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(1, 0.64f));
        // With stretched anchors the size delta is added to the anchored area. Zero makes the copy
        // fill exactly the full width and the lower 64% of the row, whatever size it had as a row
        // of its own.
        rect->SetSizeDelta(Vector2::zero);
        widget->colorWidget = copy->GetComponent<UIColorWidget>();
    }
    return row;
}

// A template of its own and not a part of the canvas: DevCanvas receives it in
// eventSystemTemplate.
Ref<GameObject> BuildEventSystem() {
    auto root = GameObject::Create("DevEventSystem");
    root->AddComponent<Engine::EventSystems::EventSystem>();
    return root;
}

// Pairs a short name with the function that builds it, so the table itself holds no objects.
struct Entry {
    const char* name;
    Ref<GameObject> (*build)();
};

// The radio toggle and the colour widget first: other templates copy them.
constexpr Entry Widgets[] = {{"RadioToggle", &RadioToggle},
                             {"ColorWidget", &Color},
                             {"ButtonWidget", &Button},
                             {"SwitchWidget", &Switch},
                             {"InputWidget", &Input},
                             {"TumblerWidget", &Tumbler},
                             {"SeparatorWidget", &Separator},
                             {"SliderWidget", &Slider},
                             {"CameraUtilsWidget", &CameraUtils},
                             {"ColorSchemesWidget", &ColorSchemes},
                             {"DropdownWidget", &DropdownWidget},
                             {"RadioButtonsWidget", &Radio},
                             {"EventSystem", &BuildEventSystem}};

}  // namespace

// Builds the background panel with its header and widget list first, then the open button, and
// last the DevCanvas component that links them. The templates in Widgets have to be registered
// before this runs, because the panel's fields are filled through Load.
Ref<GameObject> BuildDevCanvas() {
    auto root = GameObject::Create("DevCanvas");
    auto canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(MenuSortingOrder);
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The fixed sizes below are in units of this portrait resolution. On a screen of 540 by 960
    // the scale is 0.5, so the open button's 110 units cover 55 pixels.
    scaler->SetReferenceResolution(Vector2(1080.0f, 1920.0f));

    // The panel leaves the bottom tenth of the screen uncovered, 192 of the 1920 reference units.
    auto panelRect = Stretch(root, "DevMenu", Vector2(0, 0.1f), Vector2(1, 1));
    auto background = Fill(panelRect, PanelColor);
    auto panel = panelRect->gameObject()->AddComponent<DevMenu>();
    // SetOpacity fades this image alone; the header has a fill of its own.
    panel->menuOpacityImage = background;
    // Both anchors lie on the panel's top edge, so the height comes from the size delta alone. The
    // pivot at the top makes those 110 units extend downwards; with a centred pivot half of them
    // would stick out above the panel.
    auto header = Stretch(panelRect->gameObject(), "Header", Vector2(0, 1), Vector2(1, 1));
    header->SetPivot(Vector2(0.5f, 1.0f));
    header->SetSizeDelta(Vector2(0.0f, 110.0f));
    Fill(header, RowColor);
    Caption(Stretch(header->gameObject(), "Title", Vector2(0.03f, 0), Vector2(0.8f, 1)), "Dev menu", 40);
    panel->buttonClose = MakeButton(Stretch(header->gameObject(), "Close", Vector2(0.86f, 0.1f), Vector2(0.99f, 0.9f)),
                                    "X", nullptr, Engine::Color(0.75f, 0.3f, 0.3f, 1.0f));
    auto list = Stretch(panelRect->gameObject(), "Widgets", Vector2(0, 0), Vector2(1, 1));
    // Keeps the list clear of the header: 110 units for the header itself and 10 for a gap.
    list->SetOffsetMax(Vector2(0.0f, -120.0f));
    auto layout = list->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetPadding(Engine::UI::RectOffset{16, 16, 8, 8});
    layout->SetSpacing(8.0f);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    // The layout sets the rows' heights but does not hand out spare height, so a short list stays
    // packed at the top and is not spread over the panel.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    panel->widgetsParent = list->transform();
    // These names are plain strings that the compiler does not check. Renaming an entry in Widgets
    // means changing it here too, and in Radio and ColorSchemes, which load templates of their
    // own.
    panel->buttonWidgetTemplate = Load("ButtonWidget");
    panel->switchWidgetTemplate = Load("SwitchWidget");
    panel->colorWidgetTemplate = Load("ColorWidget");
    panel->inputWidgetTemplate = Load("InputWidget");
    panel->tumblerWidgetTemplate = Load("TumblerWidget");
    panel->separatorWidgetTemplate = Load("SeparatorWidget");
    panel->sliderWidgetTemplate = Load("SliderWidget");
    panel->cameraUtilsWidgetTemplate = Load("CameraUtilsWidget");
    panel->colorSchemesWidgetTemplate = Load("ColorSchemesWidget");
    panel->dropdownWidgetTemplate = Load("DropdownWidget");
    panel->radiobuttonsWidgetTemplate = Load("RadioButtonsWidget");

    // Anchors and pivot are all in the top right corner, so the position is the distance from it:
    // 20 units in from both edges, which puts the 110 unit square at 950 to 1060 across a width of
    // 1080.
    auto openRect = Stretch(root, "OpenButton", Vector2(1, 1), Vector2(1, 1));
    openRect->SetPivot(Vector2(1, 1));
    openRect->SetSizeDelta(Vector2(110.0f, 110.0f));
    openRect->SetAnchoredPosition(Vector2(-20.0f, -20.0f));
    // Comes before DraggableButton is added, because that component looks up the button and image
    // on its own object in Awake.
    MakeButton(openRect, "DEV", nullptr, AccentColor);
    auto open = openRect->gameObject()->AddComponent<DraggableButton>();

    // Added once the button and the panel exist, since it holds references to both.
    auto devCanvas = root->AddComponent<DevCanvas>();
    devCanvas->buttonDevMenu = open;
    devCanvas->devMenu = panel;
    devCanvas->eventSystemTemplate = Load("EventSystem");
    panelRect->gameObject()->SetActive(false);  // the open button shows first
    return root;
}

// Follows the table's order and registers the canvas last, since building it loads the widget
// templates.
void Register() {
    for (const auto& entry : Widgets) Engine::Resources::RegisterTemplate(PathOf(entry.name), entry.build);
    Engine::Resources::RegisterTemplate(DevCanvas::TemplatePath, &BuildDevCanvas);
}

}  // namespace DevMenuTemplates
