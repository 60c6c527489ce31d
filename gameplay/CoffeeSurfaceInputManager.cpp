// The input-collider switch by pitcher movement mode.
#include "gameplay/CoffeeSurfaceInputManager.h"

#include "devtools/ua/UaService.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"

namespace {

// Without the pitcher data there is no follow mode to honour: the static collider serves.
PitcherMoveType DefaultMovement() {
    // Data::Pitchers() may be null, so it is tested before it is read.
    auto pitchers = Data::Pitchers();
    return pitchers ? pitchers->DefaultPitcherMovement() : PitcherMoveType::None;
}

}  // namespace

void CoffeeSurfaceInputManager::RefreshCollidersStates(PitcherMoveType type) {
    // One flag drives both colliders with opposite values, so FollowMove turns the static one off
    // and None or another mode turns it on.
    const bool follow = type == PitcherMoveType::FollowMove;
    if (inputColliderStatic) inputColliderStatic->SetActive(!follow);
    if (inputColliderDynamic) inputColliderDynamic->SetActive(follow);
}

void CoffeeSurfaceInputManager::Start() { RefreshCollidersStates(DefaultMovement()); }

void CoffeeSurfaceInputManager::OnEnable() {
    auto ua = Services::Ua();
    if (!ua) return;
    // Keeps the very service that issued the token, and keeps it weakly, so OnDisable does not
    // depend on what Services::Ua() returns by then.
    subscribedUa = ua;
    uaSubscription = ua->OnSettingsUpdated.Subscribe([this](UaService& service) { HandleSettingsUpdated(service); });
}

void CoffeeSurfaceInputManager::OnDisable() {
    // A service that is already gone fails the lock and needs no unsubscribing. Clearing both
    // fields makes a repeated OnDisable do nothing.
    if (auto ua = subscribedUa.lock()) ua->OnSettingsUpdated.Unsubscribe(uaSubscription);
    subscribedUa.reset();
    uaSubscription = {};
}

void CoffeeSurfaceInputManager::HandleSettingsUpdated(UaService& service) {
    PitcherMoveType type = PitcherMoveType::None;
    // The mode is worked out afresh on each update, so an override that has been withdrawn gives
    // way to the data's default.
    RefreshCollidersStates(service.TryGetPitcherMovementType(type) ? type : DefaultMovement());
}
