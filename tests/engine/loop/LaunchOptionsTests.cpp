// The executable's options: what parses, what is refused with which reason, and the directories chosen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/LaunchOptions.h"
#include "tests/support/TemporaryFolder.h"

using Engine::LaunchEnvironment;
using Engine::LaunchOptions;

namespace {

// Parses arguments that are expected to be valid. A function with a result cannot use a fatal
// assertion, so a refusal is recorded with its reason and defaults are returned to let the test
// continue.
LaunchOptions ParseOk(const std::vector<std::string>& args) {
    std::string error;
    auto options = LaunchOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(LaunchOptions{});
}

}  // namespace

TEST(LaunchOptions, NoArgumentsGiveTheDefaults) {
    LaunchOptions options = ParseOk({});
    EXPECT_FALSE(options.frames);  // a real-time run until quit
    EXPECT_TRUE(options.prefs.empty());
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.dataDirectory, "");
    EXPECT_EQ(options.screenshotPath, "");
    // An interval that was not given is empty and not 0, so it can be told apart from any number.
    EXPECT_FALSE(options.screenshotEvery);
}

// A value may follow its option as the next argument or after an equals sign. A negative seed is
// taken as a value although it begins with a dash. A preference is split at its first equals sign,
// so "motto=a=b" gives the value "a=b", and "empty=" gives an empty value.
TEST(LaunchOptions, EveryOptionParsesInBothSpellings) {
    LaunchOptions spaced = ParseOk({"--headless", "--frames", "10", "--seed", "-7", "--data-dir", "/tmp/save",
                                    "--set-pref", "name=Ada", "--set-pref", "motto=a=b", "--set-pref", "empty="});
    LaunchOptions joined = ParseOk({"--frames=10", "--seed=-7", "--data-dir=/tmp/save", "--headless",
                                    "--set-pref=name=Ada", "--set-pref=motto=a=b", "--set-pref=empty="});
    using Prefs = std::vector<std::pair<std::string, std::string>>;
    for (const LaunchOptions& options : {spaced, joined}) {
        EXPECT_TRUE(options.headless);
        EXPECT_EQ(options.frames, 10);
        EXPECT_EQ(options.prefs, (Prefs{{"name", "Ada"}, {"motto", "a=b"}, {"empty", ""}}));
        ASSERT_TRUE(options.seed);
        EXPECT_EQ(*options.seed, -7);
        EXPECT_EQ(options.dataDirectory, "/tmp/save");
    }
    // When an option is repeated the later value counts, and a leading plus sign is allowed, so
    // this gives 25.
    EXPECT_EQ(ParseOk({"--frames", "1", "--frames", "+25"}).frames, 25);
    EXPECT_TRUE(ParseOk({"--help"}).help);
    // This is the largest value of a 32-bit int, so the upper end of the range must still parse.
    EXPECT_EQ(*ParseOk({"--seed", "2147483647"}).seed, 2147483647);
}

TEST(LaunchOptions, ScreenshotOptionsParseInBothSpellingsAndTheLaterWins) {
    struct Case {
        std::vector<std::string> args;
        std::string path;
        std::optional<int> every;
    };
    // The interval may stand before or after the path, because the two are matched up only once
    // all arguments are known. Each of them follows the rule that the later one wins, as "2"
    // followed by "+7" gives 7.
    for (const Case& c :
         {Case{{"--screenshot", "shots/cafe.png"}, "shots/cafe.png", std::nullopt},
          Case{{"--screenshot=cafe.png", "--screenshot-every=30"}, "cafe.png", 30},
          Case{{"--screenshot-every", "5", "--screenshot", "a.png"}, "a.png", 5},
          Case{{"--screenshot", "a.png", "--screenshot", "b.png"}, "b.png", std::nullopt},
          Case{{"--screenshot", "a.png", "--screenshot-every", "2", "--screenshot-every", "+7"}, "a.png", 7}}) {
        LaunchOptions options = ParseOk(c.args);
        EXPECT_EQ(options.screenshotPath, c.path) << c.args[0];
        EXPECT_EQ(options.screenshotEvery, c.every) << c.args[0];
    }
}

