// The menu over the café between levels; for now only its start button, which launches the prepared level. Its
// look and its other buttons come with the menu itself.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "ui/screens/BaseScreen.h"

class MenuScreen : public BaseScreen {
public:
    // Launches the level the menu state prepared.
    void StartGameButton_OnClick();

    // The template at the screen path of Menu, registered under it.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();
};
