// A widget whose value may be unset: a collapsible group holding the model; an open group means a value is set.
// The caller's onChange runs when the group opens or closes and when the inner value changes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "devtools/uamenu/DevContent.h"
#include "devtools/uamenu/GroupModels.h"

namespace UaMenu::V2 {

template <class T>
class NullableWidget {
public:
    NullableWidget(const std::string& label, bool nullAtStart, std::shared_ptr<T> model, std::function<void()> onChange,
                   int tabIndex = -1)
        : group(std::make_shared<WidgetGroupModel>()), widget(std::move(model)) {
        group->SetLabel(label);
        group->SetIsCollapsed(nullAtStart);
        group->onChange = [onChange](bool) {
            if (onChange) onChange();
        };
        if (auto menu = DevContent::Instance()) menu->AddWidget(group, tabIndex);
        if (onChange) widget->onWidgetValueChanged.Subscribe(onChange);
        group->AddWidget(widget);
    }

    // The model while the group is open.
    bool TryGetWidget(std::shared_ptr<T>& model) const {
        model = group->IsCollapsed() ? nullptr : widget;
        return static_cast<bool>(model);
    }
    const std::shared_ptr<WidgetGroupModel>& Group() const { return group; }

private:
    std::shared_ptr<WidgetGroupModel> group;
    std::shared_ptr<T> widget;
};

}  // namespace UaMenu::V2
