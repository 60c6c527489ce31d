// The game executable's command line and the directories it resolves to, kept apart from main() so tests can
// check every option.
#pragma once

#include <optional>
#include <string>
#include <utility>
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
    std::string dataDirectory;  // "" chooses the XDG default
    // Stepped frames of game time to run, then quit; none runs in real time until the game or a signal quits.
    std::optional<int> frames;
    std::optional<int> seed;  // seeds the engine's and the runtime's random streams when given
    bool headless = false;
    bool help = false;
    // Strings put into the key-value store once it is open, in order, unsaved like any other write: scripted
    // runs and tests set up a player's state with them.
    std::vector<std::pair<std::string, std::string>> prefs;
    // The last frame as PNG at this path; "" takes none. With screenshotEvery, every Nth frame (counted from 1)
    // too, beside it with the frame number before the extension ("shots/cafe.png" -> "shots/cafe-30.png").
    std::string screenshotPath;
    std::optional<int> screenshotEvery;

    // Parses the arguments after the program name: --data-dir DIR, --frames N (N >= 1), --seed N, --headless,
    // --help, --set-pref KEY=VALUE (repeatable, KEY not empty), --screenshot PATH, --screenshot-every N (N >= 1,
    // only with --screenshot); "--name=value" is accepted too, and a later option wins over an earlier one.
    // Nothing, with the reason in error, for anything else.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();

    // The screenshot's folder (the current one for a bare file name) exists and this process may write in it;
    // true without a screenshot. False, with the reason in error, otherwise.
    bool CheckScreenshotFolder(std::string& error) const;

    // The directories these options use under the environment. Relative directories are taken from the current
    // one. Nothing, with the reason in error, when no default can be chosen (neither XDG_DATA_HOME nor HOME).
    std::optional<LaunchPaths> ResolvePaths(const LaunchEnvironment& environment, std::string& error) const;
};

}  // namespace Engine
