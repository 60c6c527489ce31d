// Building the UA menu's template elements.
#include "devtools/uamenu/UaTemplateParts.h"

#include "engine/ui/LayoutElement.h"

namespace UaMenu::V2::Parts {

using Engine::Vector2;

// Provides the building blocks for the menu's templates. Stretch creates a child rectangle, and
// most of the other helpers take such a rectangle, add components to its object and hang further
// stretched children under it. They return the main component, leaving listeners and model wiring
// to the caller. Row differs in creating a root without a parent.
Engine::Ref<Engine::RectTransform> Stretch(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                           Vector2 anchorMin, Vector2 anchorMax, float inset) {
    auto rect = Engine::GameObject::Create(std::move(name))->AddComponent<Engine::RectTransform>();
    // Parented first, without keeping the world position, because the anchors and offsets that
    // follow are relative to the parent.
    rect->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // An inset of 4 in a 200 by 110 parent leaves 192 by 102. Where the two anchors coincide on an
    // axis, a zero inset gives zero size there, and callers then set a size delta.
    rect->SetOffsetMin(Vector2(inset, inset));
    rect->SetOffsetMax(Vector2(-inset, -inset));
    return rect;
}

Engine::Ref<Engine::UI::Image> Fill(const Engine::Ref<Engine::RectTransform>& rect, Engine::Color color) {
    auto image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
}

Engine::Ref<Engine::UI::Text> Caption(const Engine::Ref<Engine::RectTransform>& rect, const std::string& text, int size,
                                      Engine::TextAnchor anchor) {
    auto label = rect->gameObject()->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(anchor);
    label->SetColor(TextColor);
    // Captions lie over buttons and fields, so they must let pointer hits through to the control
    // beneath.
    label->SetRaycastTarget(false);
    return label;
}

Engine::Ref<Engine::GameObject> Row(const std::string& name, Engine::Ref<Engine::UI::Text>& label, float height) {
    auto root = Engine::GameObject::Create(name);
    auto rect = root->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Vector2(1000.0f, height));
    auto layout = root->AddComponent<Engine::UI::LayoutElement>();
    // Minimum and preferred height are equal, so a layout group that runs short of space does not
    // squeeze the row.
    layout->SetMinHeight(height);
    layout->SetPreferredHeight(height);
    Fill(Stretch(root, "Background", Vector2(0, 0), Vector2(1, 1), 4.0f), RowColor)->SetRaycastTarget(false);
    // On a 1000-unit row the label spans 20 to 360; the space to its right is left for the view's
    // control.
    label = Caption(Stretch(root, "Label", Vector2(0.02f, 0), Vector2(0.36f, 1)), "");
    return root;
}

Engine::Ref<Engine::UI::Button> MakeButton(const Engine::Ref<Engine::RectTransform>& rect, const std::string& caption,
                                           Engine::Ref<Engine::UI::Text>* text, Engine::Color color) {
    // The image shares the button's object and gives it an area to be hit; the label, a child, is
    // drawn over it.
    Fill(rect, color);
    auto button = rect->gameObject()->AddComponent<Engine::UI::Button>();
    auto label = Caption(Stretch(rect->gameObject(), "Text", Vector2(0, 0), Vector2(1, 1)), caption, 36,
                         Engine::TextAnchor::MiddleCenter);
    if (text) *text = label;
    return button;
}

Engine::Ref<Engine::UI::Slider> MakeSlider(const Engine::Ref<Engine::RectTransform>& rect, Engine::Color fill) {
    auto object = rect->gameObject();
    Fill(Stretch(object, "Background", Vector2(0, 0.35f), Vector2(1, 0.65f)), ControlColor);
    auto fillArea = Stretch(object, "Fill Area", Vector2(0, 0.35f), Vector2(1, 0.65f));
    // The fill starts with both horizontal anchors at 0, so it has no width until the slider,
    // which receives it below, drives it.
    auto fillRect = Stretch(fillArea->gameObject(), "Fill", Vector2(0, 0), Vector2(0, 1));
    Fill(fillRect, fill)->SetRaycastTarget(false);
    auto handleArea = Stretch(object, "Handle Slide Area", Vector2(0, 0), Vector2(1, 1));
    auto handle = Stretch(handleArea->gameObject(), "Handle", Vector2(0, 0), Vector2(0, 1));
    // The horizontal anchors coincide, so 36 is the handle's whole width, while its height follows
    // the slide area.
    handle->SetSizeDelta(Vector2(36.0f, 0.0f));
    Fill(handle, TextColor);
    auto slider = object->AddComponent<Engine::UI::Slider>();
    slider->SetFillRect(fillRect);
    slider->SetHandleRect(handle);
    return slider;
}

