// Choosing, feeding and running a pitcher's movement mode, with the auto help.
#include "gameplay/PitcherMoveController.h"

#include <string>

#include "core/errors/Exception.h"
#include "devtools/ua/UaService.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/FingerMove.h"
#include "gameplay/FollowMove.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherAutoHelp.h"
#include "gameplay/PitcherController.h"
#include "gameplay/PitchersData.h"
#include "gameplay/TouchMove.h"
#include "ui/popups/PopupManager.h"

namespace {

// FingerMove stands in when the pitchers' data is not available.
PitcherMoveType DefaultMovement() {
    auto pitchers = Data::Pitchers();
    return pitchers ? pitchers->DefaultPitcherMovement() : PitcherMoveType::FingerMove;
}

}  // namespace

PitcherMoveController::~PitcherMoveController() = default;

// OnEnable subscribes to these two components and skips whichever was not found.
void PitcherMoveController::Awake() {
    pitcherController = GetComponent<PitcherController>();
    pitcherAnimationController = GetComponent<PitcherAnimationController>();
}

void PitcherMoveController::Initialize(const Engine::Ref<Engine::Transform>& root,
                                       const Engine::Ref<Engine::Transform>& rotationPoint,
                                       const Engine::Ref<MilkCup>& cup, MoveType moveType,
                                       const Engine::Ref<CoffeeSurfaceController>& surface) {
    // The nodes must be stored before SwitchMovement runs, because the new mode is constructed
    // from these fields.
    moveRoot = root;
    cupRotationMove = rotationPoint;
    milkCup = cup;
    coffeeSurface = surface;
    MoveType custom = MoveType::None;
    auto ua = Services::Ua();
    // custom is used only when the call reports success; otherwise the caller's moveType applies.
    SwitchMovement(ua && ua->TryGetPitcherMovementType(custom) ? custom : moveType);
}

void PitcherMoveController::SwitchMovement(MoveType moveType) {
    // None on a fresh controller also returns here, as currentMovement starts as None. Once a mode
    // runs, None goes on to the default case and throws.
    if (moveType == currentMovement) return;
    if (pitcherMove) pitcherMove->Dispose();
    auto pitchers = Data::Pitchers();
    auto surfaceData = Data::CoffeeSurface();
    // These fallbacks apply when the data is missing. Only FollowMove and FingerMove take the
    // offset and radius; TouchMove works from the pitcher and its root.
    const Engine::Vector2 offset = pitchers ? pitchers->FingerOffset() : Engine::Vector2(0.0f, -0.75f);
    const float radius = surfaceData ? surfaceData->SurfaceRadius() : 5.0f;
    std::unique_ptr<IPitcherMove> next;
    switch (moveType) {
        case MoveType::FollowMove:
            next = std::make_unique<FollowMove>(moveRoot, cupRotationMove, milkCup, offset, radius);
            break;
        case MoveType::TouchMove:
            next = std::make_unique<TouchMove>(pitcherController, moveRoot);
            break;
        case MoveType::FingerMove:
            next = std::make_unique<FingerMove>(moveRoot, cupRotationMove, milkCup, offset, radius);
            break;
        // None and Gestures end here, since neither has a mode class to build.
        default:
            throw Core::ArgumentOutOfRangeException(
                "moveType", "Actual value was " + std::to_string(static_cast<int>(moveType)) + ".");
    }
    // The old mode is destroyed by this assignment, after the new one has been built, and the type
    // is updated right after it so that the two stay in step.
    pitcherMove = std::move(next);
    currentMovement = moveType;
}

bool PitcherMoveController::CanPouring() const { return !pitcherMove || pitcherMove->CanPouring(); }

bool PitcherMoveController::CanSlopePouring() const { return !pitcherMove || pitcherMove->CanSlopePouring(); }

void PitcherMoveController::StartMovement() {
    if (pitcherMove) pitcherMove->StartMovement();
}

