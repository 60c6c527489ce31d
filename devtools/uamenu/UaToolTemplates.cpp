// The A/B tool stacks the menu's own tumbler, dropdown and button templates; the camera tool lays out its controls.
#include "devtools/uamenu/UaToolTemplates.h"

#include "devtools/devmenu/CameraToolLayout.h"
#include "devtools/uamenu/AbTestView.h"
#include "devtools/uamenu/CameraUtilitiesView.h"
#include "devtools/uamenu/UaTemplateParts.h"
#include "devtools/uamenu/UaToolParts.h"

namespace UaMenuTemplates {

namespace {

using namespace UaMenu::V2;
using namespace UaMenu::V2::Parts;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

}  // namespace

// Builds the two tool templates and registers each builder under the name its root carries. The
// A/B tool is made of copies of three widget templates loaded by name, so those have to be
// loadable when its builder runs; one that is not leaves its view reference empty. Its height is
// three rows plus 8 units, for the two 4-unit gaps Column puts between three children.
Ref<GameObject> BuildAbTestWidget() {
    auto root = Column("AbTestWidget", 3 * RowHeight + 8.0f);
    auto view = root->AddComponent<AbTestView>();
    view->testUrlTumbler = Part<TumblerView>(root, "TumblerWidget");
    view->groupsDropdown = Part<DropdownView>(root, "DropdownWidget");
    view->resetButton = Part<ButtonView>(root, "ButtonWidget");
    return root;
}

Ref<GameObject> BuildCameraUtilsWidget() {
    Ref<Engine::UI::Text> label;
    auto row = Row("CameraUtilsWidget", label, 520.0f);
    label->SetText("Камеры");
    // Lifts the label's lower edge to 80% of the row, which leaves the area below it to the camera
    // controls.
    label->rectTransform()->SetAnchorMin(Vector2(0.02f, 0.8f));
    auto view = row->AddComponent<CameraUtilitiesView>();
    view->label = label;
    LayOutCameraTool(row, *view, {"Найти камеры", "Применить"});
    return row;
}

void RegisterTools() {
    Engine::Resources::RegisterTemplate("AbTestWidget", &BuildAbTestWidget);
    Engine::Resources::RegisterTemplate("CameraUtilsWidget", &BuildCameraUtilsWidget);
}

}  // namespace UaMenuTemplates
