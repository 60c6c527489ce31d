// Curve evaluation: Hermite segments, weighted Bezier segments solved for time, stepped segments and wrapping.
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Evaluates a curve held as a key list sorted by time. Evaluate sends a time outside the keys
// through WrapTime, answers with an end key's value at or beyond either end, and otherwise
// binary-searches for the two surrounding keys and passes them to EvaluateSegment, which holds a
// step, uses the Hermite polynomial or solves a weighted Bezier. The searches here and in AddKey
// and MoveKey depend on the sorted order, so every edit must keep it.
bool HasFlag(WeightedMode mode, WeightedMode flag) { return (static_cast<int>(mode) & static_cast<int>(flag)) != 0; }

// One component of a cubic Bezier with control values p0..p3 at parameter u.
double Bezier(double p0, double p1, double p2, double p3, double u) {
    double v = 1.0 - u;
    return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

// Derivative of Bezier with respect to u, which SolveBezierTime needs for its Newton step.
double BezierSlope(double p0, double p1, double p2, double p3, double u) {
    double v = 1.0 - u;
    return 3.0 * (v * v * (p1 - p0) + 2.0 * v * u * (p2 - p1) + u * u * (p3 - p2));
}

// The parameter u where the segment's normalised time x(u) (control points 0, w0, 1 - w1, 1) equals s.
// With both weights in 0..1, x(u) never decreases, so a bracketed Newton step always converges.
double SolveBezierTime(double w0, double w1, double s) {
    // The guess u = s is already the answer, up to rounding, when both weights are 1/3, because
    // x(u) is then u itself.
    double lo = 0.0, hi = 1.0, u = s;
    for (int iteration = 0; iteration < 40; ++iteration) {
        double x = Bezier(0.0, w0, 1.0 - w1, 1.0, u) - s;
        if (std::fabs(x) < 1e-9) break;
        // x(u) rises with u, so an overshoot makes u the new upper end of the bracket and an
        // undershoot the new lower end.
        if (x > 0.0) {
            hi = u;
        } else {
            lo = u;
        }
        double slope = BezierSlope(0.0, w0, 1.0 - w1, 1.0, u);
        // A flat slope, as at u = 0 with w0 = 0, would blow up the division; -1 lies outside the
        // bracket and so selects the bisection below.
        double next = slope > 1e-12 ? u - x / slope : -1.0;
        u = (next > lo && next < hi) ? next : 0.5 * (lo + hi);
    }
    return u;
}

float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    float dt = k1.time - k0.time;
    // dt is a divisor below, so keys sharing one time must leave here.
    if (dt <= 0.0f) return k0.value;
    // An infinite tangent on either side holds the first key's value until the next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    double s = (double(time) - k0.time) / dt;
    // Tangents are slopes per time unit while s runs 0..1, hence the scaling: slope 2 over a
    // segment of 0.5 rises by 1.
    double m0 = double(k0.outTangent) * dt, m1 = double(k1.inTangent) * dt;
    bool outWeighted = HasFlag(k0.weightedMode, WeightedMode::Out);
    bool inWeighted = HasFlag(k1.weightedMode, WeightedMode::In);
    if (!outWeighted && !inWeighted) {
        double s2 = s * s, s3 = s2 * s;
        // At s = 0.5 the factors are 0.5, 0.125, 0.5 and -0.125, so flat tangents between values 0
        // and 10 give 5.
        double h00 = 2.0 * s3 - 3.0 * s2 + 1.0, h10 = s3 - 2.0 * s2 + s;
        double h01 = -2.0 * s3 + 3.0 * s2, h11 = s3 - s2;
        return static_cast<float>(h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1);
    }
    // Weighted: the control points sit at a weight's share of the segment along each tangent; an unweighted side
    // uses 1/3, which is where the Hermite form puts it.
    double w0 = outWeighted ? Mathf::Clamp01(k0.outWeight) : Keyframe::kDefaultWeight;
    double w1 = inWeighted ? Mathf::Clamp01(k1.inWeight) : Keyframe::kDefaultWeight;
    double u = SolveBezierTime(w0, w1, s);
    // Each inner point lies on its key's tangent line: value 1, slope 2, dt 3 and weight 0.5 give
    // m0 = 6 and p1 = 4.
    double p1 = k0.value + w0 * m0, p2 = k1.value - w1 * m1;
    return static_cast<float>(Bezier(k0.value, p1, p2, k1.value, u));
}

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Inside the span, Evaluate at a time shared by several keys starts from the last of them, so
    // their order decides which value a jump lands on.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keyList = std::move(keys);
}

