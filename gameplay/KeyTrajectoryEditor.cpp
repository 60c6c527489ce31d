// Making a key path object.
#include "gameplay/KeyTrajectoryEditor.h"

#include <string>

#include "core/enums/EnumNames.h"
#include "engine/tween/TweenPathComponent.h"
#include "gameplay/AuthoredPathSettings.h"
#include "gameplay/KeyTrajectory.h"

// Builds a named object, places it, and gives it its trajectory type and a path with one starting
// waypoint. Without a surface root the object stays where its creation put it.
Engine::Ref<Engine::GameObject> KeyTrajectoryEditor::CreateKeyTrajectory() {
    auto object = Engine::GameObject::Create(std::string(Core::EnumName(keyTrajectoryType)) + "_key_trajectory");
    if (surfaceRoot) object->transform()->SetPosition(surfaceRoot->position());
    object->AddComponent<KeyTrajectory>()->Initialize(keyTrajectoryType);
    auto path = object->AddComponent<Engine::TweenPathComponent>();
    AuthoredPathSettings::Apply(*path);
    // KeyTrajectory's update later lifts this waypoint to the object's height.
    path->wps = {Engine::Vector3::zero};
    return object;
}
