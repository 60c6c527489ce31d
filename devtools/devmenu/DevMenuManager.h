// Opens the older developer menu for a content: the canvas is made once from "DevCanvas", then one widget per
// description in order.
#pragma once

#include "devtools/devmenu/BaseDevContent.h"

class DevMenuManager {
public:
    // A null description or one of a kind without a widget throws NotImplementedException after the widgets
    // before it were made.
    static void Initialize(BaseDevContent& baseDevContent);
    static void HideDevMenu();
};
