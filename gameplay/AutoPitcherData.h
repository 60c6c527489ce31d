// Data asset of one picture's scripted paths, followed by the automatic pitcher and by the stick, and the tween
// sequences built from them.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/LiquidType.h"
#include "ui/screens/GesturePattern.h"

class AutoPitcherData : public Engine::ScriptableObject {
public:
    struct TrajectoryPoint {
        Engine::Vector3 point;  // local, relative to the caller's offset
        float delay = 0.0f;     // seconds to pause on arrival (the caller pauses), 0 for none
    };

    struct PitcherPathPart {
        float duration = 0.0f;  // seconds to travel the path
        Engine::Ease ease = Engine::Ease::None;
        Engine::PathType pathType = Engine::PathType::Linear;
        LiquidType liquidType = LiquidType::None;
        CoffeeToolType toolType = CoffeeToolType::None;  // Liquid pours, Stick twists
        float twistPower = 0.0f;
        float twistRadius = 0.0f;
        float twistSpeed = 0.0f;
        Engine::Ref<GesturePattern> gesturePattern;  // starts this path under gesture control
        int pathResolution = 0;                      // resolution of a curved path
        std::vector<TrajectoryPoint> trajectoryMovement;
    };

    // What one path part pours or twists with, handed to the caller as the part starts.
    struct DrawSettings {
        LiquidType liquidType = LiquidType::None;
        CoffeeToolType toolType = CoffeeToolType::None;
        float twistPower = 0.0f;
        float twistRadius = 0.0f;
        float twistSpeed = 0.0f;
    };

    using CanPourCallback = std::function<void(bool)>;
    // The waypoints of the playing part and the index of the waypoint reached (0 is where the path started).
    using WaypointCallback = std::function<void(const std::vector<TrajectoryPoint>&, int)>;
    using DrawSettingsCallback = std::function<void(const DrawSettings&)>;
    using PathCallback = std::function<void(int)>;

    int PathCount() const { return static_cast<int>(pitcherPaths.size()); }
    const std::vector<PitcherPathPart>& PitcherPaths() const { return pitcherPaths; }
    float MoveDurationNextPoint() const { return moveDurationNextPoint; }

    // The part's gesture pattern; none for an index below 0 or not below PathCount().
    Engine::Ref<GesturePattern> GetGesture(int pathIndex) const;
    // Each waypoint plus offset, in order (the delays are dropped).
    static std::vector<Engine::Vector3> GetOffsetPoints(const PitcherPathPart& part, Engine::Vector3 offset);
    // moveDurationNextPoint, plus the pitcher data's delayBetweenColors (of the Data hub) when the liquids differ.
    float GetMoveDurationNextPoint(LiquidType current, LiquidType next) const;

    // One sequence playing every part in order: a 0.05 s pause, path start, no pour, the approach of the
    // pitcher root's local x and z to the part's first point (linear), the rotation point's tilt up to (0, 3.9, 0)
    // and angles 0 (0.15 s, out-cubic), pour, the path in local space with the height locked, the tilt back to
    // angles (10, 0, 0) and (0, 5, 0), path end. The first part's draw settings are handed over at once as well.
    // Every part needs a waypoint: InvalidOperationException otherwise, before anything is built. The sequence
    // belongs to the caller, which plays, pauses and kills it.
    Engine::Sequence Move(const Engine::Ref<Engine::Transform>& pitcherRoot, CanPourCallback canPour,
                          WaypointCallback onWaypoint, Engine::Vector3 localOffset, DrawSettingsCallback onDrawSettings,
                          PathCallback onPathStart, PathCallback onPathEnd,
                          const Engine::Ref<Engine::Transform>& rotationPoint) const;
    // One part alone: the target jumps to (first point x, 0, first point z) and a new sequence moves it along the
    // part in local space with the height locked, eased by ease or by the part's own. None for an index outside
    // the parts; InvalidOperationException for a part without waypoints.
    Engine::Sequence TrajectoryMove(const Engine::Ref<Engine::Transform>& target, int trajectory,
                                    Engine::Vector3 localOffset, std::optional<Engine::Ease> ease = std::nullopt) const;

    // Authoring: replaces the parts.
    void SetPitcherPaths(std::vector<PitcherPathPart> paths) { pitcherPaths = std::move(paths); }

    // {"moveDurationNextPoint": 0.1, "pitcherPaths": [{"duration": .., "ease": <Ease number>, "pathType":
    //  "Linear" | "CatmullRom", "liquidType": "Milk", "toolType": "Liquid", "twistPower": .., "twistRadius": ..,
    //  "twistSpeed": .., "gesturePattern": path, "pathResolution": 10, "trajectoryMovement": [{"point":
    //  {"x","y","z"}, "delay": 0}]}]}
    static void FromJson(AutoPitcherData& asset, const nlohmann::json& document);

private:
    float moveDurationNextPoint = 0.1f;  // seconds to move to the start of the next path
    std::vector<PitcherPathPart> pitcherPaths;
};
