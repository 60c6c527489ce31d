// Setting up the café scene and its tray, and sending the cup and tray away and back.
#include "game/cafe/Cafe.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/cafe/CafeRoots.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeBackgroundController.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/Cup.h"

namespace {

// Builds the café in a fixed order, then moves the player's cup and the tray out of sight and
// back. Hiding is immediate, while showing runs one sequence that slides the tray home and makes
// the cup jump to its place. That sequence is found by a shared id when a new return replaces it,
// and through a stored handle when it has to be finished early.
constexpr float TrayReturnSeconds = 0.7f;
constexpr int CupReturnJumps = 3;
constexpr float CupReturnSeconds = 1.0f;
constexpr float CupReturnJumpPower = 12.0f;

// Asked for anew at each use, so a changed cup is picked up; empty without a coffee service.
Engine::Ref<Cup> PlayerCup() {
    auto coffee = Services::Coffee();
    return coffee ? coffee->CurrentCup() : Engine::Ref<Cup>();
}

}  // namespace

void Cafe::Initialize() {
    auto roots = gameObject()->GetComponent<CafeRoots>();
    if (!roots) throw Core::InvalidOperationException("The café has no CafeRoots.");
    // Must come before TrayRoot() is read below. The door, queue and upgrade controllers are
    // optional, but the roots and the tray root are not.
    roots->Initialize();
    if (cafeDoorController) cafeDoorController->Initialize();
    cafeCharactersQueue = gameObject()->GetComponent<CafeCharactersQueue>();
    if (cafeCharactersQueue) cafeCharactersQueue->Initialize();
    cafeUpgradeController = gameObject()->GetComponent<CafeUpgradeController>();
    if (cafeUpgradeController) cafeUpgradeController->Initialize();
    if (!CafeRoots::TrayRoot()) throw Core::InvalidOperationException("The café has no tray root.");
    currentTray = CreateTray(CafeRoots::TrayRoot());
    currentTray->Initialize();
}

void Cafe::SetVisibleBackground(bool visible, bool fast) {
    if (!currentTray) return;
    if (auto stand = currentTray->CoffeeBackground()) stand->SetVisibleBackground(visible, fast);
}

void Cafe::SetUpgrade(UpgradeCafeType type, int objectLevel, bool animated) {
    if (cafeUpgradeController) cafeUpgradeController->Upgrade(type, objectLevel, animated);
}

void Cafe::SetVisibleCupAndTray(bool visible) {
    if (visible) {
        ShowCupAndTray();
        return;
    }
    if (auto cup = PlayerCup()) cup->SetIsHidden(true);
    // Without a hidden root the tray stays where it is; only the cup is hidden.
    if (currentTray && CafeRoots::TrayHiddenRoot()) {
        currentTray->transform()->SetPosition(CafeRoots::TrayHiddenRoot()->position());
    }
}

void Cafe::ShowCupAndTray() {
    auto cup = PlayerCup();
    if (cup) cup->SetJumpState(false);
    // Ends an earlier return so that two never move the same tray. It must come before the new
    // sequence takes this id, or it would end that one too.
    Engine::TweenManager::KillById(VisibleCupAndTrayAnimationId, true);

    auto sequence = Engine::Sequence::Create();
    sequence.SetId(std::string(VisibleCupAndTrayAnimationId));
    sequence.SetLink(gameObject());
    if (currentTray && CafeRoots::TrayRoot()) {
        sequence.Append(Engine::TransformTweens::Move(currentTray->transform(), CafeRoots::TrayRoot()->position(),
                                                      TrayReturnSeconds)
                            .SetEase(Engine::Ease::OutBack));
    }
    if (cup) {
        // Without a cached root the cup jumps on the spot.
        const auto home = CafeRoots::CachedCupRoot();
        auto jumps = cup->JumpCupToPosition(home ? home->position() : cup->transform()->position(), CupReturnJumps,
                                            CupReturnSeconds, CupReturnJumpPower, true);
        // The jump may bring its own completion callback, so it is fetched before OnComplete sets
        // a new one and is run first.
        auto landed = jumps.CompleteCallback();
        jumps.OnComplete([cup, landed] {
            if (landed) landed();
            if (!cup) return;
            cup->SetIsHidden(false);
            cup->SetJumpState(true);
        });
        // Inserted at 0, the cup starts together with the tray; appended, it would wait out the
        // tray's 0.7 s.
        sequence.Insert(0.0f, jumps);
    }
    // Captures a handle, not a plain pointer, so a café destroyed in the meantime is left alone.
    sequence.OnComplete([self = Engine::Ref<Cafe>(this)] {
        if (self) self->cupAndStandSequence = {};
    });
    cupAndStandSequence = sequence;
}

// Brings a running return to its end at once; without one it does nothing.
void Cafe::FastShowJumpingCup() {
    if (cupAndStandSequence.IsActive()) cupAndStandSequence.Complete();
}

Engine::Ref<Tray> Cafe::CreateTray(const Engine::Ref<Engine::Transform>& root) {
    auto trayTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Cafe::TrayPath);
    if (!trayTemplate) {
        throw Core::InvalidOperationException("No tray template at \"" + std::string(Paths::Cafe::TrayPath) + "\".");
    }
    auto tray = Engine::Instantiate(trayTemplate, root)->GetComponent<Tray>();
    if (!tray) throw Core::InvalidOperationException("The tray template has no Tray.");
    // Places the tray exactly on its root, whatever offset the template has.
    tray->transform()->SetLocalPosition(Engine::Vector3::zero);
    return tray;
}
