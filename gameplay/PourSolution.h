// How a careful player pours a picture, computed from its masks: for each liquid in the picture's order one
// continuous stroke through points a little inside the liquid's own mask and clear of the other liquids, the
// finger lifted only to jump to a part not yet poured. Used where a drawing is played without a player.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/LiquidType.h"

// One liquid's part of a pour: the finger's uv on each frame, none while it is lifted.
struct PourPart {
    LiquidType liquid = LiquidType::None;
    std::vector<std::optional<Engine::Vector2>> frames;
};
using PourPlan = std::vector<PourPart>;

// The stroke passes through points `spacing` brushes apart (the finger's step each frame) where the stream lands
// at least `inset` brushes inside the liquid's own mask and `clearance` brushes away from the picture's other
// liquids; a stream that `slip`s also lands up to that many brushes over the mask's edge wherever no other
// liquid is within `slipClearance` brushes.
struct CarefulPour {
    float spacing = 0.6f;
    float inset = 0.4f;
    float clearance = 0.5f;
    float slip = 0.0f;
    float slipClearance = 2.0f;
    // Frames a short dab is held, so every run of the lane lays paint (a one-frame contact only starts a stroke).
    int shortestRun = 3;
};

namespace PourSolution {

// Brush radius in uv of the liquid's pour kernel at its brush scale (the liquid data of the Data hub).
float BrushRadius(LiquidType liquid);
// Every liquid of the picture in its order, each poured carefully inside its own mask. The masks are square
// and of one size.
PourPlan Solution(const CoffeeSurfaceData::PictureInfo& picture, const CarefulPour& how = {});
// One stroke over the grid points `spacing` uv apart on the cup (side x side pixels) where margin is not
// negative: from each point on to the nearest unvisited neighbour, preferring to keep its heading, the finger
// lifted only to jump to a part not yet poured; runs shorter than shortestRun frames are held longer.
std::vector<std::optional<Engine::Vector2>> Walk(float spacing, int shortestRun, const std::vector<float>& margin,
                                                 int side);
// Inside the drink's disc, a little clear of its rim.
bool OnTheCup(Engine::Vector2 uv);

}  // namespace PourSolution
