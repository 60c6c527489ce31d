// A float curve over time made of keys joined by cubic segments (Hermite, or weighted Bezier where keys say so).
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Which of a key's tangent weights are in force; stored as a 16-bit integer in serialized keys.
enum class WeightedMode : int16_t { None = 0, In = 1, Out = 2, Both = 3 };

// What a curve does before its first and after its last key.
enum class WrapMode : int {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

struct Keyframe {
    // The weight at which a weighted segment has exactly the shape of the unweighted one.
    static constexpr float kDefaultWeight = 1.0f / 3.0f;

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key (value per time unit); infinite makes the segment a step
    float outTangent = 0.0f;  // slope leaving the key; infinite makes the next segment a step
    float inWeight = kDefaultWeight;   // 0..1 of the segment's duration, used when weightedMode has In
    float outWeight = kDefaultWeight;  // 0..1 of the segment's duration, used when weightedMode has Out
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
    // The weights are stored; they take effect once weightedMode says so.
    constexpr Keyframe(float time, float value, float inTangent, float outTangent, float inWeight, float outWeight)
        : time(time),
          value(value),
          inTangent(inTangent),
          outTangent(outTangent),
          inWeight(inWeight),
          outWeight(outWeight) {}

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys sorted by time (stable: keys of equal time keep their order and form a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 without keys; the only key's value with one. Outside the keys' time span the wrap modes apply:
    // Loop repeats the span, PingPong runs it back and forth, anything else holds the end key's value.
    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index; -1 (nothing added) when a key already has that time.
    int AddKey(const Keyframe& key);
    // Adds a key whose tangents follow its neighbours: the slope from the previous to the next key, the slope to
    // the only neighbour at either end, or flat for a lone key; the neighbours are not changed.
    int AddKey(float time, float value);
    // Replaces the key at index with key and returns where it ends up; when another key already sits at key.time,
    // the moved key keeps the old key's time. ArgumentOutOfRangeException for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // ArgumentOutOfRangeException for a bad index.
    void RemoveKey(int index);
    void ClearKeys() { keyList.clear(); }

    const std::vector<Keyframe>& keys() const { return keyList; }
    // Replaces every key; they are sorted by time as in the constructor.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keyList.size()); }
    // ArgumentOutOfRangeException for a bad index.
    const Keyframe& operator[](int index) const;

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // Holds value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A straight line; a single key when the two times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends (smooth start and stop); a single key when the two times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    void CheckIndex(int index) const;
    float WrapTime(float time) const;

    std::vector<Keyframe> keyList;
};

bool operator==(const AnimationCurve& a, const AnimationCurve& b);
inline bool operator!=(const AnimationCurve& a, const AnimationCurve& b) { return !(a == b); }

}  // namespace Engine
