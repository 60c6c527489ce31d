// An animation asset: float tracks (a curve bound to a property of an object in the animated hierarchy) and
// timed events. Sampling writes every track's value at one time; playing it is the Animation's or Animator's job.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"

namespace Engine {

// The properties a track can drive directly; anything else goes through a custom setter. Each is written on the
// object the track's path names; an object without the component a property needs leaves that track out.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Custom,
    AnchoredPositionX,  // of the object's RectTransform
    AnchoredPositionY,
    SizeDeltaX,
    SizeDeltaY,
    CanvasGroupAlpha,  // of the object's CanvasGroup
    ColorR,            // of the object's graphic
    ColorG,
    ColorB,
    ColorA,
    Enabled,  // of a component type given by SetEnabledCurve; on from 0.5 up
};

struct AnimationTrack {
    std::string path;  // from the animated object down by child names ("" is the object itself), as Transform::Find
    AnimatedProperty property = AnimatedProperty::Custom;
    std::string customName;                          // identifies a custom or enabled-switch track
    std::function<void(GameObject&, float)> setter;  // custom tracks only
    AnimationCurve curve;
    std::function<Behaviour*(GameObject&)> behaviour;  // enabled-switch tracks only: the component switched
};

class AnimationClip : public Object {
public:
    AnimationClip() = default;

    // Seconds: the length set, else the time of the latest key of any track (0 without keys).
    float length() const;
    // Negative or non-finite throws ArgumentOutOfRangeException("value").
    void SetLength(float seconds);
    // How players wrap the clip when the state asks for the clip's own mode; Default plays once.
    WrapMode wrapMode() const noexcept { return wrap; }
    void SetWrapMode(WrapMode value) noexcept { wrap = value; }
    // Loop or PingPong.
    bool isLooping() const noexcept { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }

    // Binds curve to a property of the object at relativePath, replacing a track with the same binding. Custom
    // here throws ArgumentException("A custom property needs a setter.", "property"), Enabled
    // ArgumentException("The enabled switch needs a component type.", "property").
    void SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve);
    // Binds curve to setter, called with the object at relativePath; propertyName identifies the track for
    // replacement. An empty setter throws ArgumentNullException("setter").
    void SetCurve(std::string relativePath, std::string propertyName, std::function<void(GameObject&, float)> setter,
                  AnimationCurve curve);
    // Binds curve to the enabled switch of the object's T (a value of 0.5 or more is on), replacing a track with
    // the same path and type.
    template <class T>
    requires std::is_base_of_v<Behaviour, T>
    void SetEnabledCurve(std::string relativePath, AnimationCurve curve) {
        SetEnabledCurve(
            std::move(relativePath), typeid(T).name(),
            [](GameObject& object) -> Behaviour* { return object.GetComponent<T>().Get(); }, std::move(curve));
    }
    void ClearCurves() { trackList.clear(); }
    const std::vector<AnimationTrack>& tracks() const noexcept { return trackList; }

    // Kept in time order; events of equal time keep the order they were added in.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const noexcept { return eventList; }

    // Writes every track's curve value at time (seconds, used as given: wrapping is the player's) into target and
    // its children. A path that names no object leaves that track out.
    void SampleAnimation(GameObject& target, float time) const;

private:
    void SetEnabledCurve(std::string relativePath, std::string typeName,
                         std::function<Behaviour*(GameObject&)> behaviour, AnimationCurve curve);
    // Replaces the track with the same path, property and name in its place, else adds it.
    void Bind(AnimationTrack track);

    std::vector<AnimationTrack> trackList;
    std::vector<AnimationEvent> eventList;
    WrapMode wrap = WrapMode::Default;
    float explicitLength = -1.0f;  // negative: not set
};

}  // namespace Engine
