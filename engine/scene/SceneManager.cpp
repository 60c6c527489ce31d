// The scene table: the engine's untitled start scene, the scene of objects kept across loads, and every scene
// loaded from a registered builder. Loading is immediate, so a load called from a callback completes in it.
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Engine {

namespace {

// Keeps scenes as table entries keyed by an integer handle; a Scene holds just that handle and
// looks its entry up on each query. LoadScene in Single mode first unloads the loaded scenes, then
// adds an entry, makes it active, runs the builder so that new objects land there, and raises
// sceneLoaded. Unloading destroys the roots and clears the loaded flag but keeps the entry, so an
// old handle stays valid and still gives its name. The object model edits the root lists through
// Detail::SceneRoots.
struct SceneData {
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<GameObject*> roots;
};

struct SceneState {
    std::map<int, SceneData> scenes;
    std::vector<int> loadedOrder;
    std::vector<std::pair<std::string, SceneManager::SceneBuilder>> builders;
    int activeHandle = 1;
    int keptHandle = 2;
    // The constructor takes handles 1 and 2, so loads count from 3; 0 is left to the default
    // Scene.
    int nextHandle = 3;

    SceneState() {
        scenes[1] = SceneData{"", -1, true, {}};
        scenes[2] = SceneData{"DontDestroyOnLoad", -1, true, {}};
        // The kept scene is loaded but absent from this order, so a Single load passes it over and
        // sceneCount leaves it out.
        loadedOrder.push_back(1);
    }
};

SceneState& State() {
    static SceneState state;
    return state;
}

// A map keeps its nodes in place, so the pointer survives later loads; replacing the state in
// ResetScenes ends it.
SceneData* Find(int handle) {
    auto& scenes = State().scenes;
    auto it = scenes.find(handle);
    return it == scenes.end() ? nullptr : &it->second;
}

// Logs what a listener throws, so the load or unload that raised the event still finishes.
template <class Raise>
void RaiseGuarded(Raise&& raise) {
    try {
        raise();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

}  // namespace

// ---- Scene ----

bool Scene::IsValid() const { return Find(sceneHandle) != nullptr; }

std::string Scene::name() const {
    const SceneData* data = Find(sceneHandle);
    return data ? data->name : std::string();
}

int Scene::buildIndex() const {
    const SceneData* data = Find(sceneHandle);
    return data ? data->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const SceneData* data = Find(sceneHandle);
    return data && data->loaded;
}

int Scene::rootCount() const {
    const SceneData* data = Find(sceneHandle);
    return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> roots;
    if (const SceneData* data = Find(sceneHandle)) {
        for (GameObject* root : data->roots) roots.emplace_back(root);
    }
    return roots;
}

// ---- Registry ----

namespace Detail {

std::vector<GameObject*>& SceneRoots(int sceneHandle) {
    if (SceneData* data = Find(sceneHandle)) return data->roots;
    // An object never outlives the table entry of its scene; this only serves objects of a reset table.
    return State().scenes[sceneHandle].roots;
}

int ActiveSceneHandle() { return State().activeHandle; }
int DontDestroyOnLoadSceneHandle() { return State().keptHandle; }

std::vector<int> SearchableSceneHandles() {
    std::vector<int> handles = State().loadedOrder;
    handles.push_back(State().keptHandle);
    return handles;
}

// The fresh state also drops the builders and restarts handles at 3, so a Scene held from before
// can come to name a different one. The events live outside the state and need their own clearing.
void ResetScenes() {
    State() = SceneState{};
    SceneManager::sceneLoaded().Clear();
    SceneManager::sceneUnloaded().Clear();
}

}  // namespace Detail

namespace {

// Destroys every root of the scene; roots that its objects' OnDestroy creates there are destroyed too.
void DestroySceneObjects(int handle) {
    // Each round walks a new snapshot of handles, because destroying changes the root list. If one
    // root's OnDestroy creates another, round 0 destroys the first, round 1 the second, and round
    // 2 finds nothing and returns. The cap ends the loop when objects keep creating successors.
    for (int round = 0; round < 16; ++round) {
        std::vector<Ref<GameObject>> roots = Scene(handle).GetRootGameObjects();
        if (roots.empty()) return;
        for (auto& root : roots) Object::DestroyImmediate(root);
    }
}

// Objects are destroyed while the scene still counts as loaded, whereas sceneUnloaded listeners
// already see it unloaded. The active handle is left for the caller to change.
void MarkUnloaded(int handle) {
    DestroySceneObjects(handle);
    if (SceneData* data = Find(handle)) data->loaded = false;
    auto& order = State().loadedOrder;
    order.erase(std::remove(order.begin(), order.end(), handle), order.end());
    RaiseGuarded([&] { SceneManager::sceneUnloaded().Raise(Scene(handle)); });
}

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    auto& builders = State().builders;
    for (auto& entry : builders) {
        if (entry.first == name) {
            // Replacing in place keeps the entry's position, and so its build index.
            entry.second = std::move(builder);
            return;
        }
    }
    builders.emplace_back(std::move(name), std::move(builder));
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().builders.size()); }

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const auto& builders = State().builders;
    for (std::size_t i = 0; i < builders.size(); ++i) {
        if (builders[i].first == name) return LoadScene(static_cast<int>(i), mode);
    }
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.");
    return {};
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& s = State();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.builders.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been registered.");
        return {};
    }
    // A copy: the builder may register scenes, which can move the table.
    auto [name, builder] = s.builders[buildIndex];
    if (mode == LoadSceneMode::Single) {
        // Copied because MarkUnloaded erases from loadedOrder during the loop.
        std::vector<int> previous = s.loadedOrder;
        for (int handle : previous) MarkUnloaded(handle);
    }
    int handle = s.nextHandle++;
    s.scenes[handle] = SceneData{name, buildIndex, true, {}};
    s.loadedOrder.push_back(handle);
    int previousActive = s.activeHandle;
    // New objects go to the active scene, so this must precede the builder.
    s.activeHandle = handle;
    if (mode == LoadSceneMode::Single) Time::MarkLevelLoaded();
    {
        // The scope closes before the active scene is restored, so components awakened at its end
        // still find the new scene active.
        World::ConstructionScope scope;
        try {
            if (builder) builder();
        } catch (...) {
            // A throwing builder does not undo the load: the scene stays loaded with the roots
            // made so far.
            Debug::LogException(std::current_exception());
        }
    }
    // An additive load leaves the active scene as it was; its builder still filled the new scene.
    if (mode == LoadSceneMode::Additive && Find(previousActive) && Find(previousActive)->loaded) {
        s.activeHandle = previousActive;
    }
    Scene scene(handle);
    RaiseGuarded([&] { sceneLoaded().Raise(scene, mode); });
    return scene;
}

