// Records haptic requests on the real clock and echoes them to the engine log when asked.
#include "engine/haptics/Haptics.h"

#include <string>

#include "core/text/NumberFormat.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Time.h"

namespace Engine {

namespace {

// Stores haptic requests in one process-wide record, in the order they were played. Play stamps
// the request with the real time, appends it and then logs it if printing is on. There is no lock,
// so the calls must stay on one thread.
struct HapticsState {
    std::vector<HapticRequest> requests;
    bool print = false;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return "selection";
        case HapticKind::Success:
            return "success";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::Failure:
            return "failure";
        case HapticKind::LightImpact:
            return "light impact";
        case HapticKind::MediumImpact:
            return "medium impact";
        case HapticKind::HeavyImpact:
            return "heavy impact";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

void Haptics::Play(HapticKind kind) {
    HapticsState& state = State();
    const HapticRequest request{kind, Time::realtimeSinceStartupAsDouble()};
    state.requests.push_back(request);
    if (state.print) {
        Debug::Log("[Haptics] " + std::string(HapticKindName(kind)) + " at " + Core::FormatNumber(request.time, "F3") +
                   " s");
    }
}

// This is a reference to the live list, not a snapshot: a later Play may move its elements, and
// Reset empties it.
const std::vector<HapticRequest>& Haptics::requests() { return State().requests; }
bool Haptics::printsRequests() { return State().print; }
void Haptics::SetPrintsRequests(bool value) { State().print = value; }
void Haptics::Reset() { State() = HapticsState{}; }

}  // namespace Engine
