// The cup's idle hops, its hop to a place and its reactions to the game state.
#include "gameplay/Cup.h"

#include <string>

#include "engine/loop/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateType.h"
#include "game/flow/Services.h"
#include "gameplay/CupSteamController.h"

namespace {

using Engine::Ease;
using Engine::TransformTweens;
using Engine::Vector3;

// The café's sequence that brings the cup and tray back; a cup that goes must not leave it half way.
constexpr std::string_view kCupTrayAnimationId = "cup_tray_animation";

// Squashed before and after a hop, stretched in the air.
const Vector3 kSquash(1.1f, 0.9f, 1.1f);
// The opposite of kSquash: a tenth narrower and a tenth taller.
const Vector3 kStretch(0.9f, 1.1f, 0.9f);

}  // namespace

void Cup::SetSteamState(bool isActive) {
    if (steamController) steamController->SetSteamState(isActive);
}

// Switching on only sets the flag, and Update starts the hop when its countdown runs out.
// Switching off also finishes a hop under way.
void Cup::SetJumpState(bool value) {
    isJumping = value;
    if (!value) KillIdleSequence();
}

// Works on a copy of the handle, because the completion callback clears the member while the kill
// is still running.
void Cup::KillIdleSequence() {
    // Completing runs the sequence's own end, which forgets it.
    Engine::Sequence running = jumpingStateSequence;
    running.Kill(true);
    jumpingStateSequence = {};
}

// Only the target's z counts; x and y stay at the start's. The cup leaves its parent for the
// flight and returns to it at the end. countJumps must be at least 1, as it divides both time and
// distance.
Engine::Sequence Cup::JumpCupToPosition(Vector3 target, int countJumps, float jumpDuration, float jumpPower,
                                        bool isUseRotate) {
    auto self = transform();
    const Vector3 start = self->position();
    const float distance = target.z - start.z;
    const float hop = jumpDuration / static_cast<float>(countJumps);

    Engine::TweenManager::KillById(JumpCupSequenceId, true);
    // Read after the kill: completing an earlier jump puts the cup back under its parent, and
    // before that the parent would be empty and lost for good.
    Engine::Ref<Engine::Transform> parent = self->parent();
    self->SetParent({}, true);

    Engine::Sequence hops = Engine::Sequence::Create();
    for (int i = 1; i <= countJumps; ++i) {
        // Measured from the start, not from the last landing, so rounding does not build up: from
        // z 0 to 4 in two jumps the landings are 2 and 4.
        const Vector3 landing =
            start + Vector3::forward * (distance * static_cast<float>(i) / static_cast<float>(countJumps));
        hops.Append(TransformTweens::Scale(self, kSquash, 0.05f).SetEase(Ease::Linear));
        hops.Append(TransformTweens::Jump(self, landing, jumpPower, 1, hop).SetEase(Ease::Linear));
        // Join runs the stretch alongside the jump, while the squash after it waits for the
        // landing. One round thus lasts 0.05 + 1.5 x hop, or 0.425 seconds for a hop of 0.25.
        hops.Join(TransformTweens::Scale(self, kStretch, hop / 2.0f).SetEase(Ease::Linear));
        hops.Append(TransformTweens::Scale(self, kSquash, hop / 2.0f).SetEase(Ease::Linear));
    }
    hops.Append(TransformTweens::Scale(self, Vector3::one, 0.2f).SetEase(Ease::Linear));
    hops.OnComplete([self, parent] {
        if (!self) return;
        self->SetParent(parent, true);
        // The cup ends at its parent's origin, wherever the last landing was.
        self->SetLocalPosition(Vector3::zero);
    });

    Engine::Sequence jump = Engine::Sequence::Create();
    jump.SetId(std::string(JumpCupSequenceId));
    jump.Append(hops);
    if (isUseRotate) {
        Engine::Sequence wobble = Engine::Sequence::Create();
        // 340 degrees is a tilt of -20, mirrored by the +20 later in the wobble.
        wobble.Append(TransformTweens::Rotate(self, Vector3(340.0f, 0.0f, 0.0f), 0.05f).SetEase(Ease::Linear));
        wobble.Append(TransformTweens::Rotate(self, Vector3::zero, hop / 2.0f).SetEase(Ease::Linear));
        wobble.Append(TransformTweens::Rotate(self, Vector3(20.0f, 0.0f, 0.0f), hop / 4.0f).SetEase(Ease::Linear));
        wobble.Append(TransformTweens::Rotate(self, Vector3::zero, hop / 4.0f).SetEase(Ease::Linear));
        // Waits out the landing squash, so the next tilt does not begin while the cup is still
        // settling.
        wobble.AppendInterval(hop / 2.0f + 0.05f);
        wobble.SetLoops(countJumps, Engine::LoopType::Restart);
        wobble.OnComplete([self] {
            if (self) self->SetEulerAngles(Vector3::zero);
        });
        jump.Join(wobble);
    }
    return jump;
}

void Cup::OnEnable() {
    // A held token means the cup is already subscribed, so enabling it again does not double the
    // handler. Without a manager the token stays empty and the next enabling tries again.
    if (gameStateToken) return;
    if (auto manager = GameManager::Instance()) {
        gameStateToken =
            manager->OnGameStateChanged.Subscribe([this](GameStateType state) { HandleGameStateChanged(state); });
    }
}

void Cup::OnDestroy() {
    if (auto manager = GameManager::InstanceIfExist()) manager->OnGameStateChanged.Unsubscribe(gameStateToken);
    gameStateToken = {};
    Engine::TweenManager::KillById(kCupTrayAnimationId, true);
}

// Menu leaves the countdown as it stands; the two drawing states finish a running hop at once so
// the cup is back in place. Other states change nothing.
void Cup::HandleGameStateChanged(GameStateType state) {
    switch (state) {
        case GameStateType::Menu:
            isJumping = true;
            break;
        case GameStateType::LaunchLevel:
        case GameStateType::CoffeeDraw:
            SetJumpState(false);
            break;
        default:
            break;
    }
}

void Cup::Update() {
    if (isHidden || !isJumping) return;
    // The countdown stands still while the cup is hidden or not jumping, and a new hop needs it
    // below zero.
    if (jumpTimeLeft >= 0.0f) {
        jumpTimeLeft -= Engine::Time::deltaTime();
        return;
    }
    jumpTimeLeft = JumpSeconds;
    KillIdleSequence();
    // The target is the cup's own position, so the distance is 0 and it makes two hops of 0.25
    // seconds on the spot.
    Engine::Sequence idle = JumpCupToPosition(transform()->position(), 2, 0.5f, 6.0f, false);
    idle.SetDelay(IdleJumpDelay);
    idle.OnStart([] {
        if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::CupJumpIdle));
    });
    Engine::Ref<Cup> self(this);
    idle.OnComplete([self] {
        if (self) self->jumpingStateSequence = {};
    });
    // Kept so that SetJumpState and the next round can finish this hop early.
    jumpingStateSequence = idle;
}
