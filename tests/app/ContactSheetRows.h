// The screens of the contact sheet, in the order the run meets them: one row per screen, so one row adds one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/app/ContactSheetGame.h"
#include "ui/screens/ScreenType.h"

// One tile of the sheet. reach brings the screen on show and answers "" or why it could not; leave closes what
// reach opened. A screen still being built names its template: while none is registered, its row is skipped.
struct SheetRow {
    std::string label;
    std::function<std::string(ContactSheetGame&)> reach;
    std::function<void(ContactSheetGame&)> leave = {};
    ScreenType unbuilt = ScreenType::None;
};

// The rows from the loader to the third level's decorating; each expects the game where the row before left it.
std::vector<SheetRow> ContactSheetRows();
