// The scripted player of a headless run: plays the real game for a number of levels, pressing what a player
// would press (play, the first offered topping, the result's "no thanks", the gift's chest and claim, the chest
// room's chests, collect and "no thanks", the close of any other screen) and pouring each drawing with the drawing
// harness's finger. Prints each level's number, picture, score and stars, then quits.
#pragma once

#include <filesystem>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "game/levels/DrawingHarness.h"

class ScreenService;

class Autoplay : public Engine::SceneComponent {
public:
    // Frames a screen stays before its button is pressed, so each state shows for a moment.
    static constexpr int ButtonFrames = 30;

    int levels = 1;                   // levels to play before quitting
    std::filesystem::path pngFolder;  // the finished drinks

    // A player object for the given number of levels; it waits for the game to reach a drawing.
    static void Attach(int levels);

protected:
    void Awake() override;
    void Update() override;

private:
    void PressWhenShown();
    static void PressCloseOfTopScreen(ScreenService& screens);
    // Presses the button as a tap would, when it is shown and takes taps.
    static bool Press(const Engine::Ref<Engine::UI::Button>& button);
    void Report();

    Engine::Ref<DrawingHarness> harness;
    int played = 0;
    int levelNumber = 0;  // the number shown for the level being played
    int stateFrames = 0;
    bool drawingStarted = false;
    int lastState = -1;
};
