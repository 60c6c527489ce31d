// Scripted path tweens and reading the scripted path asset.
#include "gameplay/AutoPitcherData.h"

#include <memory>
#include <string>

#include "core/errors/Exception.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/Data.h"
#include "gameplay/AssetJson.h"
#include "gameplay/PitchersData.h"

using Engine::Ease;
using Engine::Vector3;

namespace {

// Reads path parts from JSON and turns them into tween sequences. FromJson fills the part list;
// Move chains the whole list into one sequence, and TrajectoryMove builds a sequence for a single
// part. Both builders go through RequireWaypoints, GetOffsetPoints and LocalPathOf, so offset,
// locked height and the failure for an empty part are the same in each. They only read the list,
// and the callbacks they attach hold their own copies, so a sequence that is already playing does
// not look back into the asset.
AutoPitcherData::DrawSettings SettingsOf(const AutoPitcherData::PitcherPathPart& part) {
    AutoPitcherData::DrawSettings settings;
    settings.liquidType = part.liquidType;
    settings.toolType = part.toolType;
    settings.twistPower = part.twistPower;
    settings.twistRadius = part.twistRadius;
    settings.twistSpeed = part.twistSpeed;
    return settings;
}

// Guards the points.front() calls in both builders, since front() on an empty vector is undefined
// behaviour. The index serves only to name the part in the message.
void RequireWaypoints(const AutoPitcherData::PitcherPathPart& part, int index) {
    if (part.trajectoryMovement.empty()) {
        throw Core::InvalidOperationException("[AutoPitcherData]: path " + std::to_string(index) +
                                              " has no waypoints.");
    }
}

// The part's path in local space: height locked (the spout stays at its level), no turning along the way.
Engine::PathTween LocalPathOf(const Engine::Ref<Engine::Transform>& target,
                              const AutoPitcherData::PitcherPathPart& part, std::vector<Vector3> points, Ease ease) {
    return Engine::TransformTweens::LocalPath(target, std::move(points), part.duration, part.pathType,
                                              Engine::PathMode::Full3D, part.pathResolution)
        .SetEase(ease)
        .SetOptions(false, Engine::AxisConstraint::Y);
}

}  // namespace

Engine::Ref<GesturePattern> AutoPitcherData::GetGesture(int pathIndex) const {
    // The range test has to precede the cast: -1 turned into size_t would become a huge index
    // instead of a rejected one.
    if (pathIndex < 0 || pathIndex >= PathCount()) return {};
    return pitcherPaths[static_cast<std::size_t>(pathIndex)].gesturePattern;
}

std::vector<Vector3> AutoPitcherData::GetOffsetPoints(const PitcherPathPart& part, Vector3 offset) {
    std::vector<Vector3> points;
    points.reserve(part.trajectoryMovement.size());
    for (const auto& waypoint : part.trajectoryMovement) points.push_back(waypoint.point + offset);
    return points;
}

float AutoPitcherData::GetMoveDurationNextPoint(LiquidType current, LiquidType next) const {
    // Equal liquids return before the data hub is touched, so pitcher data is needed only when the
    // liquid changes. With the default 0.1 s and a colour delay of 0.4 s, a change would take 0.5
    // s.
    if (current == next) return moveDurationNextPoint;
    return moveDurationNextPoint + Data::Pitchers()->DelayBetweenColors();
}

