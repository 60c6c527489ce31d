// Loading the templates the gameplay cannot go on without: a path that loads nothing is an error naming it.
#pragma once

#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace RequiredTemplate {

// The template at path; InvalidOperationException "No template at \"<path>\"." when there is none (an empty
// path, a type without data, a template nobody registered).
Engine::Ref<Engine::GameObject> Load(std::string_view path);
// A copy of it under parent (see Engine::Instantiate), failing as Load does.
Engine::Ref<Engine::GameObject> Instantiate(std::string_view path, const Engine::Ref<Engine::Transform>& parent = {});

}  // namespace RequiredTemplate
