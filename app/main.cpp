// The game executable: the engine's start-up, window and run around the game's own registrations.
#include <iostream>
#include <string>
#include <vector>

#include "app/AutoplayOption.h"
#include "app/GameRegistration.h"
#include "app/StartUpScene.h"
#include "engine/haptics/Haptics.h"
#include "engine/loop/EngineRuntime.h"
#include "engine/loop/LaunchOptions.h"
#include "engine/loop/QuitSignals.h"
#include "framework/helpers/BuildInfo.h"

int main(int argc, char** argv) {
    // Before anything runs, so a signal at any point closes the game as the player would.
    Engine::QuitSignals::Install();
    // The debug build shows each haptic in the log, as a phone would be felt.
    Engine::Haptics::SetPrintsRequests(Modules::General::BuildInfo::IsDebugBuild);
    std::vector<std::string> args(argv + 1, argv + argc);
    const AutoplayOption autoplay = AutoplayOption::Take(args);
    if (!autoplay.error.empty()) {
        std::cerr << "brewdock: " << autoplay.error << "\n" << Engine::LaunchOptions::Usage() << " [--autoplay N]\n";
        return 2;
    }
    SetAutoplayLevels(autoplay.levels.value_or(0));
    // A scripted run steps its frames, so it plays the same at any machine's speed; it quits when done.
    if (autoplay.levels && !AutoplayOption::HasFrames(args)) {
        args.insert(args.end(), {"--frames", std::to_string(AutoplayOption::MaxFrames)});
    }
    return Engine::EngineRuntime::Main(args, Engine::LaunchEnvironment::FromProcess(), &RegisterGame, kStartUpSceneName,
                                       std::cout, std::cerr);
}
