// The device's haptic facility as a stand-in: each request is recorded with its kind and time (and written to the
// engine log when printing is on, as the debug build does); nothing vibrates.
#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// The facility's preset patterns, named by role.
enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// "selection", "success", "warning", "failure", "light impact", "medium impact", "heavy impact".
std::string_view HapticKindName(HapticKind kind);

struct HapticRequest {
    HapticKind kind = HapticKind::Selection;
    double time = 0.0;  // real seconds since start-up
};

class Haptics {
public:
    Haptics() = delete;

    // One haptic of the kind, with no fall-back to a plain vibration. With printing on, the engine log gets
    // "[Haptics] <kind> at <seconds> s" (seconds with three decimals). Main thread only.
    static void Play(HapticKind kind);
    // Every request since start-up (or the last Reset), oldest first.
    static const std::vector<HapticRequest>& requests();

    static bool printsRequests();
    static void SetPrintsRequests(bool value);  // off by default

    // Forgets the requests and turns printing off (tests).
    static void Reset();
};

}  // namespace Engine