Engine::Sequence AutoPitcherData::Move(const Engine::Ref<Engine::Transform>& pitcherRoot, CanPourCallback canPour,
                                       WaypointCallback onWaypoint, Vector3 localOffset,
                                       DrawSettingsCallback onDrawSettings, PathCallback onPathStart,
                                       PathCallback onPathEnd,
                                       const Engine::Ref<Engine::Transform>& rotationPoint) const {
    // Everything that can fail is settled before the sequence exists, so a failure leaves no half-built tween.
    std::vector<float> approaches;
    approaches.reserve(pitcherPaths.size());
    for (std::size_t i = 0; i < pitcherPaths.size(); ++i) {
        RequireWaypoints(pitcherPaths[i], static_cast<int>(i));
        // Part 0 has no predecessor, so it is compared with itself and gets the plain duration
        // without the colour delay; part 2 is compared with part 1.
        const LiquidType previous = pitcherPaths[i == 0 ? 0 : i - 1].liquidType;
        approaches.push_back(GetMoveDurationNextPoint(previous, pitcherPaths[i].liquidType));
    }

    // Callbacks are shared by every step that needs them; an empty one is simply skipped.
    auto pour = std::make_shared<CanPourCallback>(std::move(canPour));
    auto waypoint = std::make_shared<WaypointCallback>(std::move(onWaypoint));
    auto draw = std::make_shared<DrawSettingsCallback>(std::move(onDrawSettings));
    auto start = std::make_shared<PathCallback>(std::move(onPathStart));
    auto end = std::make_shared<PathCallback>(std::move(onPathEnd));

    // An empty part list skips the loop, and the caller gets a created sequence with no steps.
    Engine::Sequence sequence = Engine::Sequence::Create();
    for (std::size_t i = 0; i < pitcherPaths.size(); ++i) {
        const PitcherPathPart& part = pitcherPaths[i];
        const int index = static_cast<int>(i);
        const std::vector<Vector3> points = GetOffsetPoints(part, localOffset);
        auto settings = std::make_shared<const DrawSettings>(SettingsOf(part));
        // Part 0's settings go out while the sequence is still being built, and again from OnPlay
        // when its path starts, so the receiver must cope with getting the same settings twice.
        if (i == 0 && *draw) (*draw)(*settings);

        const float approach = approaches[i];
        // A copy, delays included, so the waypoint callback still has its list if SetPitcherPaths
        // replaces the parts while the sequence plays.
        auto trajectory = std::make_shared<const std::vector<TrajectoryPoint>>(part.trajectoryMovement);

        // Append adds a step at the end and Join runs beside the last appended one, so pairs count
        // once. With an approach of 0.1 s and a path of 2 s, a part lasts 0.05 + 0.1 + 0.15 + 2 +
        // 0.15 = 2.45 s, and its path starts at 0.3 s.
        sequence.AppendInterval(0.05f);
        sequence.AppendCallback([start, index] {
            if (*start) (*start)(index);
        });
        // Withdraws the permission that the previous part left on: no step after a path calls
        // pour(false), so it lasts through the tilt back and the pause until here. After the last
        // part, ending the pour is up to the caller.
        sequence.AppendCallback([pour] {
            if (*pour) (*pour)(false);
        });
        // Separate x and z tweens leave the root's height alone, which a full LocalMove would
        // drive too.
        sequence.Append(
            Engine::TransformTweens::LocalMoveX(pitcherRoot, points.front().x, approach).SetEase(Ease::Linear));
        sequence.Join(
            Engine::TransformTweens::LocalMoveZ(pitcherRoot, points.front().z, approach).SetEase(Ease::Linear));
        sequence.Append(Engine::TransformTweens::LocalMove(rotationPoint, Vector3(0.0f, 3.9f, 0.0f), 0.15f)
                            .SetEase(Ease::OutCubic));
        sequence.Join(
            Engine::TransformTweens::LocalRotate(rotationPoint, Vector3::zero, 0.15f).SetEase(Ease::OutCubic));
        // Appended after the tilt pair, so pouring is allowed only once the rotation point has
        // reached its pouring pose.
        sequence.AppendCallback([pour] {
            if (*pour) (*pour)(true);
        });
        sequence.Append(LocalPathOf(pitcherRoot, part, points, part.ease)
                            .OnWaypointChange([waypoint, trajectory](int reached) {
                                if (*waypoint) (*waypoint)(*trajectory, reached);
                            })
                            .OnPlay([draw, settings] {
                                if (*draw) (*draw)(*settings);
                            }));
        sequence.Append(Engine::TransformTweens::LocalRotate(rotationPoint, Vector3(10.0f, 0.0f, 0.0f), 0.15f)
                            .SetEase(Ease::OutCubic));
        sequence.Join(Engine::TransformTweens::LocalMove(rotationPoint, Vector3(0.0f, 5.0f, 0.0f), 0.15f)
                          .SetEase(Ease::OutCubic));
        sequence.AppendCallback([end, index] {
            if (*end) (*end)(index);
        });
    }
    return sequence;
}

