// The result of a finished level; for now it keeps the level's score and kind, and its close button goes back
// to the menu. Its panels, rewards and the screens it may lead to come with the result screen itself.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "ui/screens/BaseScreen.h"

class ResultScreen : public BaseScreen {
public:
    // The finished level's score (0 to 1) and whether it was a bonus level.
    void Initialize(float progressPercent, bool isBonusLevel);
    // Back to the menu, which prepares the next level.
    void CloseButton_OnClick();

    float ProgressPercent() const { return progressPercent; }
    bool IsBonusLevel() const { return isBonusLevel; }

    // The template at the screen path of Result, registered under it.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

private:
    float progressPercent = 0.0f;
    bool isBonusLevel = false;
};
