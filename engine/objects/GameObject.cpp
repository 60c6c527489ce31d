// Creation, activation and lookup of game objects; the lifecycle work itself is the World's.
#include "engine/objects/GameObject.h"

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/objects/World.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

// Depth-first search that tests an object before its children. An inactive object ends its whole
// branch, because nothing below it can be active in the hierarchy.
GameObject* FindInTree(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    Ref<Transform> transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (GameObject* found = FindInTree(*transform->GetChild(i)->gameObject().Get(), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::CreateRaw(std::string name) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    Detail::Adopt(std::move(owned));
    std::unique_ptr<Transform> transform(new Transform());
    transform->owner = object;
    object->transformComponent = transform.get();
    // The Transform is attached by hand, since AddComponent rejects that type; doing it here,
    // before anything else can be added, keeps it first in components.
    object->components.push_back(transform.get());
    Detail::Adopt(std::move(transform));
    World::LinkAsRoot(*object, Detail::ActiveSceneHandle());
    return object;
}

Component* GameObject::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
    // On refusal the unique_ptr still owns the component and frees it on return; AddComponent
    // turns the nullptr into an empty handle.
    if (!Detail::IsAlive(owner) || owner.beingDestroyed()) {
        Debug::LogError("A component cannot be added to a destroyed game object.");
        return nullptr;
    }
    Component* raw = component.get();
    // The owner is set before OnComponentAttached, so gameObject(), name() and the component
    // queries already work in Awake.
    raw->owner = &owner;
    owner.components.push_back(raw);
    Detail::Adopt(std::move(component));
    World::OnComponentAttached(*raw);
    return raw;
}

Ref<GameObject> GameObject::Instantiate(const std::function<Ref<GameObject>()>& factory, Ref<Transform> parent,
                                        bool worldPositionStays) {
    Ref<GameObject> root;
    {
        // The inner block closes the scope before the return. Parenting happens inside it, so
        // components awake with the root already in its final place.
        World::ConstructionScope scope;
        root = factory();
        if (root && parent) root->transform()->SetParent(parent, worldPositionStays);
    }
    return root;
}

Ref<GameObject> GameObject::BuildDetached(const std::function<Ref<GameObject>()>& factory) {
    // A handle no scene table entry is loaded under: its objects are in no loaded scene.
    constexpr int kDetachedSceneHandle = -1;
    Ref<GameObject> root;
    {
        World::ConstructionScope scope;
        root = factory();
        if (root) {
            // Inactive before the scope closes, so none of its components awakes.
            root->SetActive(false);
            // CreateRaw linked the root into the active scene, so it has to leave that list before
            // joining the detached one.
            World::Unlink(*root);
            World::LinkAsRoot(*root, kDetachedSceneHandle);
        }
    }
    return root;
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    if (name.find('/') == std::string_view::npos) {
        for (int handle : Detail::SearchableSceneHandles()) {
            for (GameObject* root : Detail::SceneRoots(handle)) {
                if (GameObject* found = FindInTree(*root, name)) return Ref<GameObject>(found);
            }
        }
        return {};
    }
    // For "/Root/Child" path becomes "Root/Child", slash is 4, rootName is "Root" and rest is
    // "Child". For "/Root" slash is npos, so rootName is the whole path and rest stays empty,
    // which selects the root itself.
    std::string_view path = name.front() == '/' ? name.substr(1) : name;
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (int handle : Detail::SearchableSceneHandles()) {
        for (GameObject* root : Detail::SceneRoots(handle)) {
            // Roots may share a name, so the search goes on past one that lacks the path or whose
            // match is inactive.
            if (root->name() != rootName) continue;
            Ref<Transform> found = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
        }
    }
    return {};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    // The query leaves out inactive objects and runs in creation order, so the earliest created
    // match wins.
    for (auto& object : FindObjectsOfType<GameObject>()) {
        if (object->CompareTag(tag)) return object;
    }
    return {};
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    for (auto& object : FindObjectsOfType<GameObject>()) {
        if (object->CompareTag(tag)) found.push_back(object);
    }
    return found;
}

Scene GameObject::scene() const { return Scene(sceneHandle); }

void GameObject::SetLayer(int value) {
    // Checked before the assignment, so a throw leaves the old layer in place.
    if (value < 0 || value > 31) {
        throw Core::ArgumentOutOfRangeException("value", "A layer index must be between 0 and 31.");
    }
    layerIndex = value;
}

// Climbs the parents on each call rather than caching, so the cost grows with depth; the first
// switched-off ancestor ends it with false.
bool GameObject::activeInHierarchy() const {
    if (!active) return false;
    Transform* parent = transformComponent->parentTransform;
    return !parent || parent->owner->activeInHierarchy();
}

void GameObject::SetActive(bool value) {
    // Compares the object's own switch, not its state in the hierarchy, so a child under an
    // inactive parent can still be switched for later.
    if (!Detail::IsAlive(*this) || beingDestroyed() || active == value) return;
    World::ChangeHierarchy(*this, [&] { active = value; });
}

}  // namespace Engine
