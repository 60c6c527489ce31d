// Fires haptics, at most one every 0.05 s overall and each kind no sooner than its own interval after itself.
#pragma once

#include <map>

#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"
#include "game/audio/HapticType.h"

class VibrationPlayer : public Engine::SceneComponent {
public:
    static constexpr float MinVibrationDelay = 0.05f;

    // The device's haptic facility listens here; each raise is one haptic request, with no plain-vibration
    // fall-back. Process-wide; cleared by ResetForTests.
    static inline Core::Event<HapticType> OnHapticRequested;

    // Nothing while the global 0.05 s gap runs or the kind's own interval has not passed.
    void PlayVibration(HapticType type);
    // The kind's least interval between two haptics (replacing an earlier one); reset brings back 0.05 s.
    void SetVibrationTypeDelay(HapticType type, float delay) { vibrationDelays[type] = delay; }
    void ResetVibrationTypeDelay(HapticType type) { vibrationDelays.erase(type); }
    bool CanPlayVibrationType(HapticType type) const;

    static void ResetForTests() { OnHapticRequested.Clear(); }

private:
    std::map<HapticType, float> vibrationDelays;
    std::map<HapticType, double> lastVibrationTime;  // real seconds since start-up
    bool canPlayVibration = true;
};
