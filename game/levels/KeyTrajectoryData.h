// Data asset of one flight path of the collectible key over the drink, and the looping tween that flies it.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class KeyTrajectoryData : public Engine::ScriptableObject {
public:
    enum class MoveType {
        None = 0,
        Restart = 1,  // each pass starts again from the start
        YoYo = 2,     // back and forth, on an open path only
    };

    Engine::Vector3 StartPoint() const { return startPoint; }
    float Duration() const { return duration; }  // seconds for one pass
    bool IsClosePath() const { return isClosePath; }
    MoveType GetMoveType() const { return moveType; }
    Engine::Ease GetEase() const { return ease; }
    const std::vector<Engine::Vector3>& TrajectoryPoints() const { return trajectoryPoints; }

    // Puts the moved object at the start point with its height replaced by the ground offset (local coordinates)
    // and flies it along the points forever: a Catmull-Rom local path of resolution 10, closed when the path is,
    // its height locked at the ground offset and its rotation left alone; back and forth when the path is open
    // and the move type is YoYo, otherwise restarting each pass. The tween is returned for its owner to kill.
    Engine::PathTween Move(const Engine::Ref<Engine::Transform>& moved, float groundOffset) const;

    // Sets every field (the path-authoring tools).
    void SetValuesData(Engine::Vector3 start, float seconds, bool closed, MoveType type, Engine::Ease easing,
                       std::vector<Engine::Vector3> points);

    // {"startPoint": {"x","y","z"}, "duration", "isClosePath", "moveType": "YoYo", "ease": number,
    //  "trajectoryPoints": [{"x","y","z"}, ...]}; the ease is the tweening library's number.
    static void FromJson(KeyTrajectoryData& asset, const nlohmann::json& document);
    static void RegisterAsset();

private:
    Engine::Vector3 startPoint;
    float duration = 1.0f;
    bool isClosePath = false;
    MoveType moveType = MoveType::Restart;
    Engine::Ease ease = Engine::Ease::Linear;
    std::vector<Engine::Vector3> trajectoryPoints;
};

BREWDOCK_ENUM_MEMBERS(KeyTrajectoryData::MoveType, None, Restart, YoYo)
