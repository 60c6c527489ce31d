// The design scene's path defaults.
#include "gameplay/AuthoredPathSettings.h"

namespace AuthoredPathSettings {

// Overwrites the given component's playback, path shape and editor display fields in place,
// whatever they held before, so a path that needs other values must have them assigned after this
// call, not before it.
void Apply(Engine::TweenPathComponent& path) {
    path.duration = 3.0f;
    path.easeType = Engine::Ease::Linear;
    path.relative = true;
    path.isLocal = true;
    path.showIndexes = true;
    path.showWpLength = true;
    path.pathMode = Engine::PathMode::Full3D;
    path.livePreview = true;
    path.pathType = Engine::PathType::CatmullRom;
    path.handlesType = Engine::TweenPathComponent::HandlesType::Free;
    path.handlesDrawMode = Engine::TweenPathComponent::HandlesDrawMode::Orthographic;
    path.pathColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace AuthoredPathSettings