// A refusal gives no options and one exact reason. Numbers must be whole, complete and fit an int,
// which rules out "1.5", "10x" and "99999999999". An option name after an option that needs a
// value is not taken as that value. A preference may have an empty value but not an empty key, so
// "=Ada" is refused.
TEST(LaunchOptions, BadArgumentsAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::string frames = "option '--frames' needs a whole number of at least 1";
    const std::string seed = "option '--seed' needs a whole number";
    const std::string dir = "option '--data-dir' needs a directory";
    const std::string pref = "option '--set-pref' needs KEY=VALUE";
    const std::string shot = "option '--screenshot' needs a file path";
    const std::string every = "option '--screenshot-every' needs a whole number of at least 1";
    for (const Case& c : {Case{{"--frames"}, frames},
                          Case{{"--frames", "0"}, frames},
                          Case{{"--frames", "-3"}, frames},
                          Case{{"--frames", "ten"}, frames},
                          Case{{"--frames", "10x"}, frames},
                          Case{{"--frames", "99999999999"}, frames},
                          Case{{"--frames", "--headless"}, frames},
                          Case{{"--seed"}, seed},
                          Case{{"--seed", "1.5"}, seed},
                          Case{{"--seed="}, seed},
                          Case{{"--data-dir"}, dir},
                          Case{{"--data-dir="}, dir},
                          Case{{"--data-dir", "--headless"}, dir},
                          Case{{"--window"}, "unknown option '--window'"},
                          Case{{"-x"}, "unknown option '-x'"},
                          Case{{"play"}, "unexpected argument 'play'"},
                          Case{{"--headless=yes"}, "option '--headless' takes no value"},
                          Case{{"--set-pref"}, pref},
                          Case{{"--set-pref", "name"}, pref},
                          Case{{"--set-pref", "=Ada"}, pref},
                          Case{{"--set-pref="}, pref},
                          Case{{"--set-pref", "--headless"}, pref},
                          Case{{"--screenshot"}, shot},
                          Case{{"--screenshot="}, shot},
                          Case{{"--screenshot", "--headless"}, shot},
                          Case{{"--screenshot", "a.png", "--screenshot-every"}, every},
                          Case{{"--screenshot", "a.png", "--screenshot-every", "0"}, every},
                          Case{{"--screenshot", "a.png", "--screenshot-every", "often"}, every},
                          Case{{"--screenshot", "a.png", "--screenshot-every", "2.5"}, every},
                          Case{{"--screenshot-every", "10"}, "option '--screenshot-every' needs --screenshot PATH"}}) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error) << c.args[0];
    }
    // The usage text has no newline at its end, so whoever prints it must add one.
    EXPECT_EQ(LaunchOptions::Usage(),
              "usage: brewdock [--headless] [--frames N] [--seed N] [--data-dir DIR] [--set-pref KEY=VALUE] "
              "[--screenshot PATH] [--screenshot-every N]");
}

// The first source that is set wins: the option, then the XDG directory, then the home directory.
// The environment values stand in the order data, cache, home. A directory from the option is used
// as it is with its cache inside, while the others get a "brewdock" folder. In the last row
// neither a cache directory nor a home is known, so the cache goes below the data directory.
TEST(LaunchOptions, DataDirectoryComesFromTheOptionThenXdgThenHome) {
    struct Case {
        std::string option;
        LaunchEnvironment environment;
        std::string data;
        std::string cache;
    };
    for (const Case& c : {
             Case{"/tmp/save", {"/xdg/data", "/xdg/cache", "/home/p"}, "/tmp/save", "/tmp/save/cache"},
             Case{"", {"/xdg/data", "/xdg/cache", "/home/p"}, "/xdg/data/brewdock", "/xdg/cache/brewdock"},
             Case{"", {"", "", "/home/p"}, "/home/p/.local/share/brewdock", "/home/p/.cache/brewdock"},
             // Relative XDG values do not count.
             Case{"", {"rel/data", "rel/cache", "/home/p"}, "/home/p/.local/share/brewdock", "/home/p/.cache/brewdock"},
             Case{"", {"/xdg/data", "", ""}, "/xdg/data/brewdock", "/xdg/data/brewdock/cache"},
         }) {
        LaunchOptions options;
        options.dataDirectory = c.option;
        std::string error;
        auto paths = options.ResolvePaths(c.environment, error);
        ASSERT_TRUE(paths) << error;
        EXPECT_EQ(paths->persistentData, c.data);
        EXPECT_EQ(paths->temporaryCache, c.cache);
    }
}