// Needs at least one key, since it reads both ends of the list; Evaluate checks that first.
float AnimationCurve::WrapTime(float time) const {
    float start = keyList.front().time, end = keyList.back().time, span = end - start;
    WrapMode mode = time < start ? preWrapMode : postWrapMode;
    // Keys that all share one time leave no span to repeat; the unchanged time then resolves to an
    // end key in Evaluate.
    if (span <= 0.0f) return time;
    // With keys from 1 to 3, time 3.5 is 2.5 past the start: Loop maps it to 1.5 and PingPong to
    // 2.5.
    if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, span);
    if (mode == WrapMode::PingPong) return start + Mathf::PingPong(time - start, span);
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keyList.empty()) return 0.0f;
    if (keyList.size() == 1) return keyList.front().value;
    // A time exactly on the last key is not wrapped, so a looping curve still yields its last
    // value there.
    if (time < keyList.front().time || time > keyList.back().time) time = WrapTime(time);
    if (time <= keyList.front().time) return keyList.front().value;
    if (time >= keyList.back().time) return keyList.back().value;
    // The time is now strictly between the end keys, so next is neither the first key nor the end
    // iterator and next - 1 is valid.
    auto next = std::upper_bound(keyList.begin(), keyList.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keyList.begin(), keyList.end(), key, ByTime);
    if (at != keyList.end() && at->time == key.time) return -1;
    auto inserted = keyList.insert(at, key);
    return static_cast<int>(inserted - keyList.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    // Inserted with flat tangents first, because the neighbours are only known once the index is.
    int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    // Taken after the insertion, which may move the vector's storage.
    Keyframe& key = keyList[index];
    bool hasPrevious = index > 0, hasNext = index + 1 < length();
    float tangent = 0.0f;
    if (hasPrevious && hasNext) {
        const Keyframe &previous = keyList[index - 1], &next = keyList[index + 1];
        // AddKey refused equal times, so the divisor is above zero. Neighbours (0, 0) and (2, 4)
        // give slope 2 whatever the new key's value.
        tangent = (next.value - previous.value) / (next.time - previous.time);
    } else if (hasPrevious) {
        tangent = (key.value - keyList[index - 1].value) / (key.time - keyList[index - 1].time);
    } else if (hasNext) {
        tangent = (keyList[index + 1].value - key.value) / (keyList[index + 1].time - key.time);
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    Keyframe moved = key;
    float oldTime = keyList[index].time;
    // Erased before the search so that the key's own time does not count as taken.
    keyList.erase(keyList.begin() + index);
    bool taken = std::any_of(keyList.begin(), keyList.end(), [&](const Keyframe& k) { return k.time == key.time; });
    if (taken) moved.time = oldTime;
    // The index can change: with keys at 0, 1 and 2, moving index 1 to time 5 returns 2.
    auto at = std::lower_bound(keyList.begin(), keyList.end(), moved, ByTime);
    auto inserted = keyList.insert(at, moved);
    return static_cast<int>(inserted - keyList.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keyList.erase(keyList.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keyList[index];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length()) {
        throw Core::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Swapped end times give the same slope, and the constructor sorts the keys.
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, tangent, tangent), Keyframe(timeEnd, valueEnd, tangent, tangent)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Zero tangents leave 3s^2 - 2s^3 of the rise: a quarter of the way from 0 to 1 gives 0.15625.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

// Keys compare field by field and exactly, so weights that are not in force still count.
bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
    return a.keys() == b.keys() && a.preWrapMode == b.preWrapMode && a.postWrapMode == b.postWrapMode;
}

}  // namespace Engine
