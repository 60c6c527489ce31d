// The game as the executable starts it (its registrations, start-up scene and scripted player over the shipped
// assets), in its window, stepped at 60 frames a second of game time. Only the frames that are taken are drawn:
// the others lay out the interface, as a headless run does, so a run through three levels takes seconds.
#pragma once

#include <functional>
#include <string>

#include "engine/loop/EngineHooks.h"
#include "engine/objects/Ref.h"
#include "engine/render/RenderTexture.h"

class ContactSheetGame {
public:
    // Boots the engine over dataDirectory, opens the window and starts the game with the scripted player for
    // the given number of levels. False, with the reason in error, when the engine or the window cannot start.
    bool Start(const std::string& dataDirectory, int levels, std::string& error);
    // Closes the window and the store.
    ~ContactSheetGame();

    void Frames(int count);
    // Frames until done() holds (checked before each frame); false when it still fails after limit frames or the
    // game has quit.
    bool RunUntil(const std::function<bool()>& done, int limit);
    // The scripted player stops pressing buttons while paused; the drawing it has begun goes on.
    void PauseScriptedPlayer(bool paused);
    bool HasQuit() const;

    // This moment drawn and shown in the window; the picture is what the window shows (read back at scale 1),
    // else the frame it was given.
    const Engine::RenderTexture& Capture();

private:
    bool started = false;
    bool windowOpen = false;
    Engine::HookId layoutHook = 0;
    Engine::Ref<Engine::RenderTexture> shown;
};
