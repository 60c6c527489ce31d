// The older developer menu's outline look, from the settings asset "DevMenuSettings" (defaults with the settings
// warning without it).
#pragma once

#include "core/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/helpers/ScriptableSingleton.h"

class DevMenuSettings final : public Modules::General::ScriptableSingleton<DevMenuSettings> {
public:
    // The asset's own numbers, as float components (not divided by 255).
    Engine::Color outlineColor{255.0f, 189.0f, 0.0f, 1.0f};
    Engine::Vector2 outlineDistance{2.0f, -3.0f};

    static Core::Event<> OnOutlineColorChanged;
    // Raises OnOutlineColorChanged (an authoring action).
    void UpdateOutlineColor() { OnOutlineColorChanged.Raise(); }

    // Registers the loader of {"$type": "DevMenuSettings", "outlineColor": {r, g, b, a}, "outlineDistance": {x, y}}.
    static void RegisterAsset();
};
