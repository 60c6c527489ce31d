// A path authored on a scene object: its waypoints, timing and shape, and how the editor draws it. Tools set and
// read it; Path() gives its geometry (in the object's local space when isLocal, else in the world; relative
// waypoints are offsets from the object's position).
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class TweenPathComponent final : public SceneComponent {
public:
    // How the editor lets the waypoints be dragged, and how it draws the handles.
    enum class HandlesType { Free = 0, Full = 1 };
    enum class HandlesDrawMode { Orthographic = 0, Perspective = 1 };

    std::vector<Vector3> wps;  // the waypoints
    float duration = 1.0f;     // seconds to travel the path
    Ease easeType = Ease::OutQuad;
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::Full3D;
    int pathResolution = 10;  // samples per curved segment
    bool isClosedPath = false;
    bool isLocal = false;
    bool relative = false;

    // Drawing options of the editor view.
    Color pathColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    HandlesType handlesType = HandlesType::Free;
    HandlesDrawMode handlesDrawMode = HandlesDrawMode::Orthographic;
    bool showIndexes = true;
    bool showWpLength = false;
    bool livePreview = true;

    // The waypoints as a path of pathType, pathResolution and isClosedPath.
    TweenPath Path() const { return TweenPath(wps, pathType, pathResolution, isClosedPath); }
    // The points the editor joins to draw the path: the waypoints of a linear path (and the first again when
    // closed); pathResolution points per segment of a curved one, ending on its last waypoint. Empty below two
    // waypoints.
    std::vector<Vector3> GetDrawPoints() const;
};

}  // namespace Engine
