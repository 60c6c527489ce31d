// The lifecycle rules in one place. Objects are freed only at frame end (or by the test reset), so a callback
// that destroys its own object keeps valid memory until it returns; handles see the death at once.
#include "engine/objects/World.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/tasks/MainThreadContext.h"
#include "core/tasks/UnhandledException.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

// Owns the engine's objects and delivers the lifecycle callbacks of scene components. Adopt takes
// ownership; an attached component then gets Awake and OnEnable once its object is active and no
// construction scope is open, and Start in a later RunPendingStarts. The per-frame passes walk the
// components in creation order. Destroy only queues, RunDeferredDestroys delivers the last
// callbacks, and FreeDestroyed releases memory at the very end, so raw pointers in these lists
// stay readable until then. The steps share this one state, and flags on each component keep a
// callback from being delivered twice.
struct WorldState {
    std::vector<std::unique_ptr<Object>> owned;
    std::vector<Object*> all;                            // creation order, parallel to owned
    std::unordered_map<const void*, Object*> byAddress;  // each of all under its base and most derived address
    std::vector<SceneComponent*> sceneComponents;        // creation order: the update order
    std::vector<SceneComponent*> pendingStarts;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::pair<double, Ref<Object>>> timedDestroys;
    std::vector<Ref<SceneComponent>> constructed;
    int constructionDepth = 0;
    int nextInstanceId = 1;
    bool anyDead = false;
};

WorldState& State() {
    static WorldState state;
    return state;
}

// Destroy() calls made by OnDestroy handlers are processed in further rounds of the same frame; a chain longer
// than this is left for the next frame rather than spinning.
constexpr int kMaxDestroyRounds = 64;

// Turns whatever the callback throws into a log entry tied to the component, so the caller's loop
// goes on. Callers set their flags (awakeCalled, enableDelivered, startCalled) before coming here,
// so a callback that throws still counts as delivered and is not retried.
template <class Fn>
void Guarded(SceneComponent& component, Fn&& callback) {
    try {
        callback();
    } catch (...) {
        Debug::LogException(std::current_exception(), Ref<Object>(&component));
    }
}

}  // namespace

// Appends a parent before its descendants: A with children B and D, where B holds C, gives A, B,
// C, D. Callers walk this snapshot while callbacks rearrange the live children lists.
void World::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transformComponent->children) CollectTree(*child->owner, out);
}

