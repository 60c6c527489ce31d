// The double pitcher's forwarding and its swap.
#include "gameplay/DoublePitcher.h"

#include "engine/tween/TransformTweens.h"
#include "game/flow/GameStateType.h"
#include "game/flow/Services.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherController.h"
#include "gameplay/PitcherMoveController.h"
#include "gameplay/PitcherMoveUpController.h"

using Engine::Vector3;

namespace {

// Where the outgoing pitcher waits, beside the pouring place.
const Vector3 kSidePlace(-0.8f, 0.0f, 0.7f);

// Asked afresh at each liquid change and compared with pitcherType to tell whether the chocolate
// pitcher is in hand. Without player data ChocolateTube stands in.
PitcherType PlayersChocolatePitcher() {
    auto player = Services::PlayerData();
    return player ? player->GetCurrentChocolatePitcherType() : PitcherType::ChocolateTube;
}

}  // namespace

DoublePitcher::DoublePitcher(Engine::Ref<PitcherController> first, Engine::Ref<PitcherController> second)
    : firstPitcherController(std::move(first)), secondPitcherController(std::move(second)) {}

// Completing the swap here runs its callback, which writes to replaceSequence through a plain
// this, while the members still exist.
DoublePitcher::~DoublePitcher() { replaceSequence.Kill(true); }

// Whatever is not the first pitcher's type selects the second, including None before Initialize.
// GetHiddenPitcher makes the same test with the results exchanged, so the two always name
// different slots; change them together.
Engine::Ref<PitcherController> DoublePitcher::GetCurrentPitcher() const {
    const bool first = firstPitcherController && pitcherType == firstPitcherController->PitcherType();
    return first ? firstPitcherController : secondPitcherController;
}

Engine::Ref<PitcherController> DoublePitcher::GetHiddenPitcher() const {
    const bool first = firstPitcherController && pitcherType == firstPitcherController->PitcherType();
    return first ? secondPitcherController : firstPitcherController;
}

bool DoublePitcher::IsPouring() const {
    auto current = GetCurrentPitcher();
    return current && current->IsPouring();
}

bool DoublePitcher::IsPouringRestricted() const {
    auto current = GetCurrentPitcher();
    return current && current->IsPouringRestricted();
}

// Sets the resting state of both pitchers without a swap sequence; a pitcher without an animation
// controller is skipped.
void DoublePitcher::Initialize(::PitcherType type, const Engine::Ref<CoffeeSurfaceController>&) {
    pitcherType = type;
    for (const auto& pitcher : {firstPitcherController, secondPitcherController}) {
        if (!pitcher || !pitcher->PitcherAnimationController()) continue;
        pitcher->PitcherAnimationController()->SetReplaceState(type == pitcher->PitcherType());
    }
}

void DoublePitcher::ResetPosition() {
    if (firstPitcherController) firstPitcherController->ResetPosition();
    if (secondPitcherController) secondPitcherController->ResetPosition();
}

void DoublePitcher::RefreshMovementType() {
    if (firstPitcherController) firstPitcherController->RefreshMovementType();
    if (secondPitcherController) secondPitcherController->RefreshMovementType();
}

void DoublePitcher::UpdatePitcherControllerState(GameStateType stateType) {
    if (stateType == GameStateType::CoffeeDraw) {
        // Only the pitcher in hand starts its movement and appears; the hidden one stays hidden.
        if (auto current = GetCurrentPitcher()) current->UpdatePitcherControllerState(stateType);
        return;
    }
    if (firstPitcherController) firstPitcherController->UpdatePitcherControllerState(stateType);
    if (secondPitcherController) secondPitcherController->UpdatePitcherControllerState(stateType);
}

// Two steps: first the right pitcher is brought into hand, then that pitcher may be recoloured.
void DoublePitcher::ChangeLiquidType(LiquidType liquidType, bool isForced) {
    const ::PitcherType chocolate = PlayersChocolatePitcher();
    const bool isChocolate = liquidType == LiquidType::Chocolate;
    // Swaps only on a mismatch. Regular pitcher in hand and Chocolate asked for: true against
    // false, so swap. Chocolate pitcher in hand and Chocolate again: true against true, so stay.
    // Chocolate pitcher in hand and another liquid: false against true, so swap back.
    if (isChocolate != (pitcherType == chocolate)) ReplacePitchers();
    // Must be read after the swap, which changes pitcherType at once, so this is already the
    // incoming pitcher.
    auto current = GetCurrentPitcher();
    // The chocolate pitcher keeps its colour on a liquid change.
    if (!isForced && (isChocolate || (current && current->PitcherType() == chocolate))) return;
    // Reached by a forced change for either pitcher, otherwise only by a regular pitcher getting a
    // liquid other than chocolate.
    if (current) current->ChangeLiquid(liquidType, isForced);
}

