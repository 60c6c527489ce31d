// The template table behind Resources::RegisterTemplate and Instantiate: factories by resource path, the template
// objects built from them, and copies built by running a template's factory again (engine-internal).
#pragma once

#include <functional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/InstancePlacement.h"

namespace Engine {

using TemplateFactory = std::function<Ref<GameObject>()>;

class Templates {
public:
    Templates() = delete;

    // path is already normalised. Registering a path again replaces its factory.
    static void Register(const std::string& path, TemplateFactory factory);
    static bool Has(const std::string& path);
    // A new template object for the path: built by its factory, named by the path's last component, inactive
    // and in no loaded scene. None when the path has no template or the factory built nothing.
    static Ref<GameObject> BuildTemplate(const std::string& path);
    // See Instantiate.h.
    static Ref<GameObject> Instantiate(const Ref<GameObject>& original, const InstancePlacement& placement);
    static void Reset();
};

}  // namespace Engine
