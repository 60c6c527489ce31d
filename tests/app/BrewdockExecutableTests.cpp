// The built game executable, run as a player would run it: short headless sessions, the first levels played
// through the real game by the scripted player, a bad command line, and being closed by a signal.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TemporaryFolder.h"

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
    std::string output;  // stdout, and stderr too unless the log is kept apart
    std::string log;     // stderr when kept apart: the engine log of the game's start-up
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// With logApart, stderr goes to log, so output holds only what the executable itself prints.
ProcessRun RunExecutable(const std::string& arguments, bool logApart = false) {
    TestSupport::TemporaryFolder logFolder{"brewdock-log"};
    const fs::path logFile = logFolder.path() / "stderr.txt";
    std::string command =
        "'" + Executable().string() + "' " + arguments + (logApart ? " 2>'" + logFile.string() + "'" : " 2>&1");
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("popen failed");
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (logApart) run.log = ReadText(logFile);
    return run;
}

// Every line of the log is an engine log entry ("[Warning] ...", "[Error] ...").
void ExpectOnlyEngineLogLines(const std::string& log) {
    size_t start = 0;
    while (start < log.size()) {
        const size_t end = log.find('\n', start);
        const std::string line = log.substr(start, end - start);
        EXPECT_EQ(line.rfind('[', 0), 0u) << line;
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// The executable running in the background, its stdout and stderr read through one pipe; killed if a test
// leaves it running.
class RunningExecutable {
public:
    explicit RunningExecutable(const std::vector<std::string>& arguments) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        const std::string program = Executable().string();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid = fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        output = fds[0];
    }
    ~RunningExecutable() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(output);
    }
    RunningExecutable(const RunningExecutable&) = delete;
    RunningExecutable& operator=(const RunningExecutable&) = delete;

    // Reads until the output holds line (true) or ends, or 30 s pass (false).
    bool WaitForLine(const std::string& line) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (text.find(line + "\n") == std::string::npos) {
            if (std::chrono::steady_clock::now() > giveUp || !ReadSome(100)) return false;
        }
        return true;
    }
    void Signal(int signal) const { kill(pid, signal); }
    // Reads the rest of the output and reaps the process: its exit code, or -1 when a signal ended it (also
    // the SIGKILL sent when it has not ended within 30 s).
    int Wait() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ReadSome(100)) {
            if (std::chrono::steady_clock::now() > giveUp) kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Output() const { return text; }

private:
    // False once the output has ended.
    bool ReadSome(int timeoutMs) {
        pollfd ready{output, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) == 0) return true;
        std::array<char, 256> buffer{};
        ssize_t got = read(output, buffer.data(), buffer.size());
        if (got <= 0) return false;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid = -1;
    int output = -1;
    std::string text;
};

using TempDir = TestSupport::TemporaryFolder;

}  // namespace

TEST(BrewdockExecutable, HeadlessRunOfTenFramesExitsCleanlyAndKeepsItsStore) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    TempDir dir;
    ProcessRun run =
        RunExecutable("--headless --frames 10 --seed 7 --data-dir '" + (dir.path() / "save").string() + "'", true);
    EXPECT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_EQ(run.output, "brewdock: ran 10 frames headless (0.2 s game time)\n");
    ExpectOnlyEngineLogLines(run.log);
    EXPECT_TRUE(fs::exists(dir.path() / "save" / "prefs.sqlite"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "save" / "cache"));
}

// Three levels through the real game: a fresh player's first level is IceCream, the third the first bonus level;
// between them the scripted player leaves the result and whatever screen it leads to.
TEST(BrewdockExecutable, AnAutoplayedRunPlaysTheFirstThreeLevelsOfTheRealGameAndPrintsThem) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    TempDir dir;
    const fs::path save = dir.path() / "save";
    ProcessRun run = RunExecutable("--headless --autoplay 3 --seed 7 --data-dir '" + save.string() + "'", true);
    EXPECT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_NE(run.output.find("brewdock: level 1: IceCream: score "), std::string::npos) << run.output;
    for (int level = 1; level <= 3; ++level) {
        const std::string prefix = "brewdock: level " + std::to_string(level) + ": ";
        const size_t line = run.output.find(prefix);
        ASSERT_NE(line, std::string::npos) << run.output;
        const std::string text = run.output.substr(line, run.output.find('\n', line) - line);
        EXPECT_NE(text.find(" star"), std::string::npos) << text;
        const std::string at = "; the finished drink is at ";
        ASSERT_NE(text.find(at), std::string::npos) << text;
        EXPECT_TRUE(fs::exists(text.substr(text.find(at) + at.size()))) << text;
    }
    EXPECT_EQ(run.output.find("brewdock: level 4"), std::string::npos) << run.output;
    // The analytics back ends started through the real start-up.
    EXPECT_TRUE(fs::exists(save / "adjust_sdk_trace.jsonl"));
    EXPECT_TRUE(fs::exists(save / "firebase_sdk_trace.jsonl"));
}