// With no current pitcher neither callback is called.
void DoublePitcher::SetAnimation(PitcherAnimationType animationType, std::function<void()> endAnimationCallback,
                                 std::function<void()> changeColorCallback) {
    if (auto current = GetCurrentPitcher()) {
        current->SetAnimation(animationType, std::move(endAnimationCallback), std::move(changeColorCallback));
    }
}

void DoublePitcher::SetPitcherVisibility(bool isVisible) {
    if (auto current = GetCurrentPitcher()) current->SetPitcherVisibility(isVisible);
}

void DoublePitcher::DestroyPitcher() {
    // Ends the swap while both pitchers are still there, as its tweens move their animation roots.
    replaceSequence.Kill(true);
    replaceSequence = {};
    if (firstPitcherController) firstPitcherController->DestroyPitcher();
    if (secondPitcherController) secondPitcherController->DestroyPitcher();
}

void DoublePitcher::ReplacePitchers() {
    // A swap still under way jumps to its end first, so the places read below are settled ones and
    // not points in mid-jump.
    replaceSequence.Kill(true);
    replaceSequence = {};
    // Both must be fetched before pitcherType changes at the end, because the lookups depend on
    // it.
    const Engine::Ref<PitcherController> incoming = GetHiddenPitcher();
    const Engine::Ref<PitcherController> outgoing = GetCurrentPitcher();
    if (!incoming || !outgoing) return;
    // An automatic path goes on in the incoming pitcher rather than starting again there.
    auto inMove = incoming->PitcherMoveController();
    auto outMove = outgoing->PitcherMoveController();
    if (inMove && outMove) inMove->TakeOverMovement(*outMove);
    auto inAnimation = incoming->PitcherAnimationController();
    auto outAnimation = outgoing->PitcherAnimationController();
    if (auto moveUp = incoming->PitcherMoveUpController()) moveUp->RefreshPosition();

    auto inNode = incoming->transform();
    auto outNode = outgoing->transform();
    const Vector3 place = outNode->localPosition();
    // Put aside only for a moment, so that the world position of its animation root there can be
    // read as the start of the jump.
    inNode->SetLocalPosition(place + kSidePlace);
    auto inRoot = incoming->AnimationRoot();
    auto outRoot = outgoing->AnimationRoot();
    const Vector3 outFrom = outRoot ? outRoot->position() : Vector3::zero;
    const Vector3 inFrom = inRoot ? inRoot->position() : Vector3::zero;
    // The nodes take their final places at once; only the animation roots below them travel. With
    // the outgoing node at (1, 0, 2), the incoming one passes through (0.2, 0, 2.7) for the
    // reading and ends at (1, 0, 2), while the outgoing one ends at (0.2, 0, 2.7).
    inNode->SetLocalPosition(place);
    outNode->SetLocalPosition(place + kSidePlace);

    Engine::Sequence swap = Engine::Sequence::Create();
    const float seconds = PitcherAnimationController::ReplaceDuration;
    if (inAnimation) {
        // Opens the sequence; the tweens joined below run alongside it rather than after it.
        if (auto show = inAnimation->SetAnimation(PitcherAnimationType::ReplaceShow, {}, {})) swap.Append(show);
    }
    if (inRoot) {
        // Moving the node carried the root along, so it is put back to its recorded world
        // position. The jump to local zero then brings it visibly onto its node.
        inRoot->SetPosition(inFrom);
        Engine::Ref<PitcherController> arriving = incoming;
        swap.Join(
            Engine::TransformTweens::LocalJump(inRoot, Vector3::zero, JumpHeight, 1, seconds).OnComplete([arriving] {
                if (arriving) arriving->ResetMovement();
            }));
    }
    if (outAnimation) {
        if (auto hide = outAnimation->SetAnimation(PitcherAnimationType::ReplaceHide, {}, {})) swap.Join(hide);
    }
    if (outRoot) {
        outRoot->SetPosition(outFrom);
        // The negative height makes this arc dip by 2.5 while the incoming one rises by 2.5, which
        // keeps the two pitchers apart as they change places.
        swap.Join(Engine::TransformTweens::LocalJump(outRoot, Vector3::zero, -JumpHeight, 1, seconds));
    }
    // Holds a plain this, so no swap may outlive the object; the destructor and DestroyPitcher
    // both complete it first.
    swap.OnComplete([this] { replaceSequence = {}; });
    replaceSequence = swap;
    // Set without waiting for the jump, so from here on pouring queries, colour changes and
    // animations go to the incoming pitcher.
    pitcherType = incoming->PitcherType();
}
