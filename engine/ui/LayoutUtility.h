// The sizes a layout reads from an element: of all ILayoutElement components on its object (enabled ones), the
// highest layout priority that has a value (>= 0) wins, equal priorities taking the largest; the preferred size is
// never below the minimum.
#pragma once

#include <span>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class LayoutUtility {
public:
    LayoutUtility() = delete;

    // axis 0 is horizontal, 1 vertical.
    static float GetMinSize(const Ref<RectTransform>& rect, int axis);
    static float GetPreferredSize(const Ref<RectTransform>& rect, int axis);
    static float GetFlexibleSize(const Ref<RectTransform>& rect, int axis);
    static float GetMinWidth(const Ref<RectTransform>& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const Ref<RectTransform>& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const Ref<RectTransform>& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const Ref<RectTransform>& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const Ref<RectTransform>& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const Ref<RectTransform>& rect) { return GetFlexibleSize(rect, 1); }

    // The same over elements already gathered (the layout pass's).
    static float MinSize(std::span<ILayoutElement* const> elements, int axis);
    static float PreferredSize(std::span<ILayoutElement* const> elements, int axis);
    static float FlexibleSize(std::span<ILayoutElement* const> elements, int axis);
};

}  // namespace Engine::UI
