// Priority rules for reading layout sizes.
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

namespace {

// Reduces the layout elements of one object to a single number per question: minimum, preferred or
// flexible size on one axis. LayoutProperty does the choosing, and the span functions only hand it
// the getter for the axis. The Get functions first gather the elements from a live object and then
// take the same route, so both entries follow one set of rules.
template <class Getter>
float LayoutProperty(std::span<ILayoutElement* const> elements, Getter&& get, float fallback) {
    float value = fallback;
    // Starts next to the lowest int, so the first usable candidate at an ordinary priority, 0 or
    // -1 for instance, replaces the fallback.
    int priority = -2147483647;
    for (ILayoutElement* element : elements) {
        const float candidate = get(*element);
        // A negative size drops out before its priority counts. Given priority 2 with -1, then
        // priority 1 with 30 and with 50, the first is skipped, 30 is taken and 50 replaces it as
        // the larger equal.
        if (candidate < 0.0f) continue;
        const int elementPriority = element->layoutPriority();
        if (elementPriority > priority) {
            value = candidate;
            priority = elementPriority;
        } else if (elementPriority == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

std::vector<ILayoutElement*> ElementsOf(const Ref<RectTransform>& rect) {
    std::vector<ILayoutElement*> elements;
    // No rectangle gives an empty list, which makes each size the 0 fallback.
    if (!rect) return elements;
    for (const auto& behaviour : rect->GetComponents<UIBehaviour>()) {
        if (!behaviour->isActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(behaviour.Get())) elements.push_back(element);
    }
    return elements;
}

}  // namespace

float LayoutUtility::MinSize(std::span<ILayoutElement* const> elements, int axis) {
    if (axis == 0)
        return LayoutProperty(
            elements, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
    return LayoutProperty(
        elements, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::PreferredSize(std::span<ILayoutElement* const> elements, int axis) {
    const float preferred = axis == 0
                                ? LayoutProperty(
                                      elements, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                : LayoutProperty(
                                      elements, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // The two sizes are chosen separately and may come from different elements: a minimum of 80
    // with a preferred 50 answers 80.
    return std::max(MinSize(elements, axis), preferred);
}

float LayoutUtility::FlexibleSize(std::span<ILayoutElement* const> elements, int axis) {
    if (axis == 0)
        return LayoutProperty(
            elements, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
    return LayoutProperty(
        elements, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

// The gathered vector is a temporary that lives until the call returns, long enough for the span
// over it.
float LayoutUtility::GetMinSize(const Ref<RectTransform>& rect, int axis) { return MinSize(ElementsOf(rect), axis); }

float LayoutUtility::GetPreferredSize(const Ref<RectTransform>& rect, int axis) {
    return PreferredSize(ElementsOf(rect), axis);
}

float LayoutUtility::GetFlexibleSize(const Ref<RectTransform>& rect, int axis) {
    return FlexibleSize(ElementsOf(rect), axis);
}

}  // namespace Engine::UI