TEST(LaunchOptions, RelativeDataDirectoryIsTakenFromTheCurrentOne) {
    LaunchOptions options;
    options.dataDirectory = "save/../saves";
    std::string error;
    // The empty environment is enough, because a directory from the option needs none of its
    // values. The result is absolute and the ".." is resolved: "save/../saves" becomes "saves"
    // below the current directory.
    auto paths = options.ResolvePaths({}, error);
    ASSERT_TRUE(paths);
    EXPECT_EQ(paths->persistentData, (std::filesystem::current_path() / "saves").string());
}

TEST(LaunchOptions, NoDataHomeAtAllIsARefusal) {
    std::string error;
    // All three values are empty, so there is nothing to build a path from. The caller gets a
    // reason that names the ways out, not a guessed directory.
    EXPECT_FALSE(LaunchOptions{}.ResolvePaths({"", "", ""}, error));
    EXPECT_EQ(error, "cannot choose a data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
}

TEST(LaunchOptions, TheScreenshotFolderMustExist) {
    TestSupport::TemporaryFolder folder{"shots"};
    // The temporary stream is closed at the end of this statement, so the file exists when the
    // cases below use its name as a folder.
    std::ofstream((folder.path() / "file").string()) << "x";
    struct Case {
        std::string path;
        std::string error;  // "" accepts
    };
    // An empty path means that no screenshot was asked for and is accepted. A bare file name has
    // no folder part and is accepted as well. A regular file in place of the folder gets the same
    // message as a missing one.
    for (const Case& c : {Case{"", ""}, Case{"cafe.png", ""}, Case{(folder.path() / "cafe.png").string(), ""},
                          Case{(folder.path() / "missing/cafe.png").string(),
                               "the screenshot folder '" + (folder.path() / "missing").string() + "' does not exist"},
                          Case{(folder.path() / "file/cafe.png").string(),
                               "the screenshot folder '" + (folder.path() / "file").string() + "' does not exist"}}) {
        LaunchOptions options;
        options.screenshotPath = c.path;
        std::string error;
        // The result and the message must agree: an accepted path leaves the error empty.
        EXPECT_EQ(options.CheckScreenshotFolder(error), c.error.empty()) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
}

TEST(LaunchOptions, TheScreenshotFolderMustBeWritable) {
    // Permission bits do not hold root back, so the refusal could not be provoked there.
    if (geteuid() == 0) GTEST_SKIP() << "root may write in any folder";
    TestSupport::TemporaryFolder folder{"shots"};
    const std::filesystem::path locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    // The owner may list and enter the folder but not write in it, which separates this refusal
    // from the one for a missing folder.
    chmod(locked.c_str(), 0500);
    LaunchOptions options;
    options.screenshotPath = (locked / "cafe.png").string();
    std::string error;
    EXPECT_FALSE(options.CheckScreenshotFolder(error));
    EXPECT_EQ(error, "the screenshot folder '" + locked.string() + "' cannot be written");
    // The permissions are given back before the temporary folder is cleaned up at the end of the
    // scope. The checks above are not fatal, so this line is reached even when one of them fails.
    chmod(locked.c_str(), 0700);
}
