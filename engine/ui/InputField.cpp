// Focus, typing from the frame's input text, and the characters each content type takes.
#include "engine/ui/InputField.h"

#include "core/text/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine::UI {

namespace {

// Holds the text of a one-line field, filters what goes into it and reports changes and focus to
// listeners. New text from Set or from typing in LateUpdate goes through Allowed, which asks
// Accepts about each character, and is then stored, shown and announced. Focus and
// DeactivateInputField change the focused flag before they call listeners or the event system, so
// a nested call returns at once. Listeners receive a copy of the text, because they may change the
// field while being called.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += Core::DecodeUtf8(text, at).length) ++count;
    return count;
}

// The byte where the last code point of text begins (text is not empty).
size_t LastCodePoint(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so stepping back over them finds the lead
    // byte. For the bytes 61 C3 A9 the search starts at 2 and stops at 1.
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// The text before the character decides what is allowed: a minus must come first, and a second
// point is refused.
bool Accepts(InputField::ContentType kind, std::string_view before, char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;  // one line: no control characters
    switch (kind) {
        case InputField::ContentType::Standard:
            return true;
        case InputField::ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && before.empty());
        case InputField::ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && before.empty()) ||
                   (c == U'.' && before.find('.') == std::string_view::npos);
        case InputField::ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
    }
    return false;
}

}  // namespace

// The events and the focus flag keep their defaults, so listeners added to the original are not
// called by the copy.
InputField::InputField(const InputField& original)
    : Selectable(original),
      content(original.content),
      kind(original.kind),
      limit(original.limit),
      label(original.label),
      hint(original.hint) {}

std::string InputField::Allowed(std::string_view current, std::string_view typed) const {
    std::string kept;
    std::string soFar(current);
    // Refused characters do not use up the limit. For an integer field holding "1" with a limit of
    // 3, typing "2a-3" keeps "23".
    size_t count = CodePoints(current);
    for (size_t at = 0; at < typed.size();) {
        const Core::Utf8Char decoded = Core::DecodeUtf8(typed, at);
        const std::string_view bytes = typed.substr(at, decoded.length);
        // Moves on before the tests below, or a refused character would be decoded again forever.
        at += decoded.length;
        if (limit > 0 && count >= static_cast<size_t>(limit)) break;
        if (!Accepts(kind, soFar, decoded.code)) continue;
        kept += bytes;
        soFar += bytes;
        ++count;
    }
    return kept;
}

void InputField::Set(std::string_view value, bool notify) {
    // Filtered against an empty text, since value replaces everything. The comparison comes after
    // filtering, so "12a" set on an integer field holding "12" changes nothing.
    std::string next = Allowed({}, value);
    if (next == content) return;
    content = std::move(next);
    ShowText();
    if (!notify) return;
    const std::string now = content;  // a listener may set the text again
    changed.Invoke(now);
}

void InputField::SetCharacterLimit(int value) {
    limit = value < 0 ? 0 : value;
    // Cuts the present text to the new limit and notifies if it got shorter. Passing content to
    // its own setter works because Allowed builds a new string before content is overwritten.
    Set(content, true);
}

void InputField::SetTextComponent(Ref<Text> value) {
    label = std::move(value);
    ShowText();
}

void InputField::SetPlaceholder(Ref<Graphic> value) {
    hint = std::move(value);
    ShowText();
}

void InputField::ShowText() {
    if (Text* shown = label.Get()) shown->SetText(content);
    if (Graphic* shown = hint.Get()) shown->SetEnabled(content.empty());
}

void InputField::Focus() {
    if (focused) return;
    focused = true;
    ShowText();
    const std::string now = content;
    selectedEvent.Invoke(now);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    // If this leads to OnSelect, the field is focused there and the call below does nothing.
    Select();
    Focus();  // also without an event system
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    focused = false;
    const std::string now = content;
    ended.Invoke(now);
    deselectedEvent.Invoke(now);
    // Clears the selection just when this field holds it and no selection change is under way.
    // Should that call OnDeselect, the cleared flag ends the nested call.
    if (auto system = EventSystems::EventSystem::current();
        system && !system->alreadySelecting() && system->currentSelectedGameObject() == gameObject()) {
        system->SetSelectedGameObject({});
    }
}

void InputField::OnSelect(EventSystems::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (IsInteractable()) Focus();
}

void InputField::OnDeselect(EventSystems::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::OnPointerClick(EventSystems::PointerEventData& eventData) {
    if (eventData.button != EventSystems::PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::LateUpdate() {
    if (!focused || !IsInteractable()) return;
    const std::string typed = Input::inputString();
    // Focus is tested for each character because a listener may end the editing, which drops the
    // rest of the input.
    for (size_t at = 0; at < typed.size() && focused;) {
        const Core::Utf8Char decoded = Core::DecodeUtf8(typed, at);
        const std::string_view bytes = std::string_view(typed).substr(at, decoded.length);
        at += decoded.length;
        if (decoded.code == U'\n' || decoded.code == U'\r') {
            DeactivateInputField();
            return;
        }
        // Read again for each character, so text set by a listener is what the next one is added
        // to.
        std::string next = content;
        // Handled before Allowed, which would refuse it as a control character. On an empty field
        // it raises no event.
        if (decoded.code == U'\b') {
            if (next.empty()) continue;
            next.erase(LastCodePoint(next));
        } else {
            const std::string kept = Allowed(next, bytes);
            if (kept.empty()) continue;
            next += kept;
        }
        // One change per character, as typing makes them: a listener may refuse each one.
        content = std::move(next);
        ShowText();
        const std::string now = content;
        changed.Invoke(now);
    }
}

}  // namespace Engine::UI
