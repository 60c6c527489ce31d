// Haptic rate limiting: a global gap on scaled game time, per-kind intervals on real time.
#include "game/audio/VibrationPlayer.h"

#include "engine/haptics/Haptics.h"
#include "engine/loop/Time.h"
#include "engine/objects/Routine.h"

namespace {

// Passes a haptic to the engine only when two gates are open: a flag shared by all kinds and the
// time since that kind last fired. PlayVibration checks both, sends, closes the flag and records
// the time. A refused request changes neither gate and is not kept for later.
void SendToDevice(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return Engine::Haptics::Play(Engine::HapticKind::Selection);
        case HapticType::Success:
            return Engine::Haptics::Play(Engine::HapticKind::Success);
        case HapticType::Warning:
            return Engine::Haptics::Play(Engine::HapticKind::Warning);
        case HapticType::Failure:
            return Engine::Haptics::Play(Engine::HapticKind::Failure);
        case HapticType::LightImpact:
            return Engine::Haptics::Play(Engine::HapticKind::LightImpact);
        case HapticType::MediumImpact:
            return Engine::Haptics::Play(Engine::HapticKind::MediumImpact);
        case HapticType::HeavyImpact:
            return Engine::Haptics::Play(Engine::HapticKind::HeavyImpact);
        case HapticType::None:
            return;
    }
}

}  // namespace

void VibrationPlayer::PlayVibration(HapticType type) {
    if (!canPlayVibration || !CanPlayVibrationType(type)) return;
    SendToDevice(type);
    canPlayVibration = false;
    // Stepped twice: the first step sets waited and asks for the delay, the second reopens the
    // flag and ends the routine.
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
    // A kind with no recorded haptic has nothing to wait for.
    if (last == lastVibrationTime.end()) return true;
    auto delay = vibrationDelays.find(type);
    const double interval = delay == vibrationDelays.end() ? MinVibrationDelay : delay->second;
    // With an interval of 0.2 s and a last haptic at 10.0, a request at 10.1 is refused and one at
    // 10.25 passes.
    return Engine::Time::realtimeSinceStartupAsDouble() - last->second >= interval;
}

void VibrationPlayer::ResetForTests() { Engine::Haptics::Reset(); }
