// The game executable: the engine's start-up, window and run around the game's own registrations.
#include <iostream>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "app/PlayScene.h"
#include "engine/haptics/Haptics.h"
#include "engine/loop/EngineRuntime.h"
#include "engine/loop/QuitSignals.h"
#include "framework/helpers/BuildInfo.h"

int main(int argc, char** argv) {
    // Before anything runs, so a signal at any point closes the game as the player would.
    Engine::QuitSignals::Install();
    // The debug build shows each haptic in the log, as a phone would be felt.
    Engine::Haptics::SetPrintsRequests(Modules::General::BuildInfo::IsDebugBuild);
    std::vector<std::string> args(argv + 1, argv + argc);
    return Engine::EngineRuntime::Main(args, Engine::LaunchEnvironment::FromProcess(), &RegisterGame, kPlaySceneName,
                                       std::cout, std::cerr);
}
