// The engine's analytics switch.
#include "engine/analytics/Analytics.h"

#include <atomic>

namespace Engine {

namespace {
// Holds one process-wide atomic flag, created as true on first use, so code running during static
// initialisation can use it too.
std::atomic<bool>& Switch() {
    static std::atomic<bool> enabled{true};
    return enabled;
}
}  // namespace

bool Analytics::Enabled() { return Switch().load(); }
void Analytics::SetEnabled(bool enabled) { Switch().store(enabled); }
void Analytics::ResetForTests() { Switch().store(true); }

}  // namespace Engine
