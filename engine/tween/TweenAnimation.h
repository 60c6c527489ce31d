// A tween authored on a template: what it animates, to which value, and its timing, built into a real tween the
// first time it starts (Start, or an earlier Play or Restart). The tween lives as long as this component.
#pragma once

#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class TweenAnimation final : public SceneComponent {
public:
    // The numbers are the ones authored data stores.
    enum class AnimationType {
        None = 0,
        Move = 1,           // world position to endValueV3
        LocalMove = 2,      // local position to endValueV3
        Rotate = 3,         // world Euler angles to endValueV3, turning as rotateMode says
        LocalRotate = 4,    // local Euler angles to endValueV3
        Scale = 5,          // local scale to endValueV3
        Fade = 6,           // to endValueFloat: the object's canvas group when it has one, else its graphic's alpha
        Color = 7,          // the object's graphic to endValueColor
        FillAmount = 8,     // the object's image to endValueFloat
        AnchorPos = 9,      // the object's rectangle's anchored position to endValueV2
        UIWidthHeight = 10  // the object's rectangle's size delta to endValueV2
    };

    // Set in the template.
    AnimationType animationType = AnimationType::None;
    Ref<GameObject> target;  // the animated object; this component's own when none
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    AnimationCurve easeCurve;  // shapes the time when easeType is CustomCurve
    int loops = 1;             // -1 forever
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    std::string id;
    bool isRelative = false;           // the end values are added to the start
    bool isIndependentUpdate = false;  // real time, unaffected by the game's time scale
    bool autoPlay = true;              // plays from its first frame; otherwise waits for Play
    bool autoKill = true;              // killed at its end; otherwise stays, complete, for a Restart
    float endValueFloat = 0.0f;
    Vector2 endValueV2 = Vector2::zero;
    Vector3 endValueV3 = Vector3::zero;
    Engine::Color endValueColor = Engine::Color::white;

    // Plays the tween (built paused first unless autoPlay). After it was killed, by auto-kill at its end or by
    // Kill, these do nothing, as any killed tween's handle.
    void Play();
    // From the start again, delay included, playing.
    void Restart();
    void Pause();
    // Jumps to the end with its callbacks.
    void Complete();
    void Kill();

    // The built tween; none before it is built or when the settings give nothing to animate.
    Tween tween() const { return running.tween; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A copy made by Instantiate builds its own tween.
    struct Running {
        Running() = default;
        Running(const Running&) {}
        Running& operator=(const Running&) { return *this; }
        Tween tween;
        bool built = false;
    };

    // Once: the tween for the type, with the timing settings, or a warning when the object lacks what the type
    // animates.
    void Build();
    Tween Create(GameObject& animated);

    Running running;
};

}  // namespace Engine