bool SceneManager::UnloadScene(Scene scene) {
    auto& s = State();
    SceneData* data = Find(scene.handle());
    // Refusing the last loaded scene leaves front() below an entry to take. With 3 and 5 loaded
    // and 3 active, unloading 3 makes 5 active, and unloading 5 is then refused.
    if (!data || !data->loaded || scene.handle() == s.keptHandle || s.loadedOrder.size() <= 1) return false;
    MarkUnloaded(scene.handle());
    if (s.activeHandle == scene.handle()) s.activeHandle = s.loadedOrder.front();
    return true;
}

// An unknown name gives the default Scene, which the overload above refuses with false.
bool SceneManager::UnloadScene(std::string_view name) { return UnloadScene(GetSceneByName(name)); }

Scene SceneManager::GetActiveScene() { return Scene(State().activeHandle); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* data = Find(scene.handle());
    // Were the kept scene active, new objects would land in it and outlive Single loads.
    if (!data || !data->loaded || scene.handle() == State().keptHandle) return false;
    State().activeHandle = scene.handle();
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(State().loadedOrder.size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& order = State().loadedOrder;
    if (index < 0 || index >= static_cast<int>(order.size())) {
        throw Core::ArgumentOutOfRangeException("index", "The scene index is out of range.");
    }
    return Scene(order[index]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (int handle : State().loadedOrder) {
        // Needs no null check: unloading keeps the table entry, so handles in loadedOrder can be
        // found.
        if (Find(handle)->name == name) return Scene(handle);
    }
    return {};
}

// When one builder has been loaded twice, the earlier load wins. Asking for -1 finds the start
// scene while it is loaded.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (int handle : State().loadedOrder) {
        if (Find(handle)->buildIndex == buildIndex) return Scene(handle);
    }
    return {};
}

void SceneManager::MoveGameObjectToScene(const Ref<GameObject>& object, Scene scene) {
    GameObject* live = object.Get();
    if (!live) throw Core::ArgumentNullException("object");
    if (live->transform()->parent()) {
        throw Core::ArgumentException("Only a root object can move to another scene.", "object");
    }
    SceneData* data = Find(scene.handle());
    // The kept scene passes this test, unlike in SetActiveScene, so an object can be moved there.
    if (!data || !data->loaded) throw Core::ArgumentException("The scene is not loaded.", "scene");
    // Unlinked before it is linked again, so the object does not stay listed among its old scene's
    // roots.
    World::Unlink(*live);
    World::LinkAsRoot(*live, scene.handle());
}

Core::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Core::Event<Scene, LoadSceneMode> event;
    return event;
}

Core::Event<Scene>& SceneManager::sceneUnloaded() {
    static Core::Event<Scene> event;
    return event;
}

}  // namespace Engine
