// The engine's start-up and headless run: paths, seeds, the store, the engine hooks, and the executable's flow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/random/RandomSource.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/EngineRuntime.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TemporaryFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A clean engine, store, input and random source around a temporary data directory.
class EngineRuntimeTest : public ::testing::Test {
protected:
    // The cleaning runs on both sides of a test: before it against state left by other tests in
    // the process, and after it so that nothing set here reaches the next one.
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // The store, world, resources, input and random source are all global, so each needs its own
    // reset. After a test this runs ahead of the fixture's destruction, which means the store is
    // closed before the temporary folder member goes away.
    static void Clean() {
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        World::ResetForTests();
        Resources::ResetForTests();
        Input::Reset();
        Core::SetRandom(nullptr);
    }
    // Only the path is put together here. The directory is not created, which leaves that work to
    // Boot.
    LaunchOptions OptionsIn(const std::string& folder) const {
        LaunchOptions options;
        options.dataDirectory = (base / folder).string();
        options.headless = true;
        return options;
    }
    // The helper returns void because a fatal assertion needs that. Such a failure ends the helper
    // alone: the calling test is marked as failed but continues.
    void BootOrFail(const LaunchOptions& options) {
        std::string error;
        ASSERT_TRUE(EngineRuntime::Boot(options, LaunchEnvironment{}, error)) << error;
    }

    // The folder must stay declared above base, because members are initialised in order of
    // declaration and base is bound to the folder's path.
    TestSupport::TemporaryFolder folder{"runtime"};
    const fs::path& base = folder.path();
};

// Records whether the space key went down in each frame.
struct KeyWatcher : SceneComponent {
    // One entry is added per Update, so the index is the number of the frame since the component
    // was added.
    std::vector<bool> downs;

protected:
    void Update() override { downs.push_back(Input::GetKeyDown(KeyCode::Space)); }
};

// Counts down once per Update. Starting from 3 the values are 2, 1 and 0, so the quit with code 4
// comes in the third frame, and later values are negative and do not ask again.
struct QuitInFrame : SceneComponent {
    int frame = 3;

protected:
    void Update() override {
        if (--frame == 0) Application::Quit(4);
    }
};

}  // namespace

TEST_F(EngineRuntimeTest, BootCreatesTheDirectoriesAndSetsTheApplicationPaths) {
    // Neither "save" nor "nested" exists yet, so Boot has to create the parents too.
    BootOrFail(OptionsIn("save/nested"));
    const fs::path data = base / "save/nested";
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_directory(data / "cache"));
    EXPECT_EQ(Application::persistentDataPath(), data.string());
    EXPECT_EQ(Application::temporaryCachePath(), (data / "cache").string());
    EXPECT_EQ(Application::streamingAssetsPath(), std::string(BREWDOCK_ASSETS_DIR) + "/StreamingAssets");
    EXPECT_EQ(Application::dataPath(), BREWDOCK_ASSETS_DIR);
    // Nothing has been written to the store by the test, so the file comes from opening it during
    // Boot.
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite"));
}

TEST_F(EngineRuntimeTest, BootFailsWhenTheDataDirectoryCannotBeMade) {
    // A regular file takes the name that the wanted path needs as a directory, so nothing can be
    // created below it.
    std::ofstream(base / "file") << "in the way";
    std::string error;
    EXPECT_FALSE(EngineRuntime::Boot(OptionsIn("file/save"), LaunchEnvironment{}, error));
    // Finding the text at position 0 means that the message starts with it. Whatever follows the
    // quoted path is left unchecked.
    EXPECT_EQ(error.rfind("cannot create the directory '" + (base / "file/save").string() + "'", 0), 0u) << error;
}

// The engine and the core draw from separate streams, and one seed has to set both. The second
// Boot in the same process must start them again, or the next draws would continue the old
// sequences.
TEST_F(EngineRuntimeTest, SeedMakesBothRandomStreamsRepeat) {
    LaunchOptions options = OptionsIn("save");
    options.seed = 7;
    BootOrFail(options);
    float engineFirst = Random::value();
    int coreFirst = Core::Random().NextInt(0, 1000000);
    BootOrFail(options);
    EXPECT_EQ(Random::value(), engineFirst);
    EXPECT_EQ(Core::Random().NextInt(0, 1000000), coreFirst);
}

