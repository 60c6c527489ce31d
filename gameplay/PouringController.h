// The earlier pouring pipeline's pitcher, PitcherController's twin for the earlier painter: held, it tilts over
// the slope time and pours milk or coffee into its Stream; dragged, it moves over the drink (never beyond where
// its spout, at full tilt, still finds the result layer); in the twist it becomes a pen that paints where the
// pointer touches the drink; a long release reports a swipe. Its frame runs only while isCanMove.
#pragma once

#include <optional>

#include "core/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class CoffeeEffectController;
class MilkCup;
class SteamController;
class Stream;

class PouringController : public Engine::SceneComponent {
public:
    // A release this far (screen pixels) or farther from the touch-down is a swipe.
    static constexpr float SwipeDistance = 100.0f;
    static constexpr float AimLift = 0.03f;
    static constexpr float SpoutRayLength = 10.0f;

    PouringController() = default;
    PouringController(const PouringController&) = delete;

    // ---- Set in the editor.
    Engine::Ref<CoffeeEffectController> _coffeeEffect;
    Engine::Ref<MilkCup> _cupModel;
    Engine::Ref<Engine::Transform> _cupRotationPoint;
    Engine::Ref<Engine::Transform> _milkLevelPoint;
    Engine::Ref<Engine::GameObject> _aim;
    Engine::Ref<SteamController> _steam;
    Engine::Ref<Engine::GameObject> _bubbles;
    Engine::Ref<Engine::ParticleSystem> _bubblesPS;
    Engine::Ref<Stream> _stream;
    float _slopeTime = 0.5f;  // seconds from rest to full tilt
    Engine::Ref<Engine::MeshRenderer> milkSurfaceRenderer;
    Engine::Ref<Engine::GameObject> _pen;
    Engine::Ref<Engine::Transform> _penPaintPoint;
    float _penApplyTime = 1.0f;
    float penUpHeight = 6.2f;
    float penDrowHeight = 5.0f;
    Engine::Color _milkColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Engine::Color _coffeeColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);

    // Nothing in the game sets it; the frame does nothing while it is false.
    bool isCanMove = false;

    // Raised on a release at least SwipeDistance from the touch-down, with the distance in pixels.
    Core::Event<float> Swipe;

    // The effect controller's paint changed: the liquid colours, then ToggleTwisting.
    void PaintChangeHandler(bool isMilk);
    void TwistHandler(bool isTwisting);
    // The tilted pitcher while pouring, the pen while twisting; back from the twist the pitcher is re-centred.
    void ToggleTwisting();

    float SlopeTimer() const { return _slopeTimer; }
    float PenTimer() const { return _penTimer; }
    Engine::Ref<Engine::Material> MilkSurfaceMaterial() const { return milkSurfaceMaterial; }

protected:
    // The resting tilt, the subscriptions to the effect controller and the own liquid material.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Twisting() const;
    void UpdateCupSlope(bool pouring);
    void MoveStep();
    void TwistStep();
    void SetTilt(float degrees);
    void StopBubbles();

    Engine::Ref<Engine::Material> milkSurfaceMaterial;
    float _penTimer = 0.0f;
    float _slopeTimer = 0.0f;
    std::optional<Engine::Vector3> _oldPoint;
    std::optional<Engine::Vector3> _dragStartPoint;
    Core::SubscriptionToken paintToken;
    Core::SubscriptionToken twistToken;
};
