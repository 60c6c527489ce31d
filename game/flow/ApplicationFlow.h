// Restarting the application on the device: an alarm relaunches it a second later, then the activity finishes
// and the process ends.
#pragma once

namespace Utils::Helpers {

class ApplicationFlow {
public:
    ApplicationFlow() = delete;

    // True once the restart is scheduled and the process is being ended. What the Java side throws on the way
    // reaches the caller, the player class's handle released.
    static bool RestartApplication();
};

}  // namespace Utils::Helpers
