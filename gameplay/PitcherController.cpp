// The pitcher's set-up, its frame (aim, restriction, tilt and pour) and its answers to the coffee service.
#include "gameplay/PitcherController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/GameplayState.h"
#include "gameplay/LiquidStream.h"
#include "gameplay/MilkCup.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherMoveController.h"
#include "gameplay/PitcherMoveUpController.h"
#include "gameplay/PitchersData.h"
#include "gameplay/PourRestriction.h"
#include "gameplay/SteamController.h"
#include "ui/popups/PopupManager.h"

using Engine::Vector3;
using Modules::General::EngineClassesExtension::LocalReset;

namespace {

// The rotation point turns about its local x axis only; the other two angles stay as they are.
void SetLocalAngleX(const Engine::Ref<Engine::Transform>& point, float degrees) {
    if (!point) return;
    Vector3 angles = point->localEulerAngles();
    angles.x = degrees;
    point->SetLocalEulerAngles(angles);
}

// From a towards b the shorter way round, at t (0 .. 1).
float ShortestAngle(float a, float b, float t) {
    float d = b - a;
    // Wraps the difference into 0 to 360, and the next line takes the short side. From 350 to 10,
    // -340 becomes 20, so halfway is 360; from 10 to 350, 340 becomes -20, so halfway is 0.
    d = std::clamp(d - std::floor(d / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * t;
}

}  // namespace

// Wires the pitcher to its surface and sibling components. The order matters: the surface is
// stored before the aim is placed, and the milk material is cloned before the move-up controller
// receives it.
void PitcherController::Initialize(::PitcherType type, const Engine::Ref<CoffeeSurfaceController>& surface) {
    if (_aim) _aim->SetActive(false);

    auto self = transform();
    // A new root is put between the pitcher and its former parent, which has to be read before the
    // pitcher is moved under the root. Both are then reset locally.
    auto root = Engine::GameObject::Create("Move_up_root");
    root->transform()->SetParent(self->parent(), false);
    self->SetParent(root->transform(), false);
    moveUpRoot = root->transform();
    LocalReset(moveUpRoot);
    LocalReset(self);

    coffeeSurfaceController = surface;
    if (_stream) _stream->Initialize(surface);
    if (_cupModel) SetLocalAngleX(_cupRotationPoint, _cupModel->RestAngle());

    if (milkSurfaceRenderer && milkSurfaceRenderer->sharedMaterial()) {
        // The clone keeps changes to this pitcher's milk from showing on other renderers that
        // share the material. The move-up controller gets the same clone, so it works on what is
        // drawn.
        milkSurfaceMaterial = milkSurfaceRenderer->sharedMaterial()->Clone();
        milkSurfaceRenderer->SetSharedMaterial(milkSurfaceMaterial);
    }
    pitcherType = type;

    auto pitchers = Data::Pitchers();
    pitcherMoveController = GetComponent<::PitcherMoveController>();
    if (pitcherMoveController) {
        const PitcherMoveType movement = pitchers ? pitchers->DefaultPitcherMovement() : PitcherMoveType::FingerMove;
        pitcherMoveController->Initialize(self, _cupRotationPoint, _cupModel, movement, surface);
    }
    Engine::Ref<CoffeeSurfaceMesh> mesh = surface ? surface->surface : nullptr;
    pitcherMoveUpController = GetComponent<::PitcherMoveUpController>();
    if (pitcherMoveUpController) {
        pitcherMoveUpController->Initialize(Engine::Ref<PitcherController>(this), mesh ? mesh->transform() : nullptr,
                                            milkSurfaceMaterial);
    }
    pitcherAnimationController = GetComponent<::PitcherAnimationController>();
    if (pitcherAnimationController) {
        pitcherAnimationController->SetAudio(pitchers ? pitchers->TryGetPitcherAudio(type) : std::string());
    }
    slopeTime = pitchers ? pitchers->PitcherSlopeTime() : 1.2f;
    // Places the aim now instead of waiting for the first Update.
    RefreshAimPosition();

    if (surface) {
        Engine::Ref<PitcherController> pitcher(this);
        // The handler tests its reference before use, and the token is kept for OnDestroy to
        // unsubscribe.
        maskToken = surface->OnMaskUpdated.Subscribe([pitcher](Engine::Ref<Engine::Texture2D> mask, LiquidType liquid) {
            if (pitcher) pitcher->HandleMaskUpdated(mask, liquid);
        });
    }
}

void PitcherController::Update() {
    // Outside the drawing state, or under a reward popup, the whole frame is skipped, so tilt and
    // pouring state stay as they were.
    if (GameplayState::Current() != GameStateType::CoffeeDraw || PopupManager::IsRewardPopupActive()) return;
    // The aim isn't refreshed during an animation, which moves the model and its pouring point
    // with it.
    if (!pitcherAnimationController || !pitcherAnimationController->IsAnimate()) RefreshAimPosition();
    // Has to run before the test below, which uses this frame's answer.
    RefreshPourRestriction();
    const bool canSlope = !pitcherMoveController || pitcherMoveController->CanSlopePouring();
    if (Engine::Input::GetMouseButton(0) && canSlope && !isPouringRestricted) {
        UpdateCupSlope(true);
    } else if (slopeTimer >= 0.0f) {
        UpdateCupSlope(false);
    }
}

void PitcherController::RefreshAimPosition() {
    if (!_cupModel || !_cupModel->PouringPoint || !coffeeSurfaceController || !coffeeSurfaceController->surface) return;
    // The aim lies straight below or above the pouring point, at the surface's height.
    Vector3 spot = _cupModel->PouringPoint->position();
    spot.y = coffeeSurfaceController->surface->transform()->position().y;
    if (auto coffee = Services::Coffee()) coffee->SetAimPosition(spot);
}

void PitcherController::RefreshPourRestriction() {
    // Cleared first, so missing data or a missing surface means no restriction.
    isPouringRestricted = false;
    auto pitchers = Data::Pitchers();
    if (!pitchers || !coffeeSurfaceController) return;
    isPouringRestricted = PourRestriction::IsRestricted(pitchers->PourHelp(), *coffeeSurfaceController,
                                                        transform()->position(), Engine::Input::GetMouseButton(0));
}

void PitcherController::UpdateCupSlope(bool pouring) {
    const float delta = Engine::Time::deltaTime();
    // The timer is the tilt in seconds, rising while pouring is asked for and falling otherwise.
    // With a slope time of 1.2, pouring starts once it passes 1.2.
    slopeTimer += pouring ? delta : -delta;
    const bool canPour = !pitcherMoveController || pitcherMoveController->CanPouring();
    if (slopeTimer > slopeTime) {
        // The event marks the change, not every pouring frame; the branch below does the same for
        // the end.
        if (!isPouring) {
            isPouring = true;
            OnPouring.Raise(*this);
        }
        if (canPour) {
            if (_stream && _cupModel && _cupModel->PouringVisualRoot) {
                _stream->MakeStream(_cupModel->PouringVisualRoot->position());
            }
            // Holding the timer at the limit lets release act at once. From 1.2, one more held
            // frame of 0.02 gives 1.22 and pours again, while a released one gives 1.18 and ends
            // pouring.
            slopeTimer = slopeTime;
            // Without a contact position the stream is still made, but steam and bubbles are left
            // alone.
            const auto contact = coffeeSurfaceController ? coffeeSurfaceController->PitcherPosition() : std::nullopt;
            if (contact) {
                if (_steam) {
                    _steam->transform()->SetPosition(*contact);
                    _steam->Process();
                }
                if (_bubbles) _bubbles->transform()->SetPosition(*contact);
                // Tested first so that running bubbles aren't started anew each frame.
                if (_bubblesPS && !_bubblesPS->isPlaying()) _bubblesPS->Play();
            }
        }
    } else if (isPouring) {
        isPouring = false;
        OnPouring.Raise(*this);
    }
    if (!pouring || !canPour) StopBubbles();
    // Comes last so that the tilt uses the timer after it has been held at the limit.
    ApplyTilt();
}

void PitcherController::ApplyTilt() {
    if (!_cupModel) return;
    const float rest = _cupModel->RestAngle();
    if (slopeTimer < 0.0f) SetLocalAngleX(_cupRotationPoint, rest);
    // A timer of 0.6 out of 1.2 gives half the tilt, and a negative one gives rest. A slope time
    // of zero counts as full tilt, which avoids dividing by zero.
    const float t = slopeTime > 0.0f ? Engine::Mathf::Clamp01(slopeTimer / slopeTime) : 1.0f;
    SetLocalAngleX(_cupRotationPoint, ShortestAngle(rest, _cupModel->PourAngle, t));
}

void PitcherController::StopBubbles() {
    if (_bubblesPS && _bubblesPS->isPlaying()) {
        // Clears bubbles already in the air, those of child systems included, instead of letting
        // them fade out.
        _bubblesPS->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

// Update no longer runs on a disabled pitcher, so nothing else would stop the bubbles.
void PitcherController::OnDisable() { StopBubbles(); }

void PitcherController::OnDestroy() {
    // Initialize made this root above the pitcher, and DestroyPitcher destroys just the pitcher's
    // own object, so the root has to be removed here.
    if (moveUpRoot) Engine::Object::Destroy(moveUpRoot->gameObject());
    if (coffeeSurfaceController) coffeeSurfaceController->OnMaskUpdated.Unsubscribe(maskToken);
}

Engine::Ref<Engine::Transform> PitcherController::AnimationRoot() const {
    return pitcherAnimationController ? pitcherAnimationController->AnimationRoot() : nullptr;
}

// Resets movement and height together, whereas ResetMovement leaves the move-up controller alone.
void PitcherController::ResetPosition() {
    if (pitcherMoveController) pitcherMoveController->ResetMovement();
    if (pitcherMoveUpController) pitcherMoveUpController->ResetPosition();
}

void PitcherController::RefreshMovementType() {
    if (!pitcherMoveController) return;
    PitcherMoveType type = PitcherMoveType::None;
    auto ua = Services::Ua();
    // The service's choice comes first, then the data's default, then FingerMove when there is no
    // data.
    if (!ua || !ua->TryGetPitcherMovementType(type)) {
        auto pitchers = Data::Pitchers();
        type = pitchers ? pitchers->DefaultPitcherMovement() : PitcherMoveType::FingerMove;
    }
    pitcherMoveController->SwitchMovement(type);
}

// CoffeeDraw starts movement and then plays Appear; every other state ends movement without an
// animation.
void PitcherController::UpdatePitcherControllerState(GameStateType stateType) {
    if (stateType == GameStateType::CoffeeDraw) {
        if (pitcherMoveController) pitcherMoveController->StartMovement();
        SetAnimation(PitcherAnimationType::Appear, {}, {});
        return;
    }
    if (pitcherMoveController) pitcherMoveController->Dispose();
}

void PitcherController::SetAnimation(PitcherAnimationType animationType, std::function<void()> endAnimationCallback,
                                     std::function<void()> changeColorCallback) {
    if (pitcherAnimationController) {
        pitcherAnimationController->SetAnimation(animationType, std::move(endAnimationCallback),
                                                 std::move(changeColorCallback));
    }
}

// Showing is immediate, but hiding waits: the pitcher is deactivated by Hide's end callback, so it
// stays active while the animation plays and also when Hide is refused.
void PitcherController::SetPitcherVisibility(bool isVisible) {
    if (isVisible) {
        gameObject()->SetActive(true);
        return;
    }
    // The callback holds the object's reference and tests it, as the object may be gone by the
    // time Hide ends.
    Engine::Ref<Engine::GameObject> pitcher = gameObject();
    SetAnimation(PitcherAnimationType::Hide,
                 [pitcher] {
                     if (pitcher) pitcher->SetActive(false);
                 },
                 {});
}

void PitcherController::DestroyPitcher() { Engine::Object::Destroy(gameObject()); }

void PitcherController::RefreshPositionY() {
    if (pitcherMoveUpController) pitcherMoveUpController->RefreshPosition();
}

void PitcherController::ResetMovement() {
    if (pitcherMoveController) pitcherMoveController->ResetMovement();
}
