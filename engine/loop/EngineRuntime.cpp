// Start-up wiring of the engine modules and the headless runner; the order here is the engine's start-up order.
#include "engine/loop/EngineRuntime.h"

#include <filesystem>
#include <memory>
#include <ostream>

#include "core/random/RandomSource.h"
#include "core/text/NumberFormat.h"
#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/window/FramePresenter.h"
#include "engine/window/GameWindow.h"

#ifndef BREWDOCK_ASSETS_DIR
// Takes the program from its command line to its exit code. Main parses the options, has Boot
// prepare directories, paths, random seeds, preferences and hooks, then opens the window and
// audio, registers the game and starts the frame loop. Frames run headless for a given count or in
// real time until a quit, after which the player parts and the preferences are closed and a
// summary is printed. Bad options return 2 and a failed boot returns 1, while a missing window or
// audio device only gets a message.
#define BREWDOCK_ASSETS_DIR "assets"
#endif

namespace Engine {

namespace {

// Ids of the hooks registered below, remembered so that a later registration can replace them. The
// initial 0 names no hook, so the first removal does nothing.
struct RuntimeHooks {
    HookId inputReset = 0;
    HookId saveOnPause = 0;
    HookId saveOnQuit = 0;
};

RuntimeHooks& Hooks() {
    static RuntimeHooks hooks;
    return hooks;
}

bool CreateDirectory(const std::string& path, std::string& error) {
    std::error_code code;
    // The result is ignored because it is also false for a directory that already exists, which is
    // fine here; real failures arrive in the error code.
    std::filesystem::create_directories(path, code);
    if (code || !std::filesystem::is_directory(path)) {
        error = "cannot create the directory '" + path + "'" + (code ? ": " + code.message() : std::string());
        return false;
    }
    return true;
}

}  // namespace

// Both directories must exist before any path is published or the preferences are opened. On a
// false return the Application paths are untouched, though the first directory may already have
// been created.
bool EngineRuntime::Boot(const LaunchOptions& options, const LaunchEnvironment& environment, std::string& error) {
    std::optional<LaunchPaths> paths = options.ResolvePaths(environment, error);
    if (!paths) return false;
    if (!CreateDirectory(paths->persistentData, error) || !CreateDirectory(paths->temporaryCache, error)) {
        return false;
    }
    Application::SetPersistentDataPath(paths->persistentData);
    Application::SetTemporaryCachePath(paths->temporaryCache);
    Application::SetStreamingAssetsPath(std::string(BREWDOCK_ASSETS_DIR) + "/StreamingAssets");
    Application::SetDataPath(BREWDOCK_ASSETS_DIR);

    // The engine's Random and the core random source are separate generators, so both are seeded
    // for a repeatable run. Without the option neither is touched.
    if (options.seed) {
        Random::InitState(*options.seed);
        Core::SetRandom(std::make_shared<Core::MersenneRandomSource>(static_cast<uint32_t>(*options.seed)));
    }

    PlayerPrefs::Open(paths->persistentData);
    // Comes after Open so that the command line's values go on top of what the store holds.
    for (const auto& [key, value] : options.prefs) PlayerPrefs::SetString(key, value);
    RegisterEngineHooks();
    return true;
}

// Removes its earlier hooks first, so calling it again leaves one of each instead of saving twice.
// After EngineHooks::Reset the old ids match nothing, since ids are not reused.
void EngineRuntime::RegisterEngineHooks() {
    RuntimeHooks& hooks = Hooks();
    EngineHooks::Remove(hooks.inputReset);
    EngineHooks::Remove(hooks.saveOnPause);
    EngineHooks::Remove(hooks.saveOnQuit);
    // Loads finished this frame may still read this frame's input in their completion handlers.
    Resources::InstallFrameHook();
    hooks.inputReset = EngineHooks::AddEndOfFrameHook([] { Input::EndFrame(); });
    hooks.saveOnPause = EngineHooks::AddPauseHook([](bool paused) {
        // Saves on the way into a pause only; resuming writes nothing.
        if (paused) PlayerPrefs::Save();
    });
    hooks.saveOnQuit = EngineHooks::AddQuitHook([] { PlayerPrefs::Save(); });
}

// Requests the quit before the last step, so that the last counted frame is the one that delivers
// it. With 3 frames the request precedes the third step and 3 is returned; if the game quits
// during frame 2, the result is 2. A count of 0 runs no frame and requests no quit.
int EngineRuntime::RunHeadless(int frames) {
    int run = 0;
    while (run < frames) {
        // A quit already requested is left alone, because Quit(0) would overwrite the exit code
        // the game chose.
        if (run == frames - 1 && !Application::quitRequested()) Application::Quit(0);
        FrameLoop::Step(kHeadlessFrameSeconds);
        ++run;
        // A frame that ends with a quit request delivers the quit; nothing runs after it.
        if (Application::quitRequested()) break;
    }
    return run;
}

int EngineRuntime::RunUntilQuit() {
    const int before = Time::frameCount();
    FrameLoop::RunRealTime();
    // The difference leaves out frames counted before this call.
    return Time::frameCount() - before;
}

void EngineRuntime::Shutdown() { PlayerPrefs::Close(); }

// For 3 frames and 1.5 seconds without a window this gives "brewdock: ran 3 frames headless (1.5 s
// game time)".
std::string EngineRuntime::Summary(int frames, float gameSeconds, bool inWindow) {
    const std::string seconds = Core::FormatNumber(static_cast<double>(gameSeconds), "F1");
    return "brewdock: ran " + std::to_string(frames) + (frames == 1 ? " frame" : " frames") +
           (inWindow ? " in the window (" : " headless (") + seconds + " s game time)";
}

void EngineRuntime::OpenPlayer(const LaunchOptions& options, std::ostream& err) {
    if (!options.headless) {
        std::string reason;
        if (!GameWindow::Open(reason)) {
            // Audio is tried only once the window is open, so a run that falls back to headless is
            // silent as well.
            err << "brewdock: cannot open the window (" << reason << "); running headless\n";
        } else if (!AudioOutput::Open(reason)) {
            err << "brewdock: cannot open the audio device (" << reason << "); running silent\n";
        }
    }
    FramePresenter::Install(options.screenshotPath, options.screenshotEvery);
}

void EngineRuntime::ClosePlayer(std::ostream& err) {
    std::string error;
    // Finishes the presenter while the window is still open. A failure is printed but does not
    // change the exit code.
    if (!FramePresenter::Finish(error)) err << "brewdock: " << error << "\n";
    AudioOutput::Close();
    GameWindow::Close();
}

int EngineRuntime::Main(const std::vector<std::string>& args, const LaunchEnvironment& environment,
                        const std::function<void()>& registerGame, std::string_view firstScene, std::ostream& out,
                        std::ostream& err) {
    std::string error;
    std::optional<LaunchOptions> options = LaunchOptions::Parse(args, error);
    if (!options) {
        err << "brewdock: " << error << "\n" << LaunchOptions::Usage() << "\n";
        return 2;
    }
    if (options->help) {
        out << LaunchOptions::Usage() << "\n";
        return 0;
    }
    if (!options->CheckScreenshotFolder(error)) {
        err << "brewdock: " << error << "\n";
        return 2;
    }
    if (!Boot(*options, environment, error)) {
        err << "brewdock: " << error << "\n";
        return 1;
    }
    OpenPlayer(*options, err);
    // Read now because ClosePlayer closes the window before the summary needs the answer.
    const bool inWindow = GameWindow::isOpen();
    // Runs after Boot, so the game can use paths and preferences, and before Start, so its start
    // hooks and first scene are in place.
    if (registerGame) registerGame();
    FrameLoop::Start(firstScene);
    int frames = 0;
    if (options->frames) {
        frames = RunHeadless(*options->frames);
    } else {
        // Flushed now: whoever waits on the output knows the game is up and can be asked to quit.
        out << "brewdock: running until quit" << std::endl;
        frames = RunUntilQuit();
    }
    ClosePlayer(err);
    Shutdown();
    out << Summary(frames, Time::time(), inWindow) << std::endl;
    return Application::exitCode();
}

}  // namespace Engine
