// The play-time count per frame and its five-minute announcements.
#include "telemetry/analytics/PlaytimeTimer.h"

#include "engine/loop/Time.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace Modules::Analytics {

// Adds up unscaled frame time, moves it into the stored total in 30-second steps and raises an
// event when that total reaches a multiple of five minutes.
void PlaytimeTimer::Awake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void PlaytimeTimer::Update() {
    timer += Engine::Time::unscaledDeltaTime();
    if (timer < static_cast<float>(PlaytimeToSaveSeconds)) return;
    const int total = General::CustomPlayerPrefs::GetInt(PlaytimeSecondsKey, 0) + PlaytimeToSaveSeconds;
    General::CustomPlayerPrefs::SetInt(PlaytimeSecondsKey, total);
    timer = 0.0f;
    // A stored 270 becomes 300 and raises 5; 330 raises nothing.
    if (total % EventSendIntervalSeconds == 0) OnPlaytimeShouldBeSent.Raise(total / 60);
}

}  // namespace Modules::Analytics
