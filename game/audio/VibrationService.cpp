// Haptics through the vibration player, gated by the saved switch.
#include "game/audio/VibrationService.h"

#include "engine/objects/GameObject.h"
#include "game/progress/PlayerDataService.h"

// Puts the saved switch in front of a player component that it creates on a scene object of its
// own. Requests read the switch each time, so a change counts from the next one. The player is
// held by a handle and checked before use, since its object can be destroyed separately.
VibrationService::VibrationService(PlayerDataService& playerData) : playerData(playerData) {
    auto object = Engine::GameObject::Create("VibrationPlayer");
    Engine::Object::DontDestroyOnLoad(object);
    player = object->AddComponent<VibrationPlayer>();
}

bool VibrationService::IsVibrationEnabled() const { return playerData.IsVibrationEnabled(); }
void VibrationService::SetIsVibrationEnabled(bool value) { playerData.SetIsVibrationEnabled(value); }

void VibrationService::PlayVibration(HapticType type) {
    if (!playerData.IsVibrationEnabled()) return;
    if (auto live = player.Get()) live->PlayVibration(type);
}

// Not gated by the switch, so intervals set while vibration is off apply once it is on.
void VibrationService::SetVibrationDelay(HapticType type, float delay) {
    if (auto live = player.Get()) live->SetVibrationTypeDelay(type, delay);
}

void VibrationService::ResetVibrationDelay(HapticType type) {
    if (auto live = player.Get()) live->ResetVibrationTypeDelay(type);
}
