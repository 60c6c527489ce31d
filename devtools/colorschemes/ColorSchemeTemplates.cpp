// The widget stacks the UA menu's own dropdown and colour templates, so it looks like the other widgets.
#include "devtools/colorschemes/ColorSchemeTemplates.h"

#include "devtools/colorschemes/ColorSchemeManager.h"
#include "devtools/colorschemes/ColorSchemeView.h"
#include "devtools/uamenu/UaToolParts.h"
#include "engine/resources/Resources.h"

namespace ColorSchemes {

// Builds the editor widget as a column with four dropdowns and a colour field and hands each part
// to the ColorSchemeView on the root. RegisterAssets makes this builder available as a template
// and also registers the loader for the schemes that the view reads.
Engine::Ref<Engine::GameObject> BuildColorSchemeWidget() {
    using UaMenu::V2::Parts::Part;
    auto root = UaMenu::V2::Parts::Column("ColorSchemeWidget", 860.0f);
    auto view = root->AddComponent<ColorSchemeView>();
    // The parts are only linked here; ColorSchemeView::Init gives them their models, labels and
    // values.
    view->schemesList = Part<UaMenu::V2::DropdownView>(root, "DropdownWidget");
    view->presetsList = Part<UaMenu::V2::DropdownView>(root, "DropdownWidget");
    view->targetsList = Part<UaMenu::V2::DropdownView>(root, "DropdownWidget");
    view->propertiesList = Part<UaMenu::V2::DropdownView>(root, "DropdownWidget");
    view->colorWidget = Part<UaMenu::V2::ColorView>(root, "ColorWidget");
    return root;
}

void RegisterAssets() {
    ColorSchemeManager::RegisterAsset();
    Engine::Resources::RegisterTemplate("ColorSchemeWidget", &BuildColorSchemeWidget);
}

}  // namespace ColorSchemes