TEST(BrewdockExecutable, AnAutoplayWithoutACountPrintsTheUsageAndExitsWithTwo) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    ProcessRun run = RunExecutable("--headless --autoplay 0");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output.rfind("brewdock: option '--autoplay' needs a whole number of at least 1\nusage: brewdock ", 0),
              0u)
        << run.output;
}

TEST(BrewdockExecutable, BadOptionPrintsTheUsageAndExitsWithTwo) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    ProcessRun run = RunExecutable("--frames nope");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output,
              "brewdock: option '--frames' needs a whole number of at least 1\n"
              "usage: brewdock [--headless] [--frames N] [--seed N] [--data-dir DIR] [--set-pref KEY=VALUE] "
              "[--screenshot PATH] [--screenshot-every N]\n");
}

static constexpr const char* kNetworkError = "[Error] Network exception";

static std::string WithoutLines(const std::string& text, const std::string& line) {
    std::istringstream lines(text);
    std::string kept, current;
    while (std::getline(lines, current)) {
        if (current != line) kept += current + "\n";
    }
    return kept;
}

TEST(BrewdockExecutable, ASeededSteppedRunPrintsTheSameEveryTime) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    TempDir dir;
    const std::string arguments =
        "--headless --frames 600 --seed 7 --data-dir '" + (dir.path() / "save").string() + "'";
    ProcessRun first = RunExecutable(arguments, true);
    ProcessRun second = RunExecutable(arguments, true);
    EXPECT_EQ(first.exitCode, 0) << first.output << first.log;
    EXPECT_EQ(first.output, "brewdock: ran 600 frames headless (10.0 s game time)\n");
    EXPECT_EQ(second.output, first.output);
    // The requests to the unset hosts fail on the HTTP threads in real time, so how many of their errors land
    // within the stepped frames depends on the machine's load; everything else repeats line for line.
    EXPECT_NE(first.log.find(kNetworkError), std::string::npos) << first.log;
    EXPECT_EQ(WithoutLines(second.log, kNetworkError), WithoutLines(first.log, kNetworkError));
    ExpectOnlyEngineLogLines(first.log);
}

TEST(BrewdockExecutable, AQuitSignalClosesTheGameAndKeepsItsUnsavedWrites) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        TempDir dir;
        const std::string save = (dir.path() / "save").string();
        RunningExecutable game({"--headless", "--data-dir", save, "--set-pref", "order=flat white"});
        ASSERT_TRUE(game.WaitForLine("brewdock: running until quit")) << game.Output();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 128 + signal) << game.Output();
        EXPECT_NE(game.Output().find("brewdock: ran "), std::string::npos) << game.Output();

        Engine::PlayerPrefs::Open(save);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("order"), "flat white");
        Engine::PlayerPrefs::Close();
    }
}

TEST(BrewdockExecutable, UnderADisplayTheWindowShowsWhatAHeadlessRunRendersPixelForPixel) {
    if (!fs::exists(Executable())) GTEST_SKIP() << "brewdock is not built beside the tests";
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; ./brewdock test runs this under xvfb-run";
    TempDir dir;
    auto run = [&](const std::string& mode, const std::string& shot) {
        return RunExecutable(mode + " --frames 5 --seed 7 --data-dir '" + (dir.path() / mode).string() +
                                 "' --screenshot '" + (dir.path() / shot).string() + "'",
                             true);
    };
    ProcessRun windowed = run("", "window.png");
    ProcessRun headless = run("--headless", "headless.png");
    EXPECT_EQ(windowed.exitCode, 0) << windowed.output;
    EXPECT_NE(windowed.output.find("brewdock: ran 5 frames in the window (0.1 s game time)\n"), std::string::npos)
        << windowed.output;
    EXPECT_EQ(headless.output, "brewdock: ran 5 frames headless (0.1 s game time)\n");

    auto read = [&](const std::string& name) {
        std::ifstream file(dir.path() / name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Engine::Detail::DecodedImage image;
        std::string error;
        EXPECT_TRUE(Engine::Detail::DecodeImage(bytes, image, error)) << name << ": " << error;
        return image;
    };
    const Engine::Detail::DecodedImage shown = read("window.png");
    const Engine::Detail::DecodedImage rendered = read("headless.png");
    EXPECT_EQ(shown.width, 1080);
    EXPECT_EQ(shown.height, 1920);
    EXPECT_TRUE(shown.rgba == rendered.rgba);
}
