// Fires haptics, at most one every 0.05 s overall and each kind no sooner than its own interval after itself.
#pragma once

#include <map>

#include "engine/objects/SceneComponent.h"
#include "game/audio/HapticType.h"

class VibrationPlayer : public Engine::SceneComponent {
public:
    static constexpr float MinVibrationDelay = 0.05f;

    // One haptic request of the kind to the device's haptic facility (Engine::Haptics), with no plain-vibration
    // fall-back; None asks for nothing. Nothing while the global 0.05 s gap runs or the kind's own interval has
    // not passed.
    void PlayVibration(HapticType type);
    // The kind's least interval between two haptics (replacing an earlier one); reset brings back 0.05 s.
    void SetVibrationTypeDelay(HapticType type, float delay) { vibrationDelays[type] = delay; }
    void ResetVibrationTypeDelay(HapticType type) { vibrationDelays.erase(type); }
    bool CanPlayVibrationType(HapticType type) const;

    // Forgets the device's recorded haptics.
    static void ResetForTests();

private:
    std::map<HapticType, float> vibrationDelays;
    std::map<HapticType, double> lastVibrationTime;  // real seconds since start-up
    bool canPlayVibration = true;
};
