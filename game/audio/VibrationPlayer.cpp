// Haptic rate limiting: a global gap on scaled game time, per-kind intervals on real time.
#include "game/audio/VibrationPlayer.h"

#include "engine/loop/Time.h"
#include "engine/objects/Routine.h"

void VibrationPlayer::PlayVibration(HapticType type) {
    if (!canPlayVibration || !CanPlayVibrationType(type)) return;
    OnHapticRequested.Raise(type);
    canPlayVibration = false;
    StartRoutine([this, waited = false]() mutable {
        if (!waited) {
            waited = true;
            return Engine::WaitForSeconds(MinVibrationDelay);
        }
        canPlayVibration = true;
        return Engine::RoutineDone();
    });
    lastVibrationTime[type] = Engine::Time::realtimeSinceStartupAsDouble();
}

bool VibrationPlayer::CanPlayVibrationType(HapticType type) const {
    auto last = lastVibrationTime.find(type);
    if (last == lastVibrationTime.end()) return true;
    auto delay = vibrationDelays.find(type);
    const double interval = delay == vibrationDelays.end() ? MinVibrationDelay : delay->second;
    return Engine::Time::realtimeSinceStartupAsDouble() - last->second >= interval;
}
