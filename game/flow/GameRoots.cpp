// Publishing the scene's cameras and roots.
#include "game/flow/GameRoots.h"

#include "engine/loop/Screen.h"

void GameRoots::Initialize() {
    gameCameraRef = gameCamera;
    guiCameraRef = guiCamera;
    gameRootRef = gameRoot;
    guiRootRef = guiRoot;
    canvasScalerRef = canvasScaler;
    safeArea = Engine::Screen::safeArea();
}
