// Publishing the café anchors.
#include "game/cafe/CafeRoots.h"

void CafeRoots::Initialize() {
    bumpSource = bumpSourceRoot;
    previewCup = previewCupRoot;
    tray = trayRoot;
}
