// A one-line text field. A press on it (or ActivateInputField) focuses it: onSelect, then each frame the text
// typed (Engine::Input::inputString: "\b" deletes the last character, "\n" ends the editing) is appended, as its
// content type allows, up to the character limit, with onValueChanged after each change. Losing focus (a press
// elsewhere, return, DeactivateInputField, disabling) raises onEndEdit, then onDeselect. The label shows the
// text; the placeholder shows while the text is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class InputField : public Selectable, public EventSystems::IPointerClickHandler {
public:
    // Standard takes any character; IntegerNumber digits with one leading minus; DecimalNumber also one point;
    // Alphanumeric letters and digits (ASCII).
    enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4 };
    using OnChangeEvent = Events::ListenerEvent<const std::string&>;
    using SubmitEvent = Events::ListenerEvent<const std::string&>;
    using SelectionEvent = Events::ListenerEvent<const std::string&>;

    InputField() = default;
    // A copy starts unfocused.
    InputField(const InputField& original);

    const std::string& text() const noexcept { return content; }
    // Keeps what the content type allows, cut to the character limit; onValueChanged when it changed.
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }
    ContentType contentType() const noexcept { return kind; }
    void SetContentType(ContentType value) noexcept { kind = value; }
    // Characters (code points) at most; 0 (the default) is no limit.
    int characterLimit() const noexcept { return limit; }
    void SetCharacterLimit(int value);
    Ref<Text> textComponent() const { return label; }
    void SetTextComponent(Ref<Text> value);
    Ref<Graphic> placeholder() const { return hint; }
    void SetPlaceholder(Ref<Graphic> value);

    bool isFocused() const noexcept { return focused; }
    // Focuses the field and makes it the event system's selection.
    void ActivateInputField();
    void DeactivateInputField();

    OnChangeEvent& onValueChanged() noexcept { return changed; }
    SubmitEvent& onEndEdit() noexcept { return ended; }
    SelectionEvent& onSelect() noexcept { return selectedEvent; }
    SelectionEvent& onDeselect() noexcept { return deselectedEvent; }

    void OnSelect(EventSystems::BaseEventData& eventData) override;
    void OnDeselect(EventSystems::BaseEventData& eventData) override;
    void OnPointerClick(EventSystems::PointerEventData& eventData) override;

protected:
    void OnControlEnable() override { ShowText(); }
    void OnControlDisable() override { DeactivateInputField(); }
    void LateUpdate() override;

private:
    void Set(std::string_view value, bool notify);
    // The part of typed that may follow what the field holds.
    std::string Allowed(std::string_view current, std::string_view typed) const;
    void Focus();
    void ShowText();

    std::string content;
    ContentType kind = ContentType::Standard;
    int limit = 0;
    Ref<Text> label;
    Ref<Graphic> hint;
    bool focused = false;
    OnChangeEvent changed;
    SubmitEvent ended;
    SelectionEvent selectedEvent;
    SelectionEvent deselectedEvent;
};

}  // namespace Engine::UI
