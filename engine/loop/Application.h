// Facts about the running application and the requests it makes of the platform (quit, open a URL); paths and
// identity are plain settable values, set from the command line or by tests.
#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Application {
public:
    // Android unless a test says otherwise.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);
    static bool isEditor();          // true for the editor platforms
    static bool isMobilePlatform();  // Android and iPhone

    static const std::string& version();  // default "1.0"
    static void SetVersion(std::string value);
    static const std::string& identifier();  // the package name; default "com.company.product"
    static void SetIdentifier(std::string value);
    static const std::string& productName();
    static void SetProductName(std::string value);
    static const std::string& companyName();
    static void SetCompanyName(std::string value);

    // True from FrameLoop::Start (or the first frame) until quit has been delivered.
    static bool isPlaying();
    static bool isFocused();

    // -1 (the default) lets the platform choose; the real-time runner then paces at 30 frames per second.
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);

    // Records the request; the runner stops after the current frame and delivers OnApplicationQuit.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    // Recorded, never opened: the platform layer (or a test) reads the list.
    static void OpenURL(std::string url);
    static const std::vector<std::string>& openedUrls();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);

    // Default "" each, until the start-up sets them.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string value);
    static const std::string& temporaryCachePath();
    static void SetTemporaryCachePath(std::string value);
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string value);
    static const std::string& dataPath();
    static void SetDataPath(std::string value);

private:
    friend class FrameLoop;
    friend class World;
    static void SetPlaying(bool value);
    static void SetFocused(bool value);
    static void Reset();
};

class QualitySettings {
public:
    // Frames per vertical blank: 0 turns vertical sync off (then targetFrameRate paces), 1 by default.
    static int vSyncCount();
    static void SetVSyncCount(int value);  // clamped to 0..4

private:
    friend class World;
    static void Reset();
};

}  // namespace Engine
