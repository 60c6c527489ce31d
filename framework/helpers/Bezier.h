// Linear, quadratic and cubic Bezier points and sampled curves, all in single precision.
//
// A curve of n points samples t_i = (1 / n) x (i + 1), i = 0 .. n - 1: the start point is left out and the last
// point is the end. n <= 0 gives an empty curve.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Modules::General::Bezier {

Engine::Vector3 GetLinearPoint(Engine::Vector3 start, Engine::Vector3 end, float t);
// (1 - t)^2 start + 2 (1 - t) t pivot + t^2 end.
Engine::Vector3 GetQuadraticPoint(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot, float t);
// (1 - t)^3 start + 3 (1 - t)^2 t pivot1 + 3 (1 - t) t^2 pivot2 + t^3 end.
Engine::Vector3 GetCubicPoint(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot1,
                              Engine::Vector3 pivot2, float t);

std::vector<Engine::Vector3> GetLinearCurve(Engine::Vector3 start, Engine::Vector3 end, int pointsCount);
std::vector<Engine::Vector3> GetQuadraticCurve(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot,
                                               int pointsCount);
// A curve bowing sideways in the x-y plane: the pivot sits off the midpoint, perpendicular to the chord in x-y, by
// half the 3D chord length times curviness (positive to the right of start -> end); its z is 0. Curviness 0 gives
// the straight line. When start and end share x and y the side direction is undefined and the pivot is NaN.
std::vector<Engine::Vector3> GetQuadraticCurve(Engine::Vector3 start, Engine::Vector3 end, float curviness,
                                               int pointsCount);
// Falls back to the quadratic curve through pivot1 when the pivots lie within 1e-5 of each other.
std::vector<Engine::Vector3> GetCubicCurve(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot1,
                                           Engine::Vector3 pivot2, int points);

}  // namespace Modules::General::Bezier