TEST_F(EngineRuntimeTest, BootPutsTheOptionsPrefsIntoTheStoreUnsaved) {
    LaunchOptions options = OptionsIn("save");
    // The key "name" is given twice, and the later value wins: "Grace" replaces "Ada".
    options.prefs = {{"name", "Ada"}, {"cup", "large"}, {"name", "Grace"}};
    BootOrFail(options);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Grace");
    EXPECT_EQ(PlayerPrefs::GetString("cup"), "large");
    // The simulated kill drops everything that was not saved. That "name" is gone afterwards shows
    // that Boot only set the values and did not write them out.
    PlayerPrefs::SimulateKillForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(EngineRuntimeTest, InputEdgesEndAtTheEndOfEachFrame) {
    BootOrFail(OptionsIn("save"));
    FrameLoop::Start();
    auto watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    // The key goes down before the first frame and is never released. The false in frames two and
    // three therefore shows that the edge has ended, not that the key came up.
    Input::InjectKey(KeyCode::Space, true);
    FrameLoop::StepFrames(3, EngineRuntime::kHeadlessFrameSeconds);
    EXPECT_EQ(watcher->downs, (std::vector<bool>{true, false, false}));
}

TEST_F(EngineRuntimeTest, StoreIsSavedWhenTheApplicationPauses) {
    BootOrFail(OptionsIn("save"));
    FrameLoop::Start();
    PlayerPrefs::SetInt("unsaved", 1);
    // This first half is the control: without a pause a new value does not survive the kill. Only
    // against that does the surviving "coins" below prove that the pause saved it.
    PlayerPrefs::SimulateKillForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::SetInt("coins", 5);
    FrameLoop::SendApplicationPause(false);
    FrameLoop::SendApplicationPause(true);
    PlayerPrefs::SimulateKillForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

TEST_F(EngineRuntimeTest, HeadlessRunQuitsAtTheEndOfItsLastFrameAndSavesTheStore) {
    BootOrFail(OptionsIn("save"));
    int quits = 0;
    // The hook counts its calls, so that a quit delivered twice would be noticed as well as one
    // that is missing.
    EngineHooks::AddQuitHook([&] { ++quits; });
    FrameLoop::Start();
    PlayerPrefs::SetString("name", "Ada");
    // The result is the number of frames that were run. Reaching the limit ends the game like a
    // quit does: the hook runs once and the application no longer plays.
    EXPECT_EQ(EngineRuntime::RunHeadless(10), 10);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Application::isPlaying());
    // The test never saves by itself, so a name that outlives the kill was saved by the run's
    // ending.
    PlayerPrefs::SimulateKillForTests();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
}

TEST_F(EngineRuntimeTest, HeadlessRunStopsWhenTheGameQuits) {
    BootOrFail(OptionsIn("save"));
    FrameLoop::Start();
    GameObject::Create("Quitter")->AddComponent<QuitInFrame>();
    // The limit of 100 is only an upper bound. The component quits in its third Update, that frame
    // is still counted, and the run returns 3.
    EXPECT_EQ(EngineRuntime::RunHeadless(100), 3);
    EXPECT_EQ(Application::exitCode(), 4);
}

// Runs the whole path of the executable in one call: options, boot, registration of scenes,
// loading of the first scene, frames, summary and exit code. The two streams are passed in, so the
// output can be compared as text.
TEST_F(EngineRuntimeTest, MainRunsTheGameHeadlessAndPrintsItsSummary) {
    bool registered = false;
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> args = {"--headless", "--frames", "10", "--data-dir", (base / "save").string()};
    int code = EngineRuntime::Main(
        args, LaunchEnvironment{},
        [&] {
            // The callback has to run before the first scene is loaded, because the name "Boot" is
            // only known once it is registered here.
            registered = true;
            SceneManager::RegisterScene("Boot", [] { GameObject::Create("Boot"); });
        },
        "Boot", out, err);
    // The run ended by its frame limit and no game code asked for another exit code, so it is 0.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(registered);
    EXPECT_EQ(out.str(), "brewdock: ran 10 frames headless (0.2 s game time)\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_TRUE(fs::exists(base / "save/prefs.sqlite"));
}

// Leaving out --frames selects the real-time run, so the game itself must end it. The exit code is
// then the 4 given to Quit.
TEST_F(EngineRuntimeTest, MainWithoutFramesRunsInRealTimeUntilTheGameQuits) {
    std::ostringstream out;
    std::ostringstream err;
    int code = EngineRuntime::Main(
        {"--headless", "--data-dir", (base / "save").string(), "--set-pref", "name=Ada"}, LaunchEnvironment{},
        [] {
            QualitySettings::SetVSyncCount(0);
            // At 200 frames per second a frame lasts about 5 ms, which keeps the three real-time
            // frames short.
            Application::SetTargetFrameRate(200);
            SceneManager::RegisterScene("Boot", [] { GameObject::Create("Quitter")->AddComponent<QuitInFrame>(); });
        },
        "Boot", out, err);
    EXPECT_EQ(code, 4);
    // A run in real time leaves the core timers on the clock, unlike one with stepped frames.
    EXPECT_FALSE(Core::TimerTime::IsStepped());
    // Only the beginning is compared, because the seconds after the bracket depend on how long the
    // frames really took.
    EXPECT_EQ(out.str().rfind("brewdock: running until quit\nbrewdock: ran 3 frames headless (", 0), 0u) << out.str();
    PlayerPrefs::Open((base / "save").string());
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");  // saved on the way out
}

TEST_F(EngineRuntimeTest, MainWithoutADisplayRunsHeadlessAfterOneLine) {
    // A window system that does not exist stands for a machine without a display.
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because the pointer from getenv may no longer be valid once the variable
    // is changed.
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "brewdock-no-display", 1);
    std::ostringstream out;
    std::ostringstream err;
    // Without --headless a window is tried first, and its failure is not fatal: the run goes on
    // and returns 0. The empty callback and empty scene name show that neither is needed for a
    // run.
    int code = EngineRuntime::Main({"--frames", "1", "--data-dir", (base / "save").string()}, LaunchEnvironment{}, {},
                                   "", out, err);
    // The variable belongs to the whole process, so it is put back before any check. If it was not
    // set at all it has to be removed, since an empty value would not be the same state.
    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(code, 0);
    const std::string said = err.str();
    EXPECT_EQ(said.rfind("brewdock: cannot open the window (", 0), 0u) << said;
    // The ending is exactly 20 characters long, newline included. Together with the prefix above
    // this leaves only the reason in the middle open, as its wording comes from the window
    // library.
    EXPECT_EQ(said.substr(said.size() - 20), "); running headless\n") << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(out.str(), "brewdock: ran 1 frame headless (0.0 s game time)\n");
}

// The folder is checked before the registration callback is called, so a bad path costs no run.
// The message names the folder and not the file, and the exit code is 2 as for other bad options.
TEST_F(EngineRuntimeTest, MainRefusesAScreenshotFolderThatDoesNotExist) {
    std::ostringstream out;
    std::ostringstream err;
    bool registered = false;
    const std::string shot = (base / "missing" / "cafe.png").string();
    int code = EngineRuntime::Main(
        {"--headless", "--frames", "1", "--screenshot", shot}, LaunchEnvironment{}, [&] { registered = true; }, "", out,
        err);
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(registered);
    EXPECT_EQ(err.str(), "brewdock: the screenshot folder '" + (base / "missing").string() + "' does not exist\n");
}

// With 5 frames and every second one kept, frames 2 and 4 are written with their number in front
// of the extension. Frame 5 is not a multiple of 2 and gets no numbered file. As the last frame it
// goes to the plain path instead.
TEST_F(EngineRuntimeTest, AHeadlessRunWithScreenshotsLeavesTheNthFramesAndTheLast) {
    std::ostringstream out;
    std::ostringstream err;
    const std::string shot = (base / "cafe.png").string();
    int code = EngineRuntime::Main({"--headless", "--frames", "5", "--data-dir", (base / "save").string(),
                                    "--screenshot", shot, "--screenshot-every", "2"},
                                   LaunchEnvironment{}, {}, "", out, err);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(fs::exists(base / "cafe-2.png"));
    EXPECT_TRUE(fs::exists(base / "cafe-4.png"));
    EXPECT_FALSE(fs::exists(base / "cafe-5.png"));
    EXPECT_TRUE(fs::exists(base / "cafe.png"));
}

// A refusal writes the reason and then the usage to the error stream and leaves the output stream
// empty. The callback is not reached.
TEST_F(EngineRuntimeTest, MainRefusesBadOptionsWithTheUsageAndExitCodeTwo) {
    std::ostringstream out;
    std::ostringstream err;
    bool registered = false;
    int code = EngineRuntime::Main(
        {"--frames", "many"}, LaunchEnvironment{}, [&] { registered = true; }, "Boot", out, err);
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(registered);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "brewdock: option '--frames' needs a whole number of at least 1\n"
              "usage: brewdock [--headless] [--frames N] [--seed N] [--data-dir DIR] [--set-pref KEY=VALUE] "
              "[--screenshot PATH] [--screenshot-every N]\n");
}

