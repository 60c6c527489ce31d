// Track bindings, event order and sampling into a hierarchy.
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/animation/AnimatedPropertyWriter.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Engine {

// Builds a clip's track and event lists and writes the tracks' values into an object hierarchy.
// The curve setters check what they need and hand a complete track to Bind, which replaces a
// matching track or appends a new one, while AddEvent inserts by time. Sampling walks the tracks
// in list order, looks each path up afresh and writes the curve's value there. Until SetLength
// stores a length, it is worked out from the keys on each call, so it follows later curve changes.
float AnimationClip::length() const {
    if (explicitLength >= 0.0f) return explicitLength;
    float latest = 0.0f;
    for (const AnimationTrack& track : trackList) {
        for (const Keyframe& key : track.curve.keys()) latest = std::max(latest, key.time);
    }
    return latest;
}

void AnimationClip::SetLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw Core::ArgumentOutOfRangeException("value",
                                                "A clip's length must be a finite number of seconds, 0 or more.");
    }
    explicitLength = seconds;
}

void AnimationClip::SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve) {
    // Custom and Enabled tracks work through a callable that this overload has no parameter for,
    // so both are refused before a track is built.
    if (property == AnimatedProperty::Custom) {
        throw Core::ArgumentException("A custom property needs a setter.", "property");
    }
    if (property == AnimatedProperty::Enabled) {
        throw Core::ArgumentException("The enabled switch needs a component type.", "property");
    }
    Bind({std::move(relativePath), property, {}, {}, std::move(curve), {}});
}

void AnimationClip::SetCurve(std::string relativePath, std::string propertyName,
                             std::function<void(GameObject&, float)> setter, AnimationCurve curve) {
    if (!setter) throw Core::ArgumentNullException("setter");
    Bind({std::move(relativePath),
          AnimatedProperty::Custom,
          std::move(propertyName),
          std::move(setter),
          std::move(curve),
          {}});
}

void AnimationClip::SetEnabledCurve(std::string relativePath, std::string typeName,
                                    std::function<Behaviour*(GameObject&)> behaviour, AnimationCurve curve) {
    Bind({std::move(relativePath),
          AnimatedProperty::Enabled,
          std::move(typeName),
          {},
          std::move(curve),
          std::move(behaviour)});
}

void AnimationClip::Bind(AnimationTrack track) {
    for (AnimationTrack& existing : trackList) {
        // Tracks for built-in properties have an empty customName, so property and path alone tell
        // them apart. Custom tracks on one path differ only by name.
        if (existing.property == track.property && existing.path == track.path &&
            existing.customName == track.customName) {
            // Assigning in place keeps the track's position, and with it the order in which
            // SampleAnimation writes.
            existing = std::move(track);
            return;
        }
    }
    trackList.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Finds the first event later than the new one: adding 1.0 to 0.5, 1.0, 2.0 inserts just
    // before 2.0.
    auto after = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                                  [](float time, const AnimationEvent& existing) { return time < existing.time; });
    eventList.insert(after, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject& target, float time) const {
    for (const AnimationTrack& track : trackList) {
        Ref<Transform> at = track.path.empty() ? target.transform() : target.transform()->Find(track.path);
        auto* transform = at.Get();
        if (!transform) continue;
        if (auto object = transform->gameObject()) {
            Detail::WriteAnimatedProperty(*object, track, track.curve.Evaluate(time));
        }
    }
}

}  // namespace Engine
