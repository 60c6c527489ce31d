// Sounding a click.
#include "ui/kit/ButtonSoundBehaviour.h"

#include "game/flow/Services.h"

// Looks up both services afresh on each click, and a missing sound service does not hold back the
// haptic.
void ButtonSoundBehaviour::OnPointerClick(Engine::EventSystems::PointerEventData&) {
    if (auto sound = Services::Sound()) sound->PlaySound(soundKey);
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(vibrationType);
}
