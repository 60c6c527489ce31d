// Publishing the scene's cameras and roots.
#include "game/flow/GameRoots.h"

#include "engine/loop/Screen.h"

void GameRoots::Initialize() {
    gameCameraRef = gameCamera;
    guiCameraRef = guiCamera;
    gameRootRef = gameRoot;
    guiRootRef = guiRoot;
    safeArea = Engine::Screen::safeArea();
}
