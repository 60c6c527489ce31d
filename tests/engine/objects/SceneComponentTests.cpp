// The lifecycle the engine drives: Awake in AddComponent, Start before Update, order, enable switch, errors.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/World.h"
#include "tests/engine/objects/LifecycleProbe.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Only;
using EngineTests::Probe;

TEST(SceneComponent, AwakeAndOnEnableRunInsideAddComponent) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    auto probe = object->AddComponent<Probe>("A", journal);
    // Both calls are made before AddComponent returns, so the caller gets a component that is
    // already set up. Start has to wait for a frame.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    EXPECT_TRUE(probe->didAwake());
    EXPECT_FALSE(probe->didStart());
}

namespace {
struct Inspector : SceneComponent {
    Ref<GameObject> seenObject;
    // Starts at -1 so that an Awake that never ran can be told from one that found no probes,
    // which would give 0.
    int probesSeen = -1;
    void Awake() override {
        seenObject = gameObject();
        probesSeen = static_cast<int>(GetComponents<Probe>().size());
    }
};
}  // namespace

TEST(SceneComponent, AwakeSeesItsObjectAndTheComponentsAddedBefore) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    object->AddComponent<Probe>("A", journal);
    object->AddComponent<Probe>("B", journal);
    auto inspector = object->AddComponent<Inspector>();
    EXPECT_TRUE(inspector->seenObject == object);
    // Awake can rely on components added earlier to the same object; those added later don't exist
    // yet when it runs.
    EXPECT_EQ(inspector->probesSeen, 2);
}

TEST(SceneComponent, StartRunsOnceBeforeTheFirstUpdate) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    object->AddComponent<Probe>("A", journal);
    FrameLoop::StepFrames(2, 0.016f);
    // Two frames give two Updates and two LateUpdates but a single Start, placed before the first
    // Update.
    EXPECT_EQ(Only(journal, "A."),
              (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(SceneComponent, ComponentsUpdateInCreationOrder) {
    TestWorld world;
    Journal journal;
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    second->AddComponent<Probe>("B", journal);
    first->AddComponent<Probe>("A", journal);
    second->AddComponent<Probe>("C", journal);
    FrameLoop::Step(0.016f);
    // The order follows the AddComponent calls and not the game objects: "First" was created
    // first, yet B on "Second" leads because it was added first. All Updates are done before the
    // first LateUpdate.
    EXPECT_EQ(Only(journal, "Update"),
              (Journal{"B.Update", "A.Update", "C.Update", "B.LateUpdate", "A.LateUpdate", "C.LateUpdate"}));
}

TEST(SceneComponent, ComponentAddedDuringUpdateStartsAndUpdatesNextFrame) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Spawner");
    auto spawner = object->AddComponent<Probe>("S", journal);
    bool spawned = false;
    spawner->onUpdate = [&] {
        // The hook runs in every frame, so without this guard each frame would add another "N"
        // probe.
        if (spawned) return;
        spawned = true;
        object->AddComponent<Probe>("N", journal);
    };
    FrameLoop::Step(0.016f);
    // Awake and OnEnable run inside AddComponent as usual, but the new component joins no pass of
    // the running frame, not even the LateUpdate still to come.
    EXPECT_EQ(Only(journal, "N."), (Journal{"N.Awake", "N.OnEnable"}));
    FrameLoop::Step(0.016f);
    EXPECT_EQ(Only(journal, "N."), (Journal{"N.Awake", "N.OnEnable", "N.Start", "N.Update", "N.LateUpdate"}));
}

TEST(SceneComponent, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    auto probe = object->AddComponent<Probe>("A", journal);
    probe->SetEnabled(false);
    FrameLoop::StepFrames(2, 0.016f);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    // OnEnable comes at once from SetEnabled. Start was only held back while the component was
    // disabled, so the next frame delivers it ahead of the first Update.
    probe->SetEnabled(true);
    FrameLoop::Step(0.016f);
    EXPECT_EQ(journal,
              (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST(SceneComponent, EnabledSwitchDeliversOnlyChanges) {
    TestWorld world;
    Journal journal;
    auto probe = GameObject::Create("Cup")->AddComponent<Probe>("A", journal);
    journal.clear();
    // Four calls give two callbacks: the first sets true on an enabled component and the third
    // repeats false, and neither is a change.
    probe->SetEnabled(true);
    probe->SetEnabled(false);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnEnable"}));
}

TEST(SceneComponent, ComponentOnInactiveObjectWaitsForActivationToAwake) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Hidden");
    object->SetActive(false);
    auto probe = object->AddComponent<Probe>("A", journal);
    // Before Awake the switch only stores its value, so turning it off and on gives no callbacks.
    // Activation then delivers Awake and OnEnable once.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
}

TEST(SceneComponent, DisabledComponentStillAwakesButDoesNotEnable) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Hidden");
    object->SetActive(false);
    auto probe = object->AddComponent<Probe>("A", journal);
    probe->SetEnabled(false);
    object->SetActive(true);
    // Awake depends only on the object being active, while OnEnable also needs the component to be
    // enabled.
    EXPECT_EQ(journal, (Journal{"A.Awake"}));
}

TEST(SceneComponent, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    TestWorld world;
    LogCapture log;
    Journal journal;
    auto object = GameObject::Create("Cup");
    auto failing = object->AddComponent<Probe>("A", journal);
    object->AddComponent<Probe>("B", journal);
    failing->onUpdate = [] { throw Core::InvalidOperationException("Pitcher is empty."); };
    FrameLoop::StepFrames(2, 0.016f);
    // The probe journals before it runs its hook, so A.Update appears although the hook throws.
    // The failing component isn't switched off: it keeps its LateUpdate and is called again in the
    // next frame, which makes two logged errors.
    EXPECT_EQ(Only(journal, "Update"), (Journal{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.Update",
                                                "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    auto errors = log.Entries(LogType::Exception);
    ASSERT_EQ(errors.size(), 2u);
    // An engine exception is logged with its type name in front, and the entry carries the name of
    // the game object whose component failed.
    EXPECT_EQ(errors[0].message, "System.InvalidOperationException: Pitcher is empty.");
    EXPECT_EQ(errors[0].contextName, "Cup");
}

namespace {
// Fails in Awake and records whether OnEnable was still called afterwards.
struct ThrowsInAwake : SceneComponent {
    bool enabledSeen = false;
    void Awake() override { throw std::runtime_error("no cup"); }
    void OnEnable() override { enabledSeen = true; }
};
}  // namespace

TEST(SceneComponent, ExceptionInAwakeIsLoggedAndTheComponentStillEnables) {
    TestWorld world;
    LogCapture log;
    auto component = GameObject::Create("Cup")->AddComponent<ThrowsInAwake>();
    // ASSERT ends the test here if the handle is empty, as the next line goes through it.
    ASSERT_TRUE(component);
    EXPECT_TRUE(component->enabledSeen);
    EXPECT_TRUE(log.Has(LogType::Exception, "no cup"));
}
