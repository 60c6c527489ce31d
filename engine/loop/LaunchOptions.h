// The game executable's command line and the directories it resolves to, kept apart from main() so tests can
// check every option.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The parts of the process environment that choose the default directories (XDG base directories).
struct LaunchEnvironment {
    std::string xdgDataHome;
    std::string xdgCacheHome;
    std::string home;

    static LaunchEnvironment FromProcess();
};

struct LaunchPaths {
    std::string persistentData;  // the player's saved data: --data-dir, else <data home>/brewdock
    std::string temporaryCache;  // "<data-dir>/cache" with --data-dir, else <cache home>/brewdock
};

struct LaunchOptions {
    static constexpr int kDefaultFrames = 600;  // ten seconds at 60 frames per second

    std::string dataDirectory;  // "" chooses the XDG default
    int frames = kDefaultFrames;
    std::optional<int> seed;  // seeds the engine's and the runtime's random streams when given
    bool headless = false;
    bool help = false;

    // Parses the arguments after the program name: --data-dir DIR, --frames N (N >= 1), --seed N, --headless,
    // --help; "--name=value" is accepted too, and a later option wins over an earlier one. Nothing, with the
    // reason in error, for anything else.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();

    // The directories these options use under the environment. Relative directories are taken from the current
    // one. Nothing, with the reason in error, when no default can be chosen (neither XDG_DATA_HOME nor HOME).
    std::optional<LaunchPaths> ResolvePaths(const LaunchEnvironment& environment, std::string& error) const;
};

}  // namespace Engine
