// Scenes: single and additive loads, survival by DontDestroyOnLoad, awakening after the build, unload.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/objects/LifecycleProbe.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Probe;

// Drives SceneManager with scenes that are only a name and a builder function, registered before
// they are loaded. LoadScene does its whole work inside the call: a single load destroys the
// objects of the old scene, runs the builder and then awakens what it made, while an additive load
// leaves the old scene alone. Probe components write lines such as "Menu.OnDestroy" into a shared
// Journal, so a test can compare the exact order of callbacks. The journal is cleared after the
// setup where only later events matter.
TEST(SceneManager, ObjectsKeptByDontDestroyOnLoadSurviveALoad) {
    TestWorld world;
    Journal journal;
    SceneManager::RegisterScene("Menu", [] { GameObject::Create("MenuRoot"); });
    SceneManager::RegisterScene("Cafe", [] { GameObject::Create("CafeRoot"); });
    SceneManager::LoadScene("Menu");
    auto kept = GameObject::Create("Scheduler");
    kept->AddComponent<Probe>("Kept", journal);
    Object::DontDestroyOnLoad(kept);
    auto menuRoot = GameObject::Find("MenuRoot");
    menuRoot->AddComponent<Probe>("Menu", journal);
    journal.clear();

    Scene cafe = SceneManager::LoadScene("Cafe");
    // No "Kept" line: the kept object is neither disabled nor destroyed by the load, not even for
    // a moment.
    EXPECT_EQ(journal, (Journal{"Menu.OnDisable", "Menu.OnDestroy"}));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(menuRoot);
    EXPECT_TRUE(GameObject::Find("CafeRoot"));
    EXPECT_TRUE(GameObject::Find("Scheduler"));
    // Keeping an object moves it to a scene of its own, which the sceneCount of 1 below does not
    // include.
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(SceneManager::GetActiveScene() == cafe);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(SceneManager, ChildrenOfAKeptRootSurviveAndChildrenCannotBeKeptAlone) {
    TestWorld world;
    LogCapture log;
    SceneManager::RegisterScene("Next", [] {});
    auto root = GameObject::Create("AutoSingletons");
    auto child = GameObject::Create("Sound");
    child->transform()->SetParent(root->transform());
    auto loneParent = GameObject::Create("Parent");
    auto lone = GameObject::Create("Lone");
    lone->transform()->SetParent(loneParent->transform());
    Object::DontDestroyOnLoad(root);
    // "Lone" has a parent, so the call only logs a warning, and the object goes down with its
    // parent in the load.
    Object::DontDestroyOnLoad(lone);
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "DontDestroyOnLoad only works for root game objects or components on root game objects."));
    SceneManager::LoadScene("Next");
    EXPECT_TRUE(child);
    EXPECT_FALSE(lone);
}

TEST(SceneManager, BuilderObjectsAwakeAfterTheWholeSceneExists) {
    TestWorld world;
    Journal journal;
    bool cameraFoundInAwake = false;
    SceneManager::RegisterScene("Cafe", [&] {
        auto manager = GameObject::Create("GameManager")->AddComponent<Probe>("Manager", journal);
        // This can be set after AddComponent only because awakening waits for the builder to
        // return. Outside a builder Awake would already have run.
        manager->onAwake = [&] { cameraFoundInAwake = static_cast<bool>(GameObject::Find("Camera")); };
        GameObject::Create("Camera")->AddComponent<Probe>("Camera", journal);
        // Still inside the builder: both probes exist, and neither has been awakened.
        EXPECT_TRUE(journal.empty());
    });
    Journal loaded;
    SceneManager::sceneLoaded().Subscribe([&](Scene scene, LoadSceneMode) { loaded.push_back(scene.name()); });
    SceneManager::LoadScene("Cafe");
    EXPECT_TRUE(cameraFoundInAwake);
    // Awake and OnEnable run together for one object before the next one has its turn, in order of
    // creation.
    EXPECT_EQ(journal, (Journal{"Manager.Awake", "Manager.OnEnable", "Camera.Awake", "Camera.OnEnable"}));
    EXPECT_EQ(loaded, Journal{"Cafe"});
}

