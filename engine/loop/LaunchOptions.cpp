// Command-line parsing and directory choice for the game executable.
#include "engine/loop/LaunchOptions.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace Engine {

namespace {

// Turns command-line arguments and three environment variables into checked options, and those
// options into data and cache directories. Parse reads the arguments from left to right, and its
// result then serves CheckScreenshotFolder and ResolvePaths. Bad input is reported through an
// error string and an empty or false result, and the directory functions create nothing on disk.
// The process environment is read only for FromProcess, so the rest works from values passed in.
// An unset variable becomes an empty string and is treated like one set to nothing.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool ParseInt(std::string_view text, int& value) {
    // std::from_chars does not accept a leading plus, so "+5" is reduced to "5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: the first refuses text without a number and values too large for
    // int, the second refuses trailing characters, as in "10x".
    return result == std::errc() && end == text.data() + text.size();
}

// XDG base directories count only when absolute; otherwise the fallback under HOME applies.
std::string XdgHome(const std::string& variable, const std::string& home, const char* fallback) {
    if (!variable.empty() && variable.front() == '/') return variable;
    // An empty result tells ResolvePaths that there is no such directory, instead of giving it a
    // path relative to the current one.
    if (home.empty()) return {};
    return (std::filesystem::path(home) / fallback).string();
}

std::string Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Normalising works on the text alone, so the path need not exist: "/srv/game/../data" becomes
    // "/srv/data". If the current directory cannot be read, the path stays as it was given.
    return (error ? path : absolute).lexically_normal().string();
}

}  // namespace

LaunchEnvironment LaunchEnvironment::FromProcess() {
    // The values follow the order of the struct's fields. All three are strings, so a swapped pair
    // would still compile.
    return LaunchEnvironment{Env("XDG_DATA_HOME"), Env("XDG_CACHE_HOME"), Env("HOME")};
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first equals sign splits, so "--set-pref=music=off" leaves "music=off" as the
        // value. Arguments without the two dashes are kept whole.
        if (std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Fetches the current option's value, from behind the equals sign or from the next
        // argument. Taking the next argument advances i, so the loop does not read it again as an
        // option. A single dash is allowed there, which lets "--seed -5" work; a value starting
        // with two dashes has to be written inline.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            // "--data-dir --headless" lacks its value rather than naming a directory "--headless".
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (name == "--headless" || name == "--help" || name == "-h") {
            // Without this check "--headless=false" would switch headless on.
            if (inlineValue) {
                error = "option '" + name + "' takes no value";
                return std::nullopt;
            }
            (name == "--headless" ? options.headless : options.help) = true;
        } else if (name == "--data-dir") {
            // The empty test catches "--data-dir=", where a value is present but blank.
            if (!value(text) || text.empty()) {
                error = "option '--data-dir' needs a directory";
                return std::nullopt;
            }
            options.dataDirectory = text;
        } else if (name == "--frames") {
            int frames = 0;
            // The order matters: text is filled by value before ParseInt reads it, and frames is
            // compared only after a successful parse.
            if (!value(text) || !ParseInt(text, frames) || frames < 1) {
                error = "option '--frames' needs a whole number of at least 1";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (name == "--seed") {
            int seed = 0;
            if (!value(text) || !ParseInt(text, seed)) {
                error = "option '--seed' needs a whole number";
                return std::nullopt;
            }
            // Zero and negative seeds are accepted. The optional keeps a seed of 0 distinct from
            // no seed at all.
            options.seed = seed;
        } else if (name == "--set-pref") {
            std::size_t equals = std::string::npos;
            // The value may be empty or hold more equals signs: "a=b=c" stores "b=c" under "a",
            // and "a=" stores an empty string. Only an empty key is refused.
            if (!value(text) || (equals = text.find('=')) == std::string::npos || equals == 0) {
                error = "option '--set-pref' needs KEY=VALUE";
                return std::nullopt;
            }
            options.prefs.emplace_back(text.substr(0, equals), text.substr(equals + 1));
        } else if (name == "--screenshot") {
            if (!value(text) || text.empty()) {
                error = "option '--screenshot' needs a file path";
                return std::nullopt;
            }
            options.screenshotPath = text;
        } else if (name == "--screenshot-every") {
            int every = 0;
            if (!value(text) || !ParseInt(text, every) || every < 1) {
                error = "option '--screenshot-every' needs a whole number of at least 1";
                return std::nullopt;
            }
            options.screenshotEvery = every;
        } else if (name.rfind("-", 0) == 0) {
            // Any inline value has already been cut from a two-dash name, so "--sede=4" is
            // reported as '--sede'.
            error = "unknown option '" + name + "'";
            return std::nullopt;
        } else {
            error = "unexpected argument '" + name + "'";
            return std::nullopt;
        }
    }
    // Checked once everything is read, so the two may come in either order.
    if (options.screenshotEvery && options.screenshotPath.empty()) {
        error = "option '--screenshot-every' needs --screenshot PATH";
        return std::nullopt;
    }
    return options;
}

std::string LaunchOptions::Usage() {
    return "usage: brewdock [--headless] [--frames N] [--seed N] [--data-dir DIR] [--set-pref KEY=VALUE] "
           "[--screenshot PATH] [--screenshot-every N]";
}

bool LaunchOptions::CheckScreenshotFolder(std::string& error) const {
    if (screenshotPath.empty()) return true;
    std::filesystem::path folder = std::filesystem::path(screenshotPath).parent_path();
    // A bare file name such as "cafe.png" has no parent path, which means the current directory.
    if (folder.empty()) folder = ".";
    std::error_code code;
    // With the error code overload, a folder that cannot be examined counts as missing and does
    // not throw.
    if (!std::filesystem::is_directory(folder, code)) {
        error = "the screenshot folder '" + folder.string() + "' does not exist";
        return false;
    }
    // Creating a file in a directory takes both write and search permission on it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "the screenshot folder '" + folder.string() + "' cannot be written";
        return false;
    }
    return true;
}

std::optional<LaunchPaths> LaunchOptions::ResolvePaths(const LaunchEnvironment& environment, std::string& error) const {
    if (!dataDirectory.empty()) {
        // An explicit directory bypasses the environment entirely. Started in "/srv", "--data-dir
        // saves" gives "/srv/saves" and "/srv/saves/cache".
        std::string data = Absolute(dataDirectory);
        return LaunchPaths{data, (std::filesystem::path(data) / "cache").string()};
    }
    std::string dataHome = XdgHome(environment.xdgDataHome, environment.home, ".local/share");
    if (dataHome.empty()) {
        error = "cannot choose a data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR";
        return std::nullopt;
    }
    // This can be empty even though a data home was found. With only XDG_DATA_HOME set, to
    // "/data", the data goes to "/data/brewdock" and the cache to "/data/brewdock/cache".
    std::string cacheHome = XdgHome(environment.xdgCacheHome, environment.home, ".cache");
    // Without any cache home the cache goes beside the data rather than nowhere.
    std::string cache = cacheHome.empty() ? (std::filesystem::path(dataHome) / "brewdock" / "cache").string()
                                          : (std::filesystem::path(cacheHome) / "brewdock").string();
    return LaunchPaths{Absolute(std::filesystem::path(dataHome) / "brewdock"), Absolute(cache)};
}

}  // namespace Engine