void PitcherMoveController::ResetMovement() {
    if (pitcherMove) pitcherMove->ResetMovement();
}

// The mode is disposed but not released: pitcherMove and currentMovement keep their values, so
// later calls still reach the same object.
void PitcherMoveController::Dispose() {
    if (pitcherMove) pitcherMove->Dispose();
}

void PitcherMoveController::MoveSmoothlyToPosition(Engine::Vector3 position) {
    if (pitcherMove) pitcherMove->MoveSmoothlyToPosition(position);
}

// A dynamic_cast of a null pointer yields null, so a controller without a mode is treated like one
// whose mode is not TouchMove, and nothing is handed over.
void PitcherMoveController::TakeOverMovement(PitcherMoveController& from) {
    auto* incoming = dynamic_cast<TouchMove*>(pitcherMove.get());
    auto* outgoing = dynamic_cast<TouchMove*>(from.pitcherMove.get());
    if (incoming && outgoing) incoming->TakeOverPath(*outgoing);
}

void PitcherMoveController::OnEnable() {
    if (auto ua = Services::Ua()) {
        // The service is remembered weakly, so Unsubscribe addresses the same instance even if
        // Services::Ua() returns another one by then, and this controller does not keep it alive.
        subscribedUa = ua;
        uaToken = ua->OnSettingsUpdated.Subscribe([this](UaService& service) { HandleSettingsUpdated(service); });
    }
    if (pitcherController) {
        // The handler reads pitcherMove when the event arrives, so a switch of mode needs no new
        // subscription.
        pouringToken = pitcherController->OnPouring.Subscribe([this](PitcherController& pitcher) {
            if (pitcherMove) pitcherMove->OnPoring(pitcher);
        });
    }
    if (pitcherAnimationController) {
        // Every OnAnimate event resets the movement of whichever mode is current at that moment.
        animateToken =
            pitcherAnimationController->OnAnimate.Subscribe([this](PitcherAnimationController&) { ResetMovement(); });
    }
}

void PitcherMoveController::Unsubscribe() {
    // If the service is already gone the lock is empty and there is nothing to leave.
    if (auto ua = subscribedUa.lock()) ua->OnSettingsUpdated.Unsubscribe(uaToken);
    subscribedUa.reset();
    if (pitcherController) pitcherController->OnPouring.Unsubscribe(pouringToken);
    if (pitcherAnimationController) pitcherAnimationController->OnAnimate.Unsubscribe(animateToken);
}

void PitcherMoveController::OnDisable() {
    // The subscriptions go first, so no pouring, animation or settings event can reach the mode
    // after it has been disposed.
    Unsubscribe();
    Dispose();
}

void PitcherMoveController::HandleSettingsUpdated(UaService& service) {
    MoveType type = MoveType::None;
    // When the settings hold no override, the data's default movement is taken, not the moveType
    // that was once given to Initialize.
    if (!service.TryGetPitcherMovementType(type)) type = DefaultMovement();
    SwitchMovement(type);
}

void PitcherMoveController::Update() {
    if (GameplayState::Current() != GameStateType::CoffeeDraw || PopupManager::IsRewardPopupActive()) return;
    if (pitcherMove) {
        // A missing animation controller counts as not animating. The forced update stays outside
        // this test, so it goes on during an animation while the input step pauses.
        if (!pitcherAnimationController || !pitcherAnimationController->IsAnimate()) pitcherMove->CustomUpdate();
        pitcherMove->ForceMovementUpdate();
    }
    auto pitchers = Data::Pitchers();
    if (pitchers && pitchers->AutoHelpSettings() && coffeeSurface) {
        // The help runs after the mode's own step and so starts from this frame's position. It
        // does not depend on a mode being present or on the animation state.
        PitcherAutoHelp::Step(*pitchers->AutoHelpSettings(), *coffeeSurface, moveRoot);
    }
}