namespace {

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    // Removes each occurrence and keeps the order of the rest; a value that is not in the list
    // changes nothing.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

namespace Detail {

const std::shared_ptr<Liveness>& LivenessOf(const Object& object) noexcept { return object.life; }

[[noreturn]] void ThrowDestroyedAccess() {
    throw Core::NullReferenceException("The engine object has been destroyed or was never set.");
}

// Still includes destroyed objects until FreeDestroyed runs, so a caller that wants living ones
// has to test IsAlive.
const std::vector<Object*>& AllObjects() { return State().all; }

Object* FindObjectAt(const void* address) noexcept {
    const auto& byAddress = State().byAddress;
    auto found = byAddress.find(address);
    return found == byAddress.end() ? nullptr : found->second;
}

Object* Adopt(std::unique_ptr<Object> object) {
    auto& s = State();
    Object* raw = object.get();
    s.byAddress[static_cast<const void*>(raw)] = raw;
    // With multiple inheritance the Object part may not sit at the start of the full object, so
    // the two addresses can differ and a lookup by either must succeed. Where they are equal, this
    // writes the same entry again.
    s.byAddress[dynamic_cast<const void*>(raw)] = raw;
    s.all.push_back(raw);
    // Pushed in step with all, so the same index means the same object in both lists.
    s.owned.push_back(std::move(object));
    return raw;
}

int NextInstanceId() { return State().nextInstanceId++; }

}  // namespace Detail

// ---- Construction ----

World::ConstructionScope::ConstructionScope() { ++State().constructionDepth; }

// Only the outermost scope delivers: with two nested scopes the inner close takes the depth from 2
// to 1 and returns, the outer takes it to 0 and goes on.
World::ConstructionScope::~ConstructionScope() {
    auto& s = State();
    if (--s.constructionDepth > 0) return;
    // Taken out of the shared state first, because an Awake below may open a scope of its own and
    // fill constructed again.
    auto built = std::move(s.constructed);
    s.constructed.clear();
    for (auto& handle : built) {
        SceneComponent* component = handle.Get();
        if (!component) continue;
        // Cleared one component at a time. While an earlier one awakes, the later ones are still
        // pending, so ChangeHierarchy passes over them and they awake here in their turn.
        component->constructionPending = false;
        // Activity is read now, not when the component was added: one on an object that is
        // inactive by this point stays asleep until ChangeHierarchy sees the object become active.
        if (!component->destroying && !component->awakeCalled && component->owner->activeInHierarchy()) {
            AwakeAndEnable(*component);
        }
    }
}

bool World::InConstruction() { return State().constructionDepth > 0; }

void World::OnComponentAttached(Component& component) {
    auto* scene = dynamic_cast<SceneComponent*>(&component);
    if (!scene) return;
    auto& s = State();
    // Registered even while inactive or under construction; the passes filter on enableDelivered,
    // so an early entry costs only a skipped step.
    s.sceneComponents.push_back(scene);
    if (InConstruction()) {
        scene->constructionPending = true;
        s.constructed.emplace_back(scene);
        return;
    }
    if (component.owner->activeInHierarchy()) AwakeAndEnable(*scene);
}

// ---- Enable / disable ----

void World::AwakeAndEnable(SceneComponent& component) {
    // Set before the call, so a change of activity made inside Awake does not start a second
    // Awake.
    component.awakeCalled = true;
    Guarded(component, [&] { component.Awake(); });
    // Awake may have destroyed or disabled the component or deactivated its object, so each
    // condition is read again. If Awake already caused Enable to run, the repeated call returns at
    // its first test.
    if (Detail::IsAlive(component) && !component.destroying && component.enabled() &&
        component.owner->activeInHierarchy()) {
        Enable(component);
    }
}

void World::Enable(SceneComponent& component) {
    if (component.enableDelivered) return;
    // Flipped before OnEnable, so a nested Enable is ignored, while a component that disables
    // itself inside OnEnable still gets its matching OnDisable.
    component.enableDelivered = true;
    // Start is queued at most once at a time and not after it has run: disabling and enabling
    // again before the start pass leaves a single entry.
    if (!component.startCalled && !component.startQueued) {
        component.startQueued = true;
        State().pendingStarts.push_back(&component);
    }
    Guarded(component, [&] { component.OnEnable(); });
}

void World::Disable(SceneComponent& component) {
    // OnDisable is sent only to a component whose OnEnable was sent, so the two stay paired
    // however many paths lead here.
    if (!component.enableDelivered) return;
    component.enableDelivered = false;
    Guarded(component, [&] { component.OnDisable(); });
}

void World::OnEnabledChanged(Behaviour& behaviour) {
    auto* component = dynamic_cast<SceneComponent*>(&behaviour);
    // A component that has not awoken needs nothing here: AwakeAndEnable reads enabled() itself
    // when its time comes.
    if (!component || !Detail::IsAlive(*component) || component->destroying || !component->awakeCalled ||
        component->constructionPending) {
        return;
    }
    if (!component->enabled()) {
        Disable(*component);
    } else if (component->owner->activeInHierarchy()) {
        Enable(*component);
    }
}

// Compares activity before and after the change instead of working out what the change affects, so
// the same code serves any edit of flags or parents. An object whose state ends up as it began
// gets no callbacks.
void World::ChangeHierarchy(GameObject& root, const std::function<void()>& change) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<char> wasActive(tree.size());
    for (std::size_t i = 0; i < tree.size(); ++i) wasActive[i] = tree[i]->activeInHierarchy();
    change();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        GameObject& object = *tree[i];
        // Callbacks for objects earlier in the tree may have destroyed this one; its memory is
        // still valid, as freeing waits for FreeDestroyed.
        if (!Detail::IsAlive(object) || object.destroying) continue;
        bool nowActive = object.activeInHierarchy();
        if (wasActive[i] && !nowActive) {
            for (std::size_t c = 0; c < object.components.size(); ++c) {
                auto* component = dynamic_cast<SceneComponent*>(object.components[c]);
                if (!component || component->destroying) continue;
                // Routines stop before OnDisable and are not resumed when the object becomes
                // active again.
                StopRoutinesOf(*component);
                Disable(*component);
            }
        } else if (!wasActive[i] && nowActive) {
            // By index: a component may add components to its own object while it awakes.
            for (std::size_t c = 0; c < object.components.size(); ++c) {
                auto* component = dynamic_cast<SceneComponent*>(object.components[c]);
                if (!component || component->destroying || component->constructionPending) continue;
                // A callback just delivered may have deactivated the object again; the nested
                // ChangeHierarchy has handled that, so the remaining components must not be
                // enabled.
                if (!object.activeInHierarchy()) break;
                if (!component->awakeCalled) {
                    AwakeAndEnable(*component);
                } else if (component->enabled()) {
                    Enable(*component);
                }
            }
        }
    }
}

