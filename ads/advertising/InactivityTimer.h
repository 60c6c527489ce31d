// Counts the player's idle time from the last touch and ticks once per idle second.
#pragma once

#include <functional>

#include "core/events/Event.h"
#include "framework/helpers/SingletonSceneComponent.h"

namespace Modules::Advertising {

// Scene singleton, created on first access; its per-frame update is the only counter. Idle time is scaled game
// time; holding the primary pointer button (the first touch) keeps it at 0.
class InactivityTimer : public General::SingletonSceneComponent<InactivityTimer> {
public:
    static constexpr float invokeDelay = 1.0f;  // seconds of idle time between ticks

    Core::Event<> OnUpdateInactivityTimer;
    // Absent: always count. Answering false pauses the count without resetting it.
    std::function<bool()> UpdateTimerCondition;

    float InactivityTime() const { return inactivityTime; }
    void ResetInactivityTimer() {
        inactivityTime = 0.0f;
        lastInvokeTime = 0.0f;
    }

protected:
    void Update() override;

private:
    float inactivityTime = 0.0f;
    float lastInvokeTime = 0.0f;
};

}  // namespace Modules::Advertising
