// Haptic feedback of the game, honouring the player's saved vibration switch.
#pragma once

#include "engine/objects/Ref.h"
#include "game/audio/HapticType.h"
#include "game/audio/VibrationPlayer.h"

class PlayerDataService;

class VibrationService {
public:
    // Creates the scene object "VibrationPlayer" with its player component.
    explicit VibrationService(PlayerDataService& playerData);
    VibrationService(const VibrationService&) = delete;
    VibrationService& operator=(const VibrationService&) = delete;

    bool IsVibrationEnabled() const;
    void SetIsVibrationEnabled(bool value);

    // A haptic of the kind when the switch is on (the player's limits apply).
    void PlayVibration(HapticType type);
    void SetVibrationDelay(HapticType type, float delay);
    void ResetVibrationDelay(HapticType type);

    Engine::Ref<VibrationPlayer> Player() const { return player; }

private:
    PlayerDataService& playerData;
    Engine::Ref<VibrationPlayer> player;
};