// Help that was asked for is a success, so the same usage text goes to the output stream with code
// 0, not to the error stream.
TEST_F(EngineRuntimeTest, MainWithHelpPrintsTheUsage) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(EngineRuntime::Main({"--help"}, LaunchEnvironment{}, {}, "", out, err), 0);
    EXPECT_EQ(out.str(),
              "usage: brewdock [--headless] [--frames N] [--seed N] [--data-dir DIR] [--set-pref KEY=VALUE] "
              "[--screenshot PATH] [--screenshot-every N]\n");
}

// The time is rounded to one decimal, so 1.56 becomes 1.6 and 0.0166 becomes 0.0. A count of 1
// takes the singular "frame", and the last argument switches the wording from headless to the
// window.
TEST(EngineRuntime, SummaryStatesFramesAndGameTime) {
    EXPECT_EQ(EngineRuntime::Summary(600, 10.0f), "brewdock: ran 600 frames headless (10.0 s game time)");
    EXPECT_EQ(EngineRuntime::Summary(1, 0.0166f), "brewdock: ran 1 frame headless (0.0 s game time)");
    EXPECT_EQ(EngineRuntime::Summary(90, 1.56f), "brewdock: ran 90 frames headless (1.6 s game time)");
    EXPECT_EQ(EngineRuntime::Summary(90, 1.56f, true), "brewdock: ran 90 frames in the window (1.6 s game time)");
}
