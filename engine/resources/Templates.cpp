// Templates are C++ factories, so a copy is a fresh build rather than a member-by-member clone of the original.
#include "engine/resources/Templates.h"

#include <map>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/objects/World.h"
#include "engine/resources/ResourcePath.h"

namespace Engine {

namespace {

// Builds template objects and their copies by running a factory found by resource path in one map
// shared by the whole process. Register fills the map, BuildTemplate runs a factory detached and
// records the path in the root, and Instantiate asks the original for its path to find the factory
// again. A copy has the path recorded too, and the path must still be registered when a copy is
// made.
std::map<std::string, TemplateFactory, std::less<>>& Factories() {
    static std::map<std::string, TemplateFactory, std::less<>> factories;
    return factories;
}

// The pointer leads into the map: a later Register changes the function behind it and Reset leaves
// it dangling, so callers copy the factory before running it.
const TemplateFactory* FindFactory(const std::string& path) {
    auto it = Factories().find(path);
    return it == Factories().end() ? nullptr : &it->second;
}

}  // namespace

void Templates::Register(const std::string& path, TemplateFactory factory) { Factories()[path] = std::move(factory); }

bool Templates::Has(const std::string& path) { return FindFactory(path) != nullptr; }

Ref<GameObject> Templates::BuildTemplate(const std::string& path) {
    const TemplateFactory* factory = FindFactory(path);
    if (!factory) return {};
    // A copy keeps the factory alive while it runs, should the factory replace its own registration.
    TemplateFactory run = *factory;
    Ref<GameObject> root = GameObject::BuildDetached(run);
    if (!root) {
        Debug::LogError("The template '" + path + "' built no object.");
        return {};
    }
    // Set after the factory has run, so this name replaces one the factory gave the root.
    root->SetName(Detail::ResourceName(path));
    root->sourceTemplate = path;
    return root;
}

Ref<GameObject> Templates::Instantiate(const Ref<GameObject>& original, const InstancePlacement& placement) {
    if (!original) throw Core::ArgumentException("The Object you want to instantiate is null.", "original");
    const std::string path = original->templatePath();
    if (path.empty()) {
        throw Core::NotSupportedException("'" + original->name() +
                                          "' is neither a template nor the root of a copy of one, so it cannot be "
                                          "instantiated.");
    }
    const TemplateFactory* factory = FindFactory(path);
    if (!factory) throw Core::InvalidOperationException("The template '" + path + "' is no longer registered.");
    TemplateFactory run = *factory;
    // Uses the original's current name, so instantiating a copy called "Door(Clone)" gives
    // "Door(Clone)(Clone)".
    std::string name = original->name() + "(Clone)";

    Ref<GameObject> copy;
    {
        // Everything the factory adds awakes once the copy is named and placed.
        World::ConstructionScope scope;
        copy = run();
        if (copy) {
            copy->SetName(std::move(name));
            copy->sourceTemplate = path;
            Ref<Transform> transform = copy->transform();
            // Parent first, then pose: in the other order, attaching to the parent could alter the
            // pose just set.
            if (placement.parent) transform->SetParent(placement.parent, placement.worldPositionStays);
            if (placement.hasPose) transform->SetPositionAndRotation(placement.position, placement.rotation);
        }
    }
    if (!copy) Debug::LogError("The template '" + path + "' built no object.");
    return copy;
}

void Templates::Reset() { Factories().clear(); }

}  // namespace Engine