// ---- Destruction ----

void World::Destroy(Object& object, float delaySeconds) {
    if (!Detail::IsAlive(object) || object.destroying) return;
    auto& s = State();
    if (delaySeconds > 0.0f) {
        // Does not set destroyQueued, so an immediate Destroy can still overtake the timer. At
        // time 10.0 a delay of 2.5 falls due in the first destroy pass where the time is at least
        // 12.5.
        s.timedDestroys.emplace_back(Time::timeAsDouble() + delaySeconds, Ref<Object>(&object));
        return;
    }
    // Repeated requests before the queue is processed collapse into one entry.
    if (object.destroyQueued) return;
    object.destroyQueued = true;
    s.destroyQueue.emplace_back(&object);
}

void World::DestroyNow(Object& object) {
    if (!Detail::IsAlive(object) || object.destroying) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObject(*gameObject);
    } else if (auto* transform = dynamic_cast<Transform*>(&object)) {
        // Tested before the general component case, so a transform does not reach
        // DestroyComponent. The object stays alive.
        Debug::LogError("Destroying the transform component is not permitted; destroy the game object instead.",
                        Ref<Object>(transform));
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    } else {
        object.destroying = true;
        object.life->alive = false;
        State().anyDead = true;
    }
}

// Works in separate sweeps over the whole subtree: mark, disable, OnDestroy, late children,
// unlink, and only then the end of life. Handles to any object of the subtree therefore still
// resolve while its callbacks run.
void World::DestroyGameObject(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* object : tree) {
        // Marked before any callback, so a Destroy, an enabled change or a hierarchy change made
        // by a handler does not deliver callbacks to these objects a second time.
        object->destroying = true;
        for (Component* component : object->components) component->destroying = true;
    }
    // Every OnDisable of the subtree, then every OnDestroy.
    for (GameObject* object : tree) {
        for (std::size_t c = 0; c < object->components.size(); ++c) {
            if (auto* component = dynamic_cast<SceneComponent*>(object->components[c])) {
                StopRoutinesOf(*component);
                Disable(*component);
            }
        }
    }
    for (GameObject* object : tree) {
        for (std::size_t c = 0; c < object->components.size(); ++c) {
            auto* component = dynamic_cast<SceneComponent*>(object->components[c]);
            // A component that never awoke gets no OnDestroy, for example one on an object that
            // was never active.
            if (component && component->awakeCalled) Guarded(*component, [&] { component->OnDestroy(); });
        }
    }
    // Children attached by those callbacks go with their parent.
    for (GameObject* object : tree) {
        // A copy, because the recursive call unlinks the child from the very list being walked.
        std::vector<Transform*> children = object->transformComponent->children;
        for (Transform* child : children) {
            if (!child->owner->destroying) DestroyGameObject(*child->owner);
        }
    }
    // The subtree leaves the hierarchy as a whole; an object moved out of it by a callback leaves its new place.
    for (GameObject* object : tree) {
        Transform* parent = object->transformComponent->parentTransform;
        // For a parent A with child B, only A is unlinked and B stays attached to it. If a
        // callback moved B under a living X, B's parent is not being destroyed, so B must be taken
        // out of X's children or X would keep a dangling link.
        if (object == &root || !parent || !parent->destroying) Unlink(*object);
    }
    auto& s = State();
    for (GameObject* object : tree) {
        for (Component* component : object->components) component->life->alive = false;
        object->life->alive = false;
    }
    s.anyDead = true;
}

