// The aim marker on the drink under the pitcher's spout: a pin while the stream may start there, a cross outside
// the mask (throbbing while the pour help holds the pitcher back), a circle while pouring outside the mask.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "gameplay/PitcherRef.h"

class CoffeeSurfaceController;

class CoffeeAim : public Engine::SceneComponent {
public:
    enum class State { None = 0, Pin = 1, Cross = 2, Circle = 3 };

    struct StateObj {
        Engine::Ref<Engine::GameObject> gameObj;
        Engine::Ref<Engine::Material> material;
        Engine::Ref<Engine::Transform> animPoint;
    };

    static constexpr float CrossFeedbackScale = 1.3f;
    static constexpr float CrossFeedbackSeconds = 0.3f;

    CoffeeAim() = default;
    // A feedback sequence belongs to one marker.
    CoffeeAim(const CoffeeAim&) = delete;

    // ---- Set on the template.
    Engine::Ref<Engine::Transform> movePoint;  // carries the marker; active exactly when the state is not None
    Engine::Vector3 offset{0.0f, 0.07f, 0.0f};
    StateObj pinObj;
    StateObj crossObj;
    StateObj circleObj;

    // The drink's surface and the pitcher whose pour the marker shows.
    void Initialize(const Engine::Ref<CoffeeSurfaceController>& coffeeController, PitcherRef pitcher);
    void SetVisible(bool visible) { isVisible = visible; }
    bool IsVisible() const { return isVisible; }
    // movePoint at position + offset.
    void SetPosition(Engine::Vector3 position);
    // A change switches the parts; the pin always takes the current liquid's aim picture.
    void SetState(State value);
    void SetStateNone() { SetState(State::None); }
    void SetStatePin() { SetState(State::Pin); }
    void SetStateCross() { SetState(State::Cross); }
    void SetStateCircle() { SetState(State::Circle); }
    // On: the cross throbs to 1.3 and back every 0.3 s, forever. Off: it stops and rests at its own size.
    void RefreshCrossFeedback(bool enabled);
    // In the pin state: the pin's "_MainTex" is the current liquid's aim picture.
    void RefreshPinMaterial();

    State CurrentState() const { return state; }
    bool HasCrossFeedback() const { return crossFeedbackSequence.IsActive(); }

protected:
    // Every part off: a new marker starts in None.
    void Awake() override;
    void Update() override;
    void OnDestroy() override { RefreshCrossFeedback(false); }

private:
    State NextState();

    Engine::Ref<CoffeeSurfaceController> coffeeController;
    PitcherRef pitcher;
    bool isVisible = true;
    State state = State::Pin;
    Engine::Sequence crossFeedbackSequence;
};