TEST(SceneManager, AdditiveLoadKeepsTheActiveSceneAndUnloadDestroysOnlyItsObjects) {
    TestWorld world;
    SceneManager::RegisterScene("Main", [] { GameObject::Create("MainRoot"); });
    SceneManager::RegisterScene("Overlay", [] { GameObject::Create("OverlayRoot"); });
    Scene main = SceneManager::LoadScene("Main");
    Scene overlay = SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_TRUE(SceneManager::GetActiveScene() == main);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(overlay.rootCount(), 1);
    // The index follows the order of registration, from zero: Main is 0, Overlay is 1.
    EXPECT_EQ(overlay.buildIndex(), 1);
    EXPECT_TRUE(SceneManager::GetSceneByName("Overlay") == overlay);

    EXPECT_TRUE(SceneManager::UnloadScene("Overlay"));
    // The Scene value can still be asked after its scene is gone.
    EXPECT_FALSE(overlay.isLoaded());
    EXPECT_FALSE(GameObject::Find("OverlayRoot"));
    EXPECT_TRUE(GameObject::Find("MainRoot"));
    EXPECT_FALSE(SceneManager::UnloadScene(main));  // the last loaded scene stays
}

TEST(SceneManager, UnregisteredSceneLogsAndChangesNothing) {
    TestWorld world;
    LogCapture log;
    auto before = GameObject::Create("Survivor");
    // The name has to be checked before anything is torn down; otherwise a mistyped name would
    // cost the current scene and "Survivor" with it.
    Scene scene = SceneManager::LoadScene("Nowhere");
    EXPECT_FALSE(scene.IsValid());
    EXPECT_TRUE(before);
    EXPECT_TRUE(log.Has(LogType::Error, "Scene 'Nowhere' couldn't be loaded because it has not been registered."));
}

TEST(SceneManager, NewObjectsJoinTheActiveSceneAndLoadResetsLevelTime) {
    TestWorld world;
    SceneManager::RegisterScene("Level", [] {});
    // Lets time pass before the load, so the zero below comes from a reset and not from a clock
    // that never ran.
    FrameLoop::StepFrames(2, 0.5f);
    Scene level = SceneManager::LoadScene("Level");
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    FrameLoop::Step(0.5f);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.0f / 3.0f);  // a 0.5 s frame, capped at the maximum delta
    auto object = GameObject::Create("Late");
    EXPECT_TRUE(object->scene() == level);
    auto roots = level.GetRootGameObjects();
    // The builder made nothing, so the late object is the only root.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_TRUE(roots[0] == object);
}

TEST(SceneManager, LoadCalledFromAnUpdateReplacesTheSceneAtOnce) {
    TestWorld world;
    Journal journal;
    SceneManager::RegisterScene("Menu", [&] {
        auto menu = GameObject::Create("Menu")->AddComponent<Probe>("Menu", journal);
        // Keeps the menu's own updates out of the journal, so the list below shows only the
        // switch.
        menu->journalUpdates = false;
        menu->onUpdate = [&] {
            // Destroys the very object whose update is running; the rest of this callback runs
            // when the new scene is already awake.
            SceneManager::LoadScene("Level");
            journal.push_back("after load");
        };
    });
    SceneManager::RegisterScene("Level", [&] { GameObject::Create("Level")->AddComponent<Probe>("Level", journal); });
    SceneManager::LoadScene("Menu");
    journal.clear();
    FrameLoop::Step(0.016f);
    // "after load" comes last, so the old scene was destroyed and the new one awakened within the
    // call. Level.Start is absent, as it waits for the next frame.
    EXPECT_EQ(journal, (Journal{"Menu.Start", "Menu.OnDisable", "Menu.OnDestroy", "Level.Awake", "Level.OnEnable",
                                "after load"}));
    FrameLoop::Step(0.016f);
    EXPECT_TRUE(GameObject::Find("Level"));
    EXPECT_FALSE(GameObject::Find("Menu"));
    // The filter leaves out the level's other lines; exactly one Start may remain after the second
    // frame.
    EXPECT_EQ(EngineTests::Only(journal, "Level.Start"), Journal{"Level.Start"});
}
