// Kinds are tested in the table's order, so a kind derived from a listed one is made as that one.
#include "devtools/devmenu/DevMenuManager.h"

#include "core/errors/Exception.h"
#include "devtools/devmenu/DevCanvas.h"

namespace {

// W is deduced from the parameter of the Add method passed in, so the method alone selects the
// kind. The cast gives null for any other kind; nothing is added then, and the false result lets
// the chain in Initialize try the next one.
template <class W>
bool Make(Widget& widget, DevMenu& menu, void (DevMenu::*add)(W&)) {
    auto* kind = dynamic_cast<W*>(&widget);
    if (kind) (menu.*add)(*kind);
    return kind;
}

}  // namespace

// When there is no canvas or panel this returns before reading the content, so even a null
// description does not throw then.
void DevMenuManager::Initialize(BaseDevContent& baseDevContent) {
    auto canvas = DevCanvas::Template().Instance();
    auto menu = canvas ? canvas->DevMenu() : Engine::Ref<DevMenu>();
    if (!menu) return;
    for (const auto& entry : baseDevContent.Widgets) {
        if (!entry) throw Core::NotImplementedException("The method or operation is not implemented.");
        Widget& widget = *entry;
        // The || chain stops at the first kind that fits, so a description gets at most one
        // widget.
        const bool made = Make(widget, *menu, &DevMenu::AddButton) || Make(widget, *menu, &DevMenu::AddColor) ||
                          Make(widget, *menu, &DevMenu::AddInputField) || Make(widget, *menu, &DevMenu::AddSwitcher) ||
                          Make(widget, *menu, &DevMenu::AddTumbler) || Make(widget, *menu, &DevMenu::AddSeparator) ||
                          Make(widget, *menu, &DevMenu::AddSlider) || Make(widget, *menu, &DevMenu::AddCameraPreset) ||
                          Make(widget, *menu, &DevMenu::AddColorScheme) || Make(widget, *menu, &DevMenu::AddDropdown) ||
                          Make(widget, *menu, &DevMenu::AddRadioButtons);
        if (!made) throw Core::NotImplementedException("The method or operation is not implemented.");
    }
}

void DevMenuManager::HideDevMenu() {
    if (auto canvas = DevCanvas::Template().Instance()) canvas->ChangeDevMenuVisibility(false);
}
