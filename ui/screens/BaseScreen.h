// Base of every screen component: the kind it was opened as, and the operations the screen stack calls.
#pragma once

#include "engine/objects/SceneComponent.h"
#include "ui/screens/ScreenType.h"

class BaseScreen : public Engine::SceneComponent {
public:
    // None until Show runs.
    ScreenType Type() const { return type; }

    // Stores the kind; a screen may start its appearing first.
    virtual void Show(ScreenType screenType) { type = screenType; }
    // Destroys the screen's object at once, so its disable and destroy work has run when this returns.
    virtual void Close();
    // The screen became the top of the stack again.
    virtual void OnActiveScreen() {}

private:
    ScreenType type = ScreenType::None;
};
