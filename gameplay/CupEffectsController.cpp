// The result animation of a finished drink.
#include "gameplay/CupEffectsController.h"

#include <cmath>
#include <string>

#include "engine/loop/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "game/audio/HapticType.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "gameplay/RequiredTemplate.h"

// Plays the finished drink's result as one timed sequence while events in the animation clips
// drive the haptics beside it. The names bound here must match the events the clips raise. The
// handlers flip shouldPlayVibration, which Update reads each frame, and the sequence's last step
// clears the same flag, so the haptics end there even if VibrationEnd has not arrived.
CupEffectsController::CupEffectsController() {
    SetAnimationEventHandler("VibrationStart", [this] { VibrationStart(); });
    SetAnimationEventHandler("VibrationEnd", [this] { VibrationEnd(); });
}

Engine::Sequence CupEffectsController::PlayResultAnimation(const Engine::Ref<Engine::Transform>& effectRoot) {
    Engine::Ref<Engine::GameObject> shine = RequiredTemplate::Instantiate(Paths::Vfx::CupShine, effectRoot);
    Modules::General::EngineClassesExtension::LocalReset(shine->transform());
    Engine::Ref<Engine::ParticleSystem> particles = shine->GetComponentInChildren<Engine::ParticleSystem>();
    const auto seconds = static_cast<long long>(std::floor(Engine::Time::realtimeSinceStartupAsDouble()));
    // For example, 12.7 s floors to 12 and picks the jump, 13.2 s floors to 13 and picks the turn.
    lastTrigger = seconds % 2 == 0 ? CupResultJumpTrigger : CupResultRotationTrigger;
    // The callback gets its own copy, so a later call that changes lastTrigger does not alter this
    // sequence.
    const std::string trigger(lastTrigger);

    Engine::Ref<CupEffectsController> self(this);
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.AppendCallback([particles] {
        if (particles) particles->Play();
    });
    sequence.AppendCallback([self, trigger] {
        if (self && self->controller) self->controller->SetTrigger(trigger);
    });
    // The two pauses add up to 2 s, which outlasts the 1.4 s result clips of the default cup.
    sequence.AppendInterval(1.5f);
    sequence.AppendCallback([] {
        if (auto messages = Services::FloatingMessage()) messages->HideAllMessages();
    });
    sequence.AppendInterval(0.5f);
    sequence.AppendCallback([self, shine] {
        if (self) self->shouldPlayVibration = false;
        if (shine) Engine::Object::Destroy(shine);
    });
    return sequence;
}

void CupEffectsController::Update() {
    if (!shouldPlayVibration) return;
    if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::Selection);
}
