// The input kinds' own parsing and the outline applied to created widgets.
#include "devtools/devmenu/DevMenuWidgets.h"

#include <charconv>

#include "devtools/devmenu/DevMenuSettings.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace {

// The whole text as a number (no blanks, no trailing letters), as the runtime's invariant parse reads it.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T result{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars does not accept a leading plus, so it is skipped here: "+5" reads as 5.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, result);
    // "12a" is refused because reading stops before the letter, and 3000000000 because it does not
    // fit an int. Empty text and a lone plus give no number either.
    if (error != std::errc() || stop != end || begin == end) return std::nullopt;
    return result;
}

}  // namespace

// A null object is accepted: it clears the link, and the outline update then returns at once.
void Widget::SetInstantiatedWidget(Engine::Ref<Engine::GameObject> value) {
    instantiated = std::move(value);
    UpdateOutlineColor();
}

void Widget::UpdateOutlineColor() const {
    if (!instantiated) return;
    auto settings = DevMenuSettings::Instance();
    for (const auto& text : instantiated->GetComponentsInChildren<Engine::UI::Text>(true)) {
        if (auto outline = text->GetComponent<Engine::UI::Outline>()) {
            outline->SetEffectColor(settings->outlineColor);
            outline->SetEffectDistance(settings->outlineDistance);
        }
    }
}

InputWidget::InputWidget(std::string label, std::string defaultValue, std::function<void(const std::string&)> setValue)
    : Widget(std::move(label)), SetValue(std::move(setValue)), defaultValue(std::move(defaultValue)) {
    // The call is virtual and happens only when text arrives, after construction, so the override
    // of the derived kind runs. The captured pointer stays right because widgets cannot be copied.
    if (!SetValue) SetValue = [this](const std::string& text) { DefaultChangeValue(text); };
}

// The null text callback makes the base install its default, which leads to DefaultChangeValue
// below.
InputIntWidget::InputIntWidget(std::string label, std::string defaultValue, std::function<void(int)> setValue)
    : InputWidget(std::move(label), std::move(defaultValue), nullptr), IntSetValue(std::move(setValue)) {}

void InputIntWidget::DefaultChangeValue(const std::string& text) {
    auto parsed = ParseWhole<int>(text);
    // Refused text leaves the last good number in place and calls nothing: after "12", typing
    // "12x" keeps 12.
    if (!parsed) return;
    value = *parsed;
    if (IntSetValue) IntSetValue(value);
}

InputFloatWidget::InputFloatWidget(std::string label, std::string defaultValue, std::function<void(float)> setValue)
    : InputWidget(std::move(label), std::move(defaultValue), nullptr), FloatSetValue(std::move(setValue)) {}

// Works as for integers, but "0.5" and "1e3" are read as well. "0,5" is refused, since reading
// stops at the comma.
void InputFloatWidget::DefaultChangeValue(const std::string& text) {
    auto parsed = ParseWhole<float>(text);
    if (!parsed) return;
    value = *parsed;
    if (FloatSetValue) FloatSetValue(value);
}
