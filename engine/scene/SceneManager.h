// Scenes by name: builders registered at start-up, loaded at once (single or additive) and unloaded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Event.h"
#include "engine/scene/Scene.h"

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    // Creates the scene's root objects; runs with the new scene active, inside a construction scope, so every
    // component awakes after the whole scene exists.
    using SceneBuilder = std::function<void()>;

    // The build index is the registration order (0 first). Registering a name again replaces its builder.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();

    // Loads now. Single first destroys every object of the loaded scenes (OnDisable and OnDestroy run) except
    // those kept by DontDestroyOnLoad. An unregistered name logs the error
    // "Scene '<name>' couldn't be loaded because it has not been registered." and changes nothing.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects; false when it is not loaded or is the last loaded scene.
    static bool UnloadScene(Scene scene);
    static bool UnloadScene(std::string_view name);

    // New objects go to the active scene. Before any load the engine's own untitled scene is active.
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes in load order (the scene of DontDestroyOnLoad objects is not among them).
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // The first loaded scene with the name; an invalid Scene when none.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // Moves a root object (with its children) to another loaded scene.
    static void MoveGameObjectToScene(const Ref<GameObject>& object, Scene scene);

    // Raised after a scene's builder has run and its objects have awoken; after an unload, with the scene.
    static Core::Event<Scene, LoadSceneMode>& sceneLoaded();
    static Core::Event<Scene>& sceneUnloaded();
};

namespace Detail {
// Root lists and bookkeeping the object model keeps in step with the hierarchy.
std::vector<GameObject*>& SceneRoots(int sceneHandle);
int ActiveSceneHandle();
int DontDestroyOnLoadSceneHandle();
// The loaded scenes in load order, then the scene of DontDestroyOnLoad objects.
std::vector<int> SearchableSceneHandles();
void ResetScenes();
}  // namespace Detail

}  // namespace Engine
