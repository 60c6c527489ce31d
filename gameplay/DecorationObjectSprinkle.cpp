// The particle topping's run.
#include "gameplay/DecorationObjectSprinkle.h"

#include <string>

#include "framework/scheduling/Scheduler.h"
#include "game/audio/HapticType.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeSurfaceMesh.h"

namespace {

// Zero while there is no sprinkle data, so the haptics then switch on and off without a lag.
float VibrationDelay() { return Data::Sprinkle() ? Data::Sprinkle()->VibrationDelay() : 0.0f; }

}  // namespace

void DecorationObjectSprinkle::StartDecoration() {
    auto vibration = Services::Vibration();
    if (vibration && info) vibration->SetVibrationDelay(HapticType::Selection, info->vibrationFrequency);
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::DecorateFallDown));
    // A start during a running sprinkle only renews the haptic spacing and the sound; going on
    // would play the particles again and complete twice.
    if (decorationSequence.IsActive()) return;

    // The callbacks run later, when the topping may be gone, so each tests this reference before
    // using it.
    Engine::Ref<DecorationObjectSprinkle> self(this);
    auto scheduler = Modules::General::Scheduler::Instance();
    decorationSequence = Engine::Sequence::Create();
    if (decorParticleSystem) decorParticleSystem->Play();
    scheduler->CallMethodWithDelay(
        this,
        [self] {
            if (self) self->isVibrating = true;
        },
        VibrationDelay(), false);
    // The bare interval acts as the timer for the end. With a sprinkling time of 2 s and a
    // vibration delay of 0.3 s, isVibrating is set from 0.3 s to 2.3 s, while Complete comes at 2
    // s.
    decorationSequence.AppendInterval(Data::Sprinkle() ? Data::Sprinkle()->SprinklingTime() : 0.0f);
    decorationSequence.OnComplete([self] {
        if (!self) return;
        if (auto haptics = Services::Vibration()) haptics->ResetVibrationDelay(HapticType::Selection);
        if (self->decorParticleSystem) self->decorParticleSystem->Stop();
        Modules::General::Scheduler::Instance()->CallMethodWithDelay(
            self.Get(),
            [self] {
                if (self) self->isVibrating = false;
            },
            VibrationDelay(), false);
        self->Complete();
    });
}

// Asks for a haptic on every step while the flag is set; the spacing comes from the delay
// StartDecoration gave the vibration service, not from here.
void DecorationObjectSprinkle::CustomUpdate(float /*deltaTime*/) {
    if (!isVibrating) return;
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::Selection);
}

void DecorationObjectSprinkle::SetTargetObject(const Engine::Ref<CoffeeSurfaceMesh>& surface,
                                               const Engine::Ref<Engine::Transform>& /*root*/,
                                               const Engine::Ref<Cup>& /*cup*/) {
    if (decorParticleSystem && surface) decorParticleSystem->collision().SetPlane(0, surface->transform());
}

void DecorationObjectSprinkle::FreezeSelf(bool freeze) {
    if (!decorParticleSystem) return;
    if (freeze) {
        decorParticleSystem->Pause(true);
        return;
    }
    // Play has to come first: it lifts the pause so that the live particles move again, and Stop
    // then ends only the emission. Emission ends here even if no freeze came before.
    decorParticleSystem->Play();
    decorParticleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}