void World::DestroyComponent(Component& component) {
    // Set first, so a handler that destroys the component again or toggles enabled has no effect.
    component.destroying = true;
    if (auto* scene = dynamic_cast<SceneComponent*>(&component)) {
        StopRoutinesOf(*scene);
        Disable(*scene);
        if (scene->awakeCalled) Guarded(*scene, [&] { scene->OnDestroy(); });
    }
    // Leaves the object's list now, but the memory stays in owned until FreeDestroyed.
    EraseValue(component.owner->components, &component);
    component.life->alive = false;
    State().anyDead = true;
}

void World::RunDeferredDestroys() {
    auto& s = State();
    if (!s.timedDestroys.empty()) {
        const double now = Time::timeAsDouble();
        // Due entries join the ordinary queue behind what is already there, in the order they were
        // requested rather than by due time.
        std::vector<Ref<Object>> due;
        auto it = s.timedDestroys.begin();
        while (it != s.timedDestroys.end()) {
            if (now >= it->first) {
                due.push_back(std::move(it->second));
                it = s.timedDestroys.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& handle : due) {
            if (Object* object = handle.Get()) Destroy(*object, 0.0f);
        }
    }
    for (int round = 0; round < kMaxDestroyRounds && !s.destroyQueue.empty(); ++round) {
        // Each round works on its own batch, so requests made by handlers land in an empty queue
        // and form the next round. What remains after the last round is kept for the next call.
        auto batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& handle : batch) {
            if (Object* object = handle.Get()) {
                // Cleared before the attempt, so an object whose destruction is refused, such as a
                // transform, can be queued again later.
                object->destroyQueued = false;
                DestroyNow(*object);
            }
        }
    }
    FreeDestroyed();
}

// The raw pointers in the lists go before the memory does. It must run only when no pass is
// walking sceneComponents, since removal shifts the indexes.
void World::FreeDestroyed() {
    auto& s = State();
    if (!s.anyDead) return;
    s.anyDead = false;
    auto dead = [](const Object* object) { return !Detail::IsAlive(*object); };
    std::erase_if(s.sceneComponents, dead);
    std::erase_if(s.pendingStarts, dead);
    for (Object* object : s.all) {
        if (!dead(object)) continue;
        s.byAddress.erase(static_cast<const void*>(object));
        // Finding the most derived address reads the object itself, so the map is cleaned while
        // the object still exists.
        s.byAddress.erase(dynamic_cast<const void*>(object));
    }
    std::erase_if(s.all, dead);
    // Moved out first, so destructors that touch the engine see consistent lists.
    std::vector<std::unique_ptr<Object>> freed;
    // Stable, so the survivors keep creation order and owned stays parallel to all.
    auto keep = std::stable_partition(s.owned.begin(), s.owned.end(),
                                      [](const std::unique_ptr<Object>& object) { return Detail::IsAlive(*object); });
    std::move(keep, s.owned.end(), std::back_inserter(freed));
    s.owned.erase(keep, s.owned.end());
    freed.clear();
}

void World::DontDestroyOnLoad(Object& object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(&object);
    if (!gameObject) {
        if (auto* component = dynamic_cast<Component*>(&object)) gameObject = component->owner;
    }
    if (!gameObject || !Detail::IsAlive(*gameObject)) return;
    if (gameObject->transformComponent->parentTransform) {
        Debug::LogWarning("DontDestroyOnLoad only works for root game objects or components on root game objects.",
                          Ref<Object>(gameObject));
        return;
    }
    // Unlink finds the old root list through sceneHandle, which LinkAsRoot overwrites, so this
    // order is required.
    Unlink(*gameObject);
    LinkAsRoot(*gameObject, Detail::DontDestroyOnLoadSceneHandle());
}

