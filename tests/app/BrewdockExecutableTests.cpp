// The built game executable, run as a player would run it: a short headless session and a bad command line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// The executable sits in app/ beside this test program in the build tree; a test build without it skips.
fs::path Executable() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path() / "app" / "brewdock";
}

struct ProcessRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

ProcessRun RunExecutable(const std::string& arguments) {
    std::string command = "'" + Executable().string() + "' " + arguments + " 2>&1";
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("popen failed");
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "brewdock-app-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

}  // namespace

TEST(BrewdockExecutable, HeadlessRunOfTenFramesExitsCleanlyAndKeepsItsStore) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    TempDir dir;
    ProcessRun run = RunExecutable("--headless --frames 10 --seed 7 --data-dir '" + (dir.path / "save").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "brewdock: ran 10 frames headless (0.2 s game time)\n");
    EXPECT_TRUE(fs::exists(dir.path / "save" / "prefs.sqlite"));
    EXPECT_TRUE(fs::is_directory(dir.path / "save" / "cache"));
}

TEST(BrewdockExecutable, BadOptionPrintsTheUsageAndExitsWithTwo) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    ProcessRun run = RunExecutable("--frames nope");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output,
              "brewdock: option '--frames' needs a whole number of at least 1\n"
              "usage: brewdock [--headless] [--frames N] [--seed N] [--data-dir DIR]\n");
}
