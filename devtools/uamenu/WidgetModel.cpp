// The label shared by the labelled kinds, and the views' float tolerance.
#include "devtools/uamenu/WidgetModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "devtools/uamenu/WidgetView.h"
#include "engine/ui/Shadow.h"

namespace UaMenu::V2 {

// Stores a widget's caption and shows it at once through the bound view, raising no value
// callbacks, and gives the views their outline setter and float comparison.
void LabelledModel::SetLabel(std::string value) {
    label = std::move(value);
    if (auto* view = BoundView<WidgetView>(); view && view->label) view->label->SetText(label);
}

void WidgetView::SetOutline(Engine::Color color, Engine::Vector2 distance) {
    if (!label) return;
    if (auto outline = label->GetComponent<Engine::UI::Outline>()) {
        outline->SetEffectColor(color);
        outline->SetEffectDistance(distance);
    }
}

bool Approximately(float a, float b) {
    // The second term keeps the margin above zero near 0; without it 0 and 0 would fail the strict
    // comparison.
    const float margin =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < margin;
}

}  // namespace UaMenu::V2