Engine::Sequence AutoPitcherData::TrajectoryMove(const Engine::Ref<Engine::Transform>& target, int trajectory,
                                                 Vector3 localOffset, std::optional<Ease> ease) const {
    // Comes before RequireWaypoints, so a bad index quietly yields a default sequence, while an
    // existing part without waypoints throws.
    if (trajectory < 0 || trajectory >= PathCount()) return {};
    const PitcherPathPart& part = pitcherPaths[static_cast<std::size_t>(trajectory)];
    RequireWaypoints(part, trajectory);
    std::vector<Vector3> points = GetOffsetPoints(part, localOffset);
    // Height is forced to 0 whatever the waypoint or offset says: a first point of (1, 2, 3) with
    // offset (0, 5, 1) puts the target at (1, 0, 4). This must also stay ahead of the std::move
    // below, which gives the points away.
    target->SetLocalPosition(Vector3(points.front().x, 0.0f, points.front().z));
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.Append(LocalPathOf(target, part, std::move(points), ease.value_or(part.ease)));
    return sequence;
}

void AutoPitcherData::FromJson(AutoPitcherData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "AutoPitcherData");
    asset.moveDurationNextPoint = Float(document, "moveDurationNextPoint", 0.1f);
    // Cleared before the list is looked up, so loading into a used asset replaces its parts, and a
    // document whose list is absent or null leaves none.
    asset.pitcherPaths.clear();
    auto paths = document.find("pitcherPaths");
    if (paths == document.end() || paths->is_null()) return;
    if (!paths->is_array()) Fail("pitcherPaths", "is not a list");
    for (std::size_t i = 0; i < paths->size(); ++i) {
        // Gives error messages the exact place, such as pitcherPaths[2].pathType for the third
        // entry.
        const std::string field = "pitcherPaths[" + std::to_string(i) + "]";
        const auto& entry = RequireObject((*paths)[i], field);
        PitcherPathPart part;
        part.duration = Float(entry, "duration", 0.0f);
        const int ease = Int(entry, "ease", static_cast<int>(Ease::None));
        part.ease = static_cast<Ease>(ease);  // unknown numbers ease with the library's default
        const std::string pathType = String(entry, "pathType", "Linear");
        // The name must match exactly: "linear" is refused, while an absent field falls back to
        // "Linear".
        if (pathType == "Linear") {
            part.pathType = Engine::PathType::Linear;
        } else if (pathType == "CatmullRom") {
            part.pathType = Engine::PathType::CatmullRom;
        } else {
            Fail(field + ".pathType", "is neither \"Linear\" nor \"CatmullRom\"");
        }
        part.liquidType = Enum(entry, "liquidType", LiquidType::None);
        part.toolType = Enum(entry, "toolType", CoffeeToolType::None);
        part.twistPower = Float(entry, "twistPower", 0.0f);
        part.twistRadius = Float(entry, "twistRadius", 0.0f);
        part.twistSpeed = Float(entry, "twistSpeed", 0.0f);
        part.gesturePattern = Asset<GesturePattern>(entry, "gesturePattern", "AutoPitcherData");
        part.pathResolution = Int(entry, "pathResolution", 0);
        auto points = entry.find("trajectoryMovement");
        // A part without waypoints loads without complaint; it is refused only when a sequence is
        // built from it.
        if (points != entry.end() && !points->is_null()) {
            if (!points->is_array()) Fail(field + ".trajectoryMovement", "is not a list");
            for (const auto& point : *points) {
                const auto& waypoint = RequireObject(point, field + ".trajectoryMovement");
                part.trajectoryMovement.push_back(
                    TrajectoryPoint{Vector3Value(waypoint, "point", Vector3::zero), Float(waypoint, "delay", 0.0f)});
            }
        }
        asset.pitcherPaths.push_back(std::move(part));
    }
}
