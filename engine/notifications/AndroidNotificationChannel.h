// A notification channel as the engine's local-notification package registers it with the OS.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Notifications {

// The OS scale of how strongly a channel's notifications interrupt.
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

// What the lock screen shows of a notification: Private hides its content until unlocked.
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct AndroidNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;  // milliseconds off, on, off, ...; empty for none
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
};

}  // namespace Engine::Notifications
