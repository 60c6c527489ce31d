// Base of the UA menu's widget views: a scene component on a widget template, bound to one model by Init.
#pragma once

#include <memory>

#include "devtools/uamenu/WidgetModel.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Text.h"

namespace UaMenu::V2 {

class WidgetView : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Text> label;  // set by the template

    // Binds the model when it is of the view's kind (else the view stays empty) and shows its values.
    virtual void Init(const std::shared_ptr<WidgetModel>& model) = 0;
    // The label's outline effect, when it has one.
    virtual void SetOutline(Engine::Color color, Engine::Vector2 distance);

    bool IsBoundTo(const WidgetModel* model) const { return model && boundModel.get() == model; }

protected:
    void Bind(std::shared_ptr<WidgetModel> model) { boundModel = std::move(model); }
    void ShowLabel(const std::string& text) {
        if (label) label->SetText(text);
    }

private:
    std::shared_ptr<WidgetModel> boundModel;
};

template <class V>
V* WidgetModel::BoundView() const {
    auto* view = dynamic_cast<V*>(widgetInstance.Get());
    return view && view->IsBoundTo(this) ? view : nullptr;
}

// |a - b| below the larger of a millionth of the larger magnitude and 8 times the smallest positive float.
bool Approximately(float a, float b);

}  // namespace UaMenu::V2