Engine::Ref<Engine::UI::InputField> MakeInput(const Engine::Ref<Engine::RectTransform>& rect,
                                              Engine::Ref<Engine::UI::Text>* placeholder) {
    Fill(rect, ControlColor);
    auto object = rect->gameObject();
    auto hint = Caption(Stretch(object, "Placeholder", Vector2(0, 0), Vector2(1, 1), 12.0f), "", 34);
    // Caption has already applied TextColor, so the dimmer hint colour must be set after it.
    hint->SetColor(Engine::Color(0.7f, 0.72f, 0.76f, 0.7f));
    // Uses the same inset as the hint, so typed text begins exactly where the hint did.
    auto text = Caption(Stretch(object, "Text", Vector2(0, 0), Vector2(1, 1), 12.0f), "", 34);
    auto field = object->AddComponent<Engine::UI::InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    if (placeholder) *placeholder = hint;
    return field;
}

Engine::Ref<Engine::UI::Dropdown> MakeDropdown(const Engine::Ref<Engine::RectTransform>& rect) {
    Fill(rect, ControlColor);
    auto object = rect->gameObject();
    auto caption = Caption(Stretch(object, "Label", Vector2(0, 0), Vector2(1, 1), 14.0f), "", 34);
    auto list = Stretch(object, "Template", Vector2(0, 0), Vector2(1, 0));
    // Anchored to the control's bottom edge with a top pivot, the list opens downwards; at 400
    // units it has room for five 80-unit items.
    list->SetPivot(Vector2(0.5f, 1.0f));
    list->SetSizeDelta(Vector2(0.0f, 400.0f));
    Fill(list, RowColor);
    auto content = Stretch(list->gameObject(), "Content", Vector2(0, 0), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1.0f));
    auto item = Stretch(content->gameObject(), "Item", Vector2(0, 1), Vector2(1, 1));
    item->SetPivot(Vector2(0.5f, 1.0f));
    item->SetSizeDelta(Vector2(0.0f, 80.0f));
    Fill(item, ControlColor);
    // As in uGUI, the dropdown copies this item for each option and recognises it by its Toggle.
    item->gameObject()->AddComponent<Engine::UI::Toggle>();
    auto itemText = Caption(Stretch(item->gameObject(), "Item Label", Vector2(0, 0), Vector2(1, 1), 14.0f), "", 34);
    // This list is only the pattern for the one that opens, so it stays hidden.
    list->gameObject()->SetActive(false);
    auto dropdown = object->AddComponent<Engine::UI::Dropdown>();
    dropdown->SetTemplate(list);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemText(itemText);
    return dropdown;
}

Engine::Ref<Engine::UI::Toggle> MakeToggle(const Engine::Ref<Engine::RectTransform>& rect, const std::string& caption) {
    auto object = rect->gameObject();
    auto box = Stretch(object, "Box", Vector2(0, 0.2f), Vector2(0, 0.8f));
    box->SetSizeDelta(Vector2(60.0f, 0.0f));
    // Centred at 34 with a width of 60, the box spans 4 to 64; the label starts at 80, leaving a
    // gap of 16.
    box->SetAnchoredPosition(Vector2(34.0f, 0.0f));
    Fill(box, ControlColor);
    auto check = Stretch(box->gameObject(), "Checkmark", Vector2(0, 0), Vector2(1, 1), 10.0f);
    auto mark = Fill(check, AccentColor);
    Caption(Stretch(object, "Label", Vector2(0, 0), Vector2(1, 1)), caption, 34)
        ->rectTransform()
        ->SetOffsetMin(Vector2(80.0f, 0.0f));
    auto toggle = object->AddComponent<Engine::UI::Toggle>();
    // Only the check mark is the toggle's graphic, so the box stays visible when the toggle is
    // off.
    toggle->SetGraphic(mark);
    return toggle;
}

}  // namespace UaMenu::V2::Parts
