// The older menu's camera tool widget.
#pragma once

#include "devtools/devmenu/CameraUtilitiesTool.h"
#include "engine/objects/SceneComponent.h"

// Ties the camera tool to a scene component's life: Init sets it up and OnDestroy releases it.
class UICameraUtilsWidget final : public Engine::SceneComponent, public CameraUtilitiesTool {
public:
    void Init() { InitTool(); }

protected:
    void OnDestroy() override { ReleaseTool(); }
};
