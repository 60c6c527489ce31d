// Template loads that fail loudly.
#include "gameplay/RequiredTemplate.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"

namespace RequiredTemplate {

// Turns a template that cannot be loaded into an exception. Instantiate goes through Load, so a
// missing template throws before any copy is made.
Engine::Ref<Engine::GameObject> Load(std::string_view path) {
    // An empty path skips the lookup and gives a null reference, so both failures meet in the
    // check below.
    auto found = path.empty() ? Engine::Ref<Engine::GameObject>() : Engine::Resources::Load<Engine::GameObject>(path);
    if (!found) throw Core::InvalidOperationException("No template at \"" + std::string(path) + "\".");
    return found;
}

Engine::Ref<Engine::GameObject> Instantiate(std::string_view path, const Engine::Ref<Engine::Transform>& parent) {
    return Engine::Instantiate(Load(path), parent);
}

}  // namespace RequiredTemplate
