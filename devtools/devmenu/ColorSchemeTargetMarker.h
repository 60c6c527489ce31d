// Marks the component `target` as coloured by the older colour schemes whose target id is `id`.
#pragma once

#include "engine/objects/SceneComponent.h"

class ColorSchemeTargetMarker final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Object> target;
    int id = 0;
};
