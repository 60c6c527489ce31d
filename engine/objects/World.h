// The engine's ownership of every object and its lifecycle rules: who is awake, enabled, started, destroyed,
// and the per-frame passes the frame loop runs over the scene components.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/objects/Routine.h"

namespace Engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class SceneComponent;

class World {
public:
    // Destroys everything without running callbacks, frees it, and resets time, scenes and their builders, the
    // engine hooks (a module registers its hooks again after a reset), the application, quality and screen
    // facts, the main-thread context and the unhandled-error handler, so the next test starts from a fresh engine.
    static void ResetForTests();

    // Objects the engine holds, counting destroyed ones not yet freed (they are freed at frame end).
    static std::size_t HeldObjectCount();

    // Builds inside it wait with Awake / OnEnable until the outermost scope closes; then the components added
    // meanwhile awake in the order they were added (those on active objects).
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    // The frame loop's passes, in the order it runs them. Each callback's exception is logged and the pass
    // goes on.
    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunRoutines();
    static void RunLateUpdate();
    static void RunGui();
    static void RunEndOfFrameRoutines();
    // Processes Destroy() calls (due timed ones included), then frees every destroyed object.
    static void RunDeferredDestroys();

    // To every scene component that is enabled on an active object, in creation order.
    static void DeliverApplicationPause(bool paused);
    static void DeliverApplicationFocus(bool focused);
    static void DeliverApplicationQuit();

private:
    friend class Object;
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class SceneComponent;
    friend class SceneManager;
    friend class HierarchyCopy;

    static void Destroy(Object& object, float delaySeconds);
    static void DestroyNow(Object& object);
    static void DestroyGameObject(GameObject& object);
    static void DestroyComponent(Component& component);
    static void FreeDestroyed();
    // Runs change() and delivers OnEnable / OnDisable (and Awake) to the part of root's subtree whose
    // active-in-hierarchy state it changed.
    static void ChangeHierarchy(GameObject& root, const std::function<void()>& change);
    static void OnEnabledChanged(Behaviour& behaviour);
    static void OnComponentAttached(Component& component);
    static void AwakeAndEnable(SceneComponent& component);
    static void Enable(SceneComponent& component);
    static void Disable(SceneComponent& component);
    static RoutineHandle StartRoutine(SceneComponent& owner, Routine body);
    static void StopRoutine(SceneComponent& owner, const RoutineHandle& routine);
    static void StopRoutinesOf(SceneComponent& component);
    static void ResetRoutines();
    static bool InConstruction();
    static void DontDestroyOnLoad(Object& object);
    // Hierarchy links: a game object is either in its parent's children or in its scene's roots.
    static void Unlink(GameObject& object);
    static void LinkAsRoot(GameObject& object, int sceneHandle);
    static void SetSceneOfTree(GameObject& object, int sceneHandle);
    // The object and its descendants, depth first, children in order.
    static void CollectTree(GameObject& root, std::vector<GameObject*>& out);
    template <class Fn>
    static void ForEachEnabled(bool startedOnly, Fn&& callback);
};

// A test's clean engine: resets the world when made and again when it goes away.
class TestWorld {
public:
    TestWorld() { World::ResetForTests(); }
    ~TestWorld() { World::ResetForTests(); }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
};

}  // namespace Engine
