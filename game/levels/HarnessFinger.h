// The drawing harness's finger: held on the drink, it drags the level's pitcher so the stream lands where the
// player wants it, as mouse events in screen pixels through the game camera. Steered once a frame, after every
// update, so each correction takes effect in the next frame.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"

class PitcherController;

class HarnessFinger {
public:
    // The pitcher in hand: the single pitcher, or the current one of a double pitcher; none without a pitcher.
    static Engine::Ref<PitcherController> PitcherInHand();
    // Where the stream of the pitcher in hand lands now: under its spout, at the drink's height.
    static std::optional<Engine::Vector3> Landing();

    bool IsDown() const { return down; }
    // Puts the finger down on the drink over the pitcher in hand, or as near it as the drink reaches (the pitcher
    // follows the drag, not the touch point).
    void Press();
    // Moves the held finger by the error between where the stream lands and the surface point at uv.
    void SteerTo(Engine::Vector2 uv);
    // Before a stroke pours: moves the held finger so the pitcher stands where its stream at full tilt lands on uv,
    // or, where that would leave the pitcher beside the current mask (the pour help holds such a start back), as
    // near uv as keeps the pitcher over the mask, its stream landing on the mask too where it can.
    void SteerToStart(Engine::Vector2 uv);
    void Release();
    // A press in one frame and its release in the next, at the drink's centre.
    void Tap();
    // A tap's release, when one is due; call once a frame.
    void FinishTap();

private:
    void MoveTo(Engine::Vector3 world);
    void PressAt(Engine::Vector3 world);
    // The spout's landing less the pitcher's position, with the pitcher tilted as it pours.
    static std::optional<Engine::Vector3> FullTiltReach();

    Engine::Vector3 finger;  // the world point under the finger, on the drink's plane
    bool down = false;
    bool tapping = false;
};
