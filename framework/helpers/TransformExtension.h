// One-coordinate moves of a transform and its full hierarchy name.
#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace Modules::General::TransformExtension {

// Each replaces one component of the local (or world) position; the transform must be present.
void SetLocalPositionX(const Engine::Ref<Engine::Transform>& transform, float value);
void SetLocalPositionY(const Engine::Ref<Engine::Transform>& transform, float value);
void SetLocalPositionZ(const Engine::Ref<Engine::Transform>& transform, float value);
void SetGlobalPositionX(const Engine::Ref<Engine::Transform>& transform, float value);
void SetGlobalPositionY(const Engine::Ref<Engine::Transform>& transform, float value);
void SetGlobalPositionZ(const Engine::Ref<Engine::Transform>& transform, float value);

// "/Root/Child/Leaf", root first; "" for none.
std::string FullTransformName(const Engine::Ref<Engine::Transform>& transform);

}  // namespace Modules::General::TransformExtension
