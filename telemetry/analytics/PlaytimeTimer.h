// Counts the time frames run, saves it every 30 s and announces every five minutes of play in total.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"

namespace Modules::Analytics {

// Main thread. The total survives launches in the key-value store; up to 30 s since the last save are lost
// when the process ends.
class PlaytimeTimer : public Engine::SceneComponent {
public:
    static constexpr const char* PlaytimeSecondsKey = "analytics.playtime_seconds";
    static constexpr int PlaytimeToSaveSeconds = 30;
    static constexpr int EventSendIntervalSeconds = 300;

    // Raised with the total play time in minutes (5, 10, 15, ...).
    Core::Event<int> OnPlaytimeShouldBeSent;

protected:
    // Keeps its object across scene loads.
    void Awake() override;
    // Unscaled frame time; at 30 s the stored total grows by 30 (the part beyond is dropped), without a flush.
    void Update() override;

private:
    float timer = 0.0f;  // unscaled seconds since the last save
};

}  // namespace Modules::Analytics
