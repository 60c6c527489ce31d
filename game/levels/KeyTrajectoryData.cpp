// The key's looping flight along its path, and reading the path asset.
#include "game/levels/KeyTrajectoryData.h"

#include <string>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/AssetJson.h"

Engine::PathTween KeyTrajectoryData::Move(const Engine::Ref<Engine::Transform>& moved, float groundOffset) const {
    // The start point's own height is ignored in favour of the ground offset. It is set at once
    // and not by the tween, because Key reads the height right after this call.
    moved->SetLocalPosition({startPoint.x, groundOffset, startPoint.z});
    // A closed path already returns to its start, so going back along it would only reverse the same loop.
    const auto loop = !isClosePath && moveType == MoveType::YoYo ? Engine::LoopType::Yoyo : Engine::LoopType::Restart;
    // The Y constraint leaves the height to Key's bobbing, which runs on the same transform at the
    // same time. The loops have no end, so the flight lasts until the caller kills the returned
    // tween.
    return Engine::TransformTweens::LocalPath(moved, trajectoryPoints, duration, Engine::PathType::CatmullRom,
                                              Engine::PathMode::Full3D, 10)
        .SetEase(ease)
        .SetOptions(isClosePath, Engine::AxisConstraint::Y)
        .SetLoops(-1, loop);
}

// Replaces the whole path in one go and checks nothing; the point list is taken over by move.
void KeyTrajectoryData::SetValuesData(Engine::Vector3 start, float seconds, bool closed, MoveType type,
                                      Engine::Ease easing, std::vector<Engine::Vector3> points) {
    startPoint = start;
    duration = seconds;
    isClosePath = closed;
    moveType = type;
    ease = easing;
    trajectoryPoints = std::move(points);
}

void KeyTrajectoryData::FromJson(KeyTrajectoryData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "KeyTrajectoryData");
    // Here and in the fields below, the asset's present value is passed as the fallback for a
    // field the document leaves out.
    asset.startPoint = Vector3Value(document, "startPoint", asset.startPoint);
    asset.duration = Float(document, "duration", asset.duration);
    asset.isClosePath = Bool(document, "isClosePath", asset.isClosePath);
    asset.moveType = Enum(document, "moveType", asset.moveType);
    // Unknown numbers ease with the library's default, as every authored ease does.
    asset.ease = static_cast<Engine::Ease>(Int(document, "ease", static_cast<int>(asset.ease)));
    // Unlike the other fields, the points do not survive from before: a document without a list,
    // or with null, leaves the path empty. Any other value that is not a list is an error.
    asset.trajectoryPoints.clear();
    if (auto points = document.find("trajectoryPoints"); points != document.end() && !points->is_null()) {
        if (!points->is_array()) Fail("trajectoryPoints", "is not a list");
        for (const auto& point : *points) {
            const auto& object = RequireObject(point, "trajectoryPoints");
            // A missing coordinate counts as zero, so a point with only x at 1.5 is read as (1.5,
            // 0, 0).
            asset.trajectoryPoints.emplace_back(Float(object, "x", 0.0f), Float(object, "y", 0.0f),
                                                Float(object, "z", 0.0f));
        }
    }
}

void KeyTrajectoryData::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<KeyTrajectoryData>(&KeyTrajectoryData::FromJson);
}
