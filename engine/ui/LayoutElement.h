// Sizes given by hand to the layout (a negative value leaves the size to the other elements of the object), at
// priority 1 so they win over what graphics and groups report; ignoreLayout takes the element out of its parent's
// layout group.
#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class LayoutElement final : public UIBehaviour, public ILayoutElement {
public:
    bool ignoreLayout() const noexcept { return ignore; }
    void SetIgnoreLayout(bool value) noexcept { ignore = value; }

    float minWidth() const override { return sizes[0]; }
    void SetMinWidth(float value) noexcept { sizes[0] = value; }
    float preferredWidth() const override { return sizes[1]; }
    void SetPreferredWidth(float value) noexcept { sizes[1] = value; }
    float flexibleWidth() const override { return sizes[2]; }
    void SetFlexibleWidth(float value) noexcept { sizes[2] = value; }
    float minHeight() const override { return sizes[3]; }
    void SetMinHeight(float value) noexcept { sizes[3] = value; }
    float preferredHeight() const override { return sizes[4]; }
    void SetPreferredHeight(float value) noexcept { sizes[4] = value; }
    float flexibleHeight() const override { return sizes[5]; }
    void SetFlexibleHeight(float value) noexcept { sizes[5] = value; }
    int layoutPriority() const override { return priority; }
    void SetLayoutPriority(int value) noexcept { priority = value; }

private:
    bool ignore = false;
    float sizes[6] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    int priority = 1;
};

}  // namespace Engine::UI
