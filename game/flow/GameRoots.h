// The cameras and roots of the game scene, copied into static properties at start-up for everyone to reach.
#pragma once

#include "engine/math/Rect.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

class GameRoots : public Engine::SceneComponent {
public:
    // Set in the scene.
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::Camera> guiCamera;
    Engine::Ref<Engine::Transform> gameRoot;
    Engine::Ref<Engine::Transform> guiRoot;
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;  // of the interface canvas

    // Copies the references into the static properties and takes the screen's safe area of this moment.
    void Initialize();

    static Engine::Ref<Engine::Camera> GameCamera() { return gameCameraRef; }
    static void SetGameCamera(Engine::Ref<Engine::Camera> value) { gameCameraRef = std::move(value); }
    static Engine::Ref<Engine::Camera> GuiCamera() { return guiCameraRef; }
    static void SetGuiCamera(Engine::Ref<Engine::Camera> value) { guiCameraRef = std::move(value); }
    static Engine::Ref<Engine::Transform> GameRoot() { return gameRootRef; }
    static void SetGameRoot(Engine::Ref<Engine::Transform> value) { gameRootRef = std::move(value); }
    // Screens, floating messages and interface effects are parented here.
    static Engine::Ref<Engine::Transform> GuiRoot() { return guiRootRef; }
    static void SetGuiRoot(Engine::Ref<Engine::Transform> value) { guiRootRef = std::move(value); }
    static Engine::Ref<Engine::UI::CanvasScaler> CanvasScaler() { return canvasScalerRef; }
    static void SetCanvasScaler(Engine::Ref<Engine::UI::CanvasScaler> value) { canvasScalerRef = std::move(value); }
    static Engine::Rect SafeArea() { return safeArea; }
    static void SetSafeArea(Engine::Rect value) { safeArea = value; }

private:
    static inline Engine::Ref<Engine::Camera> gameCameraRef;
    static inline Engine::Ref<Engine::Camera> guiCameraRef;
    static inline Engine::Ref<Engine::Transform> gameRootRef;
    static inline Engine::Ref<Engine::Transform> guiRootRef;
    static inline Engine::Ref<Engine::UI::CanvasScaler> canvasScalerRef;
    static inline Engine::Rect safeArea;
};
