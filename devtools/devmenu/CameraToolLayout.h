// The camera tool's controls laid out on a row of 520 pixels, shared by both menus' templates.
#pragma once

#include <string>

#include "devtools/devmenu/CameraUtilitiesTool.h"
#include "engine/objects/GameObject.h"

struct CameraToolCaptions {
    std::string enumerate;
    std::string apply;
};

void LayOutCameraTool(const Engine::Ref<Engine::GameObject>& row, CameraUtilitiesTool& tool,
                      const CameraToolCaptions& captions);
