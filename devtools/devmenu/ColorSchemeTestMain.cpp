// The content is kept here: the menu's widgets were made from it and its subscriptions last while it lives.
#include "devtools/devmenu/ColorSchemeTestMain.h"

#include "devtools/devmenu/DevMenuManager.h"

void ColorSchemeTestMain::Start() {
    content = std::make_unique<TestCanvas>();
    DevMenuManager::Initialize(*content);
}
