// The game executable: the engine's start-up and headless run around the game's own registrations.
#include <iostream>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "app/PlayScene.h"
#include "engine/loop/EngineRuntime.h"
#include "engine/loop/QuitSignals.h"

int main(int argc, char** argv) {
    // Before anything runs, so a signal at any point closes the game as the player would.
    Engine::QuitSignals::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    return Engine::EngineRuntime::Main(args, Engine::LaunchEnvironment::FromProcess(), &RegisterGame, kPlaySceneName,
                                       std::cout, std::cerr);
}
