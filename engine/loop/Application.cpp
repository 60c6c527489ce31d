// Plain storage for the application facts; nothing here talks to a real platform.
#include "engine/loop/Application.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Keeps the application's facts in one struct and the vertical sync count in a separate integer,
// which the Application and QualitySettings methods read and write directly. Setters store the
// value and do nothing more, so code that must react has to read it again. Quit and OpenURL work
// the same way: they leave a request here for others to pick up. The member initializers double as
// the reset values, because Reset assigns a freshly built struct. Nothing here takes a lock, so
// threads sharing this state need their own ordering.
struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0";
    std::string identifier = "com.company.product";
    std::string productName = "Brewdock";
    std::string companyName = "Quarrin";
    bool playing = false;
    bool focused = true;
    int targetFrameRate = -1;
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<std::string> openedUrls;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string streamingAssetsPath;
    std::string dataPath;
};

// Built on the first call, so static initializers in other source files can use Application
// whatever order they run in.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Held apart from ApplicationState, so Application::Reset leaves it alone; a full reset needs
// QualitySettings::Reset too.
int& VSyncCount() {
    static int count = 1;
    return count;
}

}  // namespace

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform value) { State().platform = value; }

// The editors are listed one by one because their values (0, 7, 16) lie between those of the
// players, which rules out a range test.
bool Application::isEditor() {
    auto p = State().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    auto p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// Hands out a reference into the shared state, as the other string getters do: a later setter call
// or Reset changes the text behind it, so copy it to keep it.
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string value) { State().version = std::move(value); }
const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string value) { State().identifier = std::move(value); }
const std::string& Application::productName() { return State().productName; }
void Application::SetProductName(std::string value) { State().productName = std::move(value); }
const std::string& Application::companyName() { return State().companyName; }
void Application::SetCompanyName(std::string value) { State().companyName = std::move(value); }

bool Application::isPlaying() { return State().playing; }
bool Application::isFocused() { return State().focused; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int value) { State().targetFrameRate = value; }

// Returns to the caller, whose remaining code still runs. The last call wins: Quit(3) followed by
// Quit(0) leaves exit code 0. The flag stays set until Reset.
void Application::Quit(int exitCode) {
    State().quitRequested = true;
    State().exitCode = exitCode;
}
bool Application::quitRequested() { return State().quitRequested; }
int Application::exitCode() { return State().exitCode; }

// Repeated addresses are kept, in call order. Growth may move the strings, so hold the list's
// reference rather than one to an element.
void Application::OpenURL(std::string url) { State().openedUrls.push_back(std::move(url)); }
const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability value) { State().reachability = value; }

const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string value) { State().persistentDataPath = std::move(value); }
const std::string& Application::temporaryCachePath() { return State().temporaryCachePath; }
void Application::SetTemporaryCachePath(std::string value) { State().temporaryCachePath = std::move(value); }
const std::string& Application::streamingAssetsPath() { return State().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string value) { State().streamingAssetsPath = std::move(value); }
const std::string& Application::dataPath() { return State().dataPath; }
void Application::SetDataPath(std::string value) { State().dataPath = std::move(value); }

void Application::SetPlaying(bool value) { State().playing = value; }
void Application::SetFocused(bool value) { State().focused = value; }
void Application::Reset() { State() = ApplicationState{}; }

int QualitySettings::vSyncCount() { return VSyncCount(); }
// Out-of-range values are pulled to the nearest end instead of refused: -1 is stored as 0 and 9 as
// 4.
void QualitySettings::SetVSyncCount(int value) { VSyncCount() = std::clamp(value, 0, 4); }
void QualitySettings::Reset() { VSyncCount() = 1; }

}  // namespace Engine
