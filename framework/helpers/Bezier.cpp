// Bezier sampling; the parameter steps are computed as reciprocal times index so every caller gets the same floats.
#include "framework/helpers/Bezier.h"

#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"

namespace Modules::General::Bezier {

namespace {

// Turns a count and a point formula into a list of points: the curve functions bind their control
// points in a lambda, and Sample calls it at evenly spaced parameters, for 4 points 0.25, 0.5,
// 0.75 and 1. Two curve functions first test for a degenerate shape and hand over to the simpler
// curve.
template <class PointAt>
std::vector<Engine::Vector3> Sample(int pointsCount, PointAt pointAt) {
    std::vector<Engine::Vector3> curve;
    // Keeps zero and negative counts away from the division and the cast to size_t below.
    if (pointsCount <= 0) return curve;
    curve.reserve(static_cast<std::size_t>(pointsCount));
    const float step = 1.0f / static_cast<float>(pointsCount);
    for (int i = 0; i < pointsCount; ++i) curve.push_back(pointAt(step * static_cast<float>(i + 1)));
    return curve;
}

}  // namespace

Engine::Vector3 GetLinearPoint(Engine::Vector3 start, Engine::Vector3 end, float t) {
    return start + (end - start) * t;
}

Engine::Vector3 GetQuadraticPoint(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot, float t) {
    const float u = 1.0f - t;
    return u * u * start + 2.0f * u * t * pivot + t * t * end;
}

Engine::Vector3 GetCubicPoint(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot1,
                              Engine::Vector3 pivot2, float t) {
    const float u = 1.0f - t;
    return u * u * u * start + 3.0f * u * u * t * pivot1 + 3.0f * u * t * t * pivot2 + t * t * t * end;
}

std::vector<Engine::Vector3> GetLinearCurve(Engine::Vector3 start, Engine::Vector3 end, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Engine::Vector3> GetQuadraticCurve(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot,
                                               int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Engine::Vector3> GetQuadraticCurve(Engine::Vector3 start, Engine::Vector3 end, float curviness,
                                               int pointsCount) {
    // With no bend the pivot is not needed, so the division by h is skipped as well.
    if (std::fabs(curviness) < Engine::Mathf::Epsilon) return GetLinearCurve(start, end, pointsCount);
    const Engine::Vector3 mid = start + (end - start) * 0.5f;
    const float offset = (start - end).magnitude() * 0.5f * curviness;
    const float dx = mid.x - end.x;
    const float dy = mid.y - end.y;
    const float h = std::sqrt(dx * dx + dy * dy);
    // (-dy, dx) / h is the unit side direction. From (0, 0) to (10, 0) with curviness 1, mid is
    // (5, 0), offset 5, dx -5, dy 0 and h 5, so the pivot is (5, -5); the curve passes (5, -2.5)
    // at t = 0.5.
    const Engine::Vector3 pivot(mid.x - dy * offset / h, mid.y + dx * offset / h, 0.0f);
    return GetQuadraticCurve(start, end, pivot, pointsCount);
}

std::vector<Engine::Vector3> GetCubicCurve(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 pivot1,
                                           Engine::Vector3 pivot2, int points) {
    // Compares squared lengths, so the limit is the square of the distance and no root is taken;
    // pivot2 is then ignored.
    if ((pivot1 - pivot2).sqrMagnitude() < 9.9999994e-11f) return GetQuadraticCurve(start, end, pivot1, points);
    return Sample(points, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

}  // namespace Modules::General::Bezier
