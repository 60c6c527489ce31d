// One frame of the idle count.
#include "ads/advertising/InactivityTimer.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace Modules::Advertising {

// Adds each untouched frame's time to the idle count and raises the tick once the delay has
// passed.
void InactivityTimer::Update() {
    if (Engine::Input::GetMouseButton(0)) {
        ResetInactivityTimer();
        return;
    }
    if (UpdateTimerCondition && !UpdateTimerCondition()) return;
    inactivityTime += Engine::Time::deltaTime();
    // One tick per frame at most: a 2.5 s frame from 0 ticks once, and the next is due at 3.5.
    if (inactivityTime - lastInvokeTime >= invokeDelay) {
        lastInvokeTime = inactivityTime;
        OnUpdateInactivityTimer.Raise();
    }
}

}  // namespace Modules::Advertising
