// Track bindings, event order and sampling into a hierarchy.
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Engine {

namespace {

void Apply(Transform& transform, AnimatedProperty property, float value) {
    Vector3 position = transform.localPosition();
    Vector3 scale = transform.localScale();
    switch (property) {
        case AnimatedProperty::LocalPositionX:
            position.x = value;
            break;
        case AnimatedProperty::LocalPositionY:
            position.y = value;
            break;
        case AnimatedProperty::LocalPositionZ:
            position.z = value;
            break;
        case AnimatedProperty::LocalScaleX:
            scale.x = value;
            break;
        case AnimatedProperty::LocalScaleY:
            scale.y = value;
            break;
        case AnimatedProperty::LocalScaleZ:
            scale.z = value;
            break;
        case AnimatedProperty::Custom:
            return;
    }
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

}  // namespace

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
    if (property == AnimatedProperty::Custom) {
        throw Core::ArgumentException("A custom property needs a setter.", "property");
    }
    for (AnimationTrack& track : trackList) {
        if (track.property == property && track.path == relativePath) {
            track.curve = std::move(curve);
            return;
        }
    }
    trackList.push_back({std::move(relativePath), property, {}, {}, std::move(curve)});
}

void AnimationClip::SetCurve(std::string relativePath, std::string propertyName,
                             std::function<void(GameObject&, float)> setter, AnimationCurve curve) {
    if (!setter) throw Core::ArgumentNullException("setter");
    for (AnimationTrack& track : trackList) {
        if (track.property == AnimatedProperty::Custom && track.path == relativePath &&
            track.customName == propertyName) {
            track.setter = std::move(setter);
            track.curve = std::move(curve);
            return;
        }
    }
    trackList.push_back({std::move(relativePath), AnimatedProperty::Custom, std::move(propertyName), std::move(setter),
                         std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto after = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                                  [](float time, const AnimationEvent& existing) { return time < existing.time; });
    eventList.insert(after, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject& target, float time) const {
    for (const AnimationTrack& track : trackList) {
        Ref<Transform> at = track.path.empty() ? target.transform() : target.transform()->Find(track.path);
        auto* transform = at.Get();
        if (!transform) continue;
        const float value = track.curve.Evaluate(time);
        if (track.property == AnimatedProperty::Custom) {
            if (auto object = transform->gameObject()) track.setter(*object, value);
        } else {
            Apply(*transform, track.property, value);
        }
    }
}

}  // namespace Engine