// ---- Hierarchy links ----

void World::Unlink(GameObject& object) {
    Transform* transform = object.transformComponent;
    if (Transform* parent = transform->parentTransform) {
        EraseValue(parent->children, transform);
        transform->parentTransform = nullptr;
    } else {
        EraseValue(Detail::SceneRoots(object.sceneHandle), &object);
    }
}

// Expects an object that is already unlinked and has no parent: it neither clears a parent link
// nor removes the object from an earlier root list.
void World::LinkAsRoot(GameObject& object, int sceneHandle) {
    SetSceneOfTree(object, sceneHandle);
    Detail::SceneRoots(sceneHandle).push_back(&object);
}

void World::SetSceneOfTree(GameObject& object, int sceneHandle) {
    object.sceneHandle = sceneHandle;
    for (Transform* child : object.transformComponent->children) SetSceneOfTree(*child->owner, sceneHandle);
}

// ---- Frame passes ----

void World::RunPendingStarts() {
    auto& s = State();
    // Repeats until nothing is queued, so a component enabled by another's Start gets its own
    // Start in the same pass.
    while (!s.pendingStarts.empty()) {
        auto batch = std::move(s.pendingStarts);
        s.pendingStarts.clear();
        for (SceneComponent* component : batch) {
            if (!Detail::IsAlive(*component)) continue;
            // Cleared even when Start is skipped: a component disabled while waiting is dropped
            // here, and the next Enable can queue it again.
            component->startQueued = false;
            if (component->startCalled || !component->enableDelivered) continue;
            component->startCalled = true;
            Guarded(*component, [&] { component->Start(); });
        }
    }
}

// Components created during a pass wait for the next frame (they are past the count taken at its start); a
// component disabled or destroyed during it is skipped from then on.
template <class Fn>
void World::ForEachEnabled(bool startedOnly, Fn&& callback) {
    // Walked by index because a callback that adds a component may reallocate the list.
    auto& components = State().sceneComponents;
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneComponent* component = components[i];
        if (!Detail::IsAlive(*component) || !component->enableDelivered) continue;
        if (startedOnly && !component->startCalled) continue;
        Guarded(*component, [&] { callback(*component); });
    }
}

void World::RunFixedUpdate() {
    ForEachEnabled(true, [](SceneComponent& c) { c.FixedUpdate(); });
}
void World::RunUpdate() {
    ForEachEnabled(true, [](SceneComponent& c) { c.Update(); });
}
void World::RunLateUpdate() {
    ForEachEnabled(true, [](SceneComponent& c) { c.LateUpdate(); });
}
// Unlike the update passes, this and the application events do not require Start to have run.
void World::RunGui() {
    ForEachEnabled(false, [](SceneComponent& c) { c.OnGUI(); });
}
void World::DeliverApplicationPause(bool paused) {
    ForEachEnabled(false, [paused](SceneComponent& c) { c.OnApplicationPause(paused); });
}
void World::DeliverApplicationFocus(bool focused) {
    ForEachEnabled(false, [focused](SceneComponent& c) { c.OnApplicationFocus(focused); });
}
void World::DeliverApplicationQuit() {
    ForEachEnabled(false, [](SceneComponent& c) { c.OnApplicationQuit(); });
}

// ---- Tests ----

std::size_t World::HeldObjectCount() { return State().owned.size(); }

void World::ResetForTests() {
    auto& s = State();
    // Routine bodies first: their locals may hold handles to the objects about to go.
    ResetRoutines();
    // Every handle reads as dead before the first destructor runs.
    for (Object* object : s.all) object->life->alive = false;
    // Held outside the state so that destructors find an empty world, not one half torn down. The
    // assignment also restarts instance ids at 1.
    auto owned = std::move(s.owned);
    s = WorldState{};
    owned.clear();

    Detail::ResetScenes();
    Time::Reset();
    EngineHooks::Reset();
    Application::Reset();
    QualitySettings::Reset();
    Screen::Reset();
    FrameLoop::Reset();
    Core::MainThreadContext::Reset();
    Core::SetUnhandledExceptionHandler(nullptr);
}

}  // namespace Engine
