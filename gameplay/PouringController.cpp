// The earlier pitcher's frame: aim, swipe, tilt and pour, drag, and the pen of the twist.
#include "gameplay/PouringController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "framework/helpers/TransformExtension.h"
#include "gameplay/CoffeeEffectController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/LayerManager.h"
#include "gameplay/MilkCup.h"
#include "gameplay/SteamController.h"
#include "gameplay/Stream.h"

using Engine::Vector3;
using Modules::General::TransformExtension::SetLocalPositionY;

namespace {

// From a towards b the shorter way round, at t (0 .. 1).
float ShortestAngle(float a, float b, float t) {
    float d = b - a;
    // Wraps the difference into 0 to 360 before choosing the side: from 350 to 10 it is -340,
    // which becomes 20, so halfway gives 360. The result itself is not wrapped.
    d = std::clamp(d - std::floor(d / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * t;
}

// An unknown layer gives an empty mask instead of a shift by a negative index.
int MaskOf(std::string_view layer) {
    const int index = Engine::LayerMask::NameToLayer(layer);
    return index >= 0 ? 1 << index : 0;
}

}  // namespace

void PouringController::Awake() {
    if (_cupModel) SetTilt(_cupModel->RestAngle());
    if (_coffeeEffect) {
        // The callbacks test this Ref before each call, so an event raised after it has gone empty
        // does nothing.
        Engine::Ref<PouringController> self(this);
        paintToken = _coffeeEffect->PaintingChanged.Subscribe([self](bool isMilk) {
            if (self) self->PaintChangeHandler(isMilk);
        });
        twistToken = _coffeeEffect->TwistChanged.Subscribe([self](bool isTwisting) {
            if (self) self->TwistHandler(isTwisting);
        });
    }
    if (milkSurfaceRenderer && milkSurfaceRenderer->sharedMaterial()) {
        // A copy of the material lets this pitcher change its liquid colour and level without
        // altering others that share the original.
        milkSurfaceMaterial = milkSurfaceRenderer->sharedMaterial()->Clone();
        milkSurfaceRenderer->SetSharedMaterial(milkSurfaceMaterial);
    }
}

void PouringController::OnDestroy() {
    if (!_coffeeEffect) return;
    _coffeeEffect->PaintingChanged.Unsubscribe(paintToken);
    _coffeeEffect->TwistChanged.Unsubscribe(twistToken);
}

bool PouringController::Twisting() const { return _coffeeEffect && _coffeeEffect->IsTwisting(); }

// Replaces the x angle alone; the other two local angles stay as they are.
void PouringController::SetTilt(float degrees) {
    if (!_cupRotationPoint) return;
    Vector3 angles = _cupRotationPoint->localEulerAngles();
    angles.x = degrees;
    _cupRotationPoint->SetLocalEulerAngles(angles);
}

// While isCanMove is false the timers, the remembered points and the tilt all stand still.
// Otherwise the press and release are handled first, then the held or released state, and the
// liquid level last, after the tilt has changed.
void PouringController::Update() {
    if (!isCanMove) return;
    const bool twisting = Twisting();
    if (!twisting && _aim && _cupModel && _cupModel->PouringPoint && _coffeeEffect && _coffeeEffect->surface) {
        const Vector3 spout = _cupModel->PouringPoint->position();
        const float height = _coffeeEffect->surface->transform()->position().y + AimLift;
        _aim->transform()->SetPosition(Vector3(spout.x, height, spout.z));
    }

    const Vector3 pointer = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) _dragStartPoint = pointer;
    if (Engine::Input::GetMouseButtonUp(0)) {
        // Brings back the aim that UpdateCupSlope hid when the pouring began.
        if (!twisting && _aim) _aim->SetActive(true);
        if (_dragStartPoint) {
            const float distance = Vector3::Distance(*_dragStartPoint, pointer);
            // The comparison is strict: a release exactly 100 pixels away raises nothing.
            if (distance > SwipeDistance) Swipe.Raise(distance);
        }
        _dragStartPoint.reset();
    }

    if (Engine::Input::GetMouseButton(0)) {
        if (twisting) {
            TwistStep();
        } else {
            UpdateCupSlope(true);
        }
        // Does nothing in the twist, where TwistStep has already placed the controller.
        MoveStep();
    } else {
        // Forgetting the point on release keeps the next press from dragging the pitcher by the
        // distance between the two touches.
        _oldPoint.reset();
        if (twisting) {
            if (_penTimer > 0.0f) {
                // The timer drains ten times as fast as it fills: 1 second's worth is gone in
                // about 0.1 seconds.
                _penTimer -= Engine::Time::deltaTime() * 10.0f;
                if (_pen) SetLocalPositionY(_pen->transform(), penDrowHeight);
            }
        } else if (_slopeTimer >= 0.0f) {
            // Runs on after the release until the timer drops below zero, which brings the pitcher
            // back to rest over several frames.
            UpdateCupSlope(false);
        }
    }

    if (milkSurfaceMaterial && _milkLevelPoint) {
        milkSurfaceMaterial->SetFloat("_SourcePointY", _milkLevelPoint->position().y);
    }
}

// Moves the slope timer forward while held and back after release, and derives the tilt from it.
// The stream starts only once the timer has passed the slope time.
void PouringController::UpdateCupSlope(bool pouring) {
    const float delta = Engine::Time::deltaTime();
    _slopeTimer += pouring ? delta : -delta;
    // With a slope time of 0.5 and frames of 0.03 seconds, the 17th held frame reaches 0.51 and
    // pours.
    if (_slopeTimer > _slopeTime) {
        if (_aim) _aim->SetActive(false);
        if (_stream && _cupModel && _cupModel->PouringVisualRoot) {
            _stream->MakeStream(_cupModel->PouringVisualRoot->position());
        }
        // Holding the timer at the limit lets the next held frame pass it again, so pouring goes
        // on each frame, and lets a release start the way back at once.
        _slopeTimer = _slopeTime;
        // A contact exists only when the effect controller does, so the use of the controller
        // further down needs no second test.
        const auto contact = _coffeeEffect ? _coffeeEffect->PouringPosition() : std::nullopt;
        if (contact) {
            if (_steam) {
                _steam->transform()->SetPosition(*contact);
                _steam->Process();
            }
            if (_bubbles) _bubbles->transform()->SetPosition(*contact);
            if (_bubblesPS && !_bubblesPS->isPlaying() && _coffeeEffect->IsPaintingMilk()) _bubblesPS->Play();
        }
    }
    if (!pouring) StopBubbles();
    if (!_cupModel) return;
    const float rest = _cupModel->RestAngle();
    if (_slopeTimer < 0.0f) SetTilt(rest);
    // A timer of 0.25 out of 0.5 gives half the tilt. The test avoids dividing by a slope time of
    // zero, which gives full tilt.
    const float t = _slopeTime > 0.0f ? Engine::Mathf::Clamp01(_slopeTimer / _slopeTime) : 1.0f;
    SetTilt(ShortestAngle(rest, _cupModel->PourAngle, t));
}

void PouringController::StopBubbles() {
    if (_bubblesPS && _bubblesPS->isPlaying()) {
        _bubblesPS->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

// Moves the pitcher by the pointer's step across the input layer, then tries the new place and
// takes the whole step back if the spout would miss the drink.
void PouringController::MoveStep() {
    if (Twisting() || !_coffeeEffect || !_coffeeEffect->Camera) return;
    const Engine::Ray ray = _coffeeEffect->Camera->ScreenPointToRay(Engine::Input::mousePosition());
    Engine::RaycastHit hit;
    Vector3 delta = Vector3::zero;
    if (Engine::Physics::Raycast(ray, hit, Engine::Mathf::Infinity, MaskOf(LayerManager::L_INPUT))) {
        // The first hit after a press or a miss has no earlier point, so it is recorded without
        // moving anything.
        if (_oldPoint) delta = hit.point - *_oldPoint;
        // Stored even if the step is refused below, so the next step counts from the pointer's
        // latest place.
        _oldPoint = hit.point;
    } else {
        _oldPoint.reset();
    }
    if (delta == Vector3::zero) return;

    auto self = transform();
    const Vector3 before = self->localPosition();
    self->SetLocalPosition(before + delta);
    if (!_cupModel || !_cupModel->PouringPoint || !_cupRotationPoint) return;
    // The spout at full tilt must still be over the drink.
    const Vector3 angles = _cupRotationPoint->localEulerAngles();
    // The place is tried at full tilt whatever the present one, because the spout shifts as the
    // pitcher tilts: a place accepted early in the tilt must still hold at its end.
    SetTilt(_cupModel->PourAngle);
    Engine::RaycastHit below;
    if (!Engine::Physics::Raycast(_cupModel->PouringPoint->position(), Vector3::down, below, SpoutRayLength,
                                  MaskOf(LayerManager::L_RESULT))) {
        self->SetLocalPosition(before);
    }
    // Puts the real tilt back after the trial, whether the step was kept or not.
    SetTilt(angles.x);
}

void PouringController::TwistStep() {
    if (!_coffeeEffect || !_coffeeEffect->Camera) return;
    const Engine::Ray ray = _coffeeEffect->Camera->ScreenPointToRay(Engine::Input::mousePosition());
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(ray, hit, Engine::Mathf::Infinity, MaskOf(LayerManager::L_RESULT))) {
        _coffeeEffect->UpdateControlPosition(hit);
        auto self = transform();
        // The local height is saved and restored because setting a world position can change it
        // under a transformed parent.
        const float height = self->localPosition().y;
        self->SetPosition(Vector3(hit.point.x, self->position().y, hit.point.z));
        SetLocalPositionY(self, height);
    }
    // Fills on held frames even when the ray misses the drink, and stops once it reaches the apply
    // time.
    if (_penTimer < _penApplyTime) _penTimer += Engine::Time::deltaTime();
}

// Ends in ToggleTwisting, so a change of paint outside the twist also re-centres the pitcher.
void PouringController::PaintChangeHandler(bool isMilk) {
    const Engine::Color color = isMilk ? _milkColor : _coffeeColor;
    if (milkSurfaceMaterial) milkSurfaceMaterial->SetColor("_FluidColor", color);
    if (_stream) _stream->SetColor(color);
    ToggleTwisting();
}

// The argument is not used; ToggleTwisting asks the effect controller for its present state.
void PouringController::TwistHandler(bool) { ToggleTwisting(); }

void PouringController::ToggleTwisting() {
    const bool twisting = Twisting();
    if (_cupRotationPoint) _cupRotationPoint->gameObject()->SetActive(!twisting);
    if (twisting) {
        if (_pen) SetLocalPositionY(_pen->transform(), penDrowHeight);
        // Leaving the twist does not show the aim again here; Update does so at the next release
        // outside it.
        if (_aim) _aim->SetActive(false);
        return;
    }
    auto self = transform();
    // Clears x and z but keeps the height.
    self->SetLocalPosition(Vector3(0.0f, self->localPosition().y, 0.0f));
}
