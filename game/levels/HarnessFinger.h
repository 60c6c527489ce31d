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
    // Puts the finger down on the drink's centre (the pitcher follows the drag, not the touch point).
    void Press();
    // Moves the held finger by the error between where the stream lands and the surface point at uv; with
    // byPitcher the pitcher itself is steered onto it (where the pour help holds a spout over the mask back).
    void SteerTo(Engine::Vector2 uv, bool byPitcher = false);
    void Release();
    // A press in one frame and its release in the next, at the drink's centre.
    void Tap();
    // A tap's release, when one is due; call once a frame.
    void FinishTap();

private:
    void MoveTo(Engine::Vector3 world);

    Engine::Vector3 finger;  // the world point under the finger, on the drink's plane
    bool down = false;
    bool tapping = false;
};
