// Destruction rules (deferred, immediate, timed, with children) and handles that turn false.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "tests/engine/objects/LifecycleProbe.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Only;
using EngineTests::Probe;

namespace {

// Adds nothing but a dynamic type of its own, enough to count held objects, to try a late
// AddComponent and to check handle casts.
struct Marker : SceneComponent {};

// Derives straight from Object rather than from a component, so it belongs to no game object and
// is created through Object::Create.
struct Texture : Object {
    explicit Texture(int size) : size(size) {}
    int size;
};

}  // namespace

TEST(Object, DestroyTakesEffectAtTheEndOfTheFrame) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Customer");
    auto probe = object->AddComponent<Probe>("A", journal);
    Ref<GameObject> seenAfterDestroy;
    // The destroy call comes from inside the object's own Update, so the rest of that frame still
    // has to run with the object marked for destruction.
    probe->onUpdate = [&] {
        Object::Destroy(object);
        seenAfterDestroy = GameObject::Find("Customer");
    };
    FrameLoop::Step(0.016f);
    EXPECT_TRUE(seenAfterDestroy == object);  // still there for the rest of the frame
    EXPECT_FALSE(object);
    // A.LateUpdate before A.OnDisable is the point of the list: a pending destroy doesn't cut the
    // object out of the later passes of its frame. OnDisable and OnDestroy follow at the frame
    // end.
    EXPECT_EQ(Only(journal, "A."),
              (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST(Object, DestroyOutsideAFrameWaitsForTheNextFrameEnd) {
    TestWorld world;
    auto object = GameObject::Create("Customer");
    // With no frame running the request just waits. The handle stays true until the next Step
    // reaches its end.
    Object::Destroy(object);
    EXPECT_TRUE(object);
    FrameLoop::Step(0.016f);
    EXPECT_FALSE(object);
}

TEST(Object, DestroyImmediateRunsOnDisableAndOnDestroyBeforeReturning) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Customer");
    object->AddComponent<Probe>("A", journal);
    // AddComponent has already journaled A.Awake and A.OnEnable. Clearing them leaves the
    // comparison with the destruction calls alone, and no Step is made, so both must come from
    // DestroyImmediate itself.
    journal.clear();
    Object::DestroyImmediate(object);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(object);
}

TEST(Object, DestroyedHandleEqualsNoneAndTestsFalse) {
    TestWorld world;
    auto object = GameObject::Create("Customer");
    // This copy and the transform handle are taken before the destroy and never passed to it. Both
    // must still turn false, so code may keep handles anywhere and test them later.
    Ref<GameObject> copy = object;
    Ref<Transform> transform = object->transform();
    EXPECT_TRUE(object != nullptr);
    Object::DestroyImmediate(object);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_TRUE(nullptr == copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(copy == Ref<GameObject>());
    // Going through a dead handle throws instead of reaching the object, so a caller that may hold
    // one has to test it first.
    EXPECT_THROW(copy->name(), Core::NullReferenceException);
}

TEST(Object, DestroyingAnObjectDestroysItsChildrenAndComponents) {
    TestWorld world;
    Journal journal;
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    root->AddComponent<Probe>("R", journal);
    auto childProbe = child->AddComponent<Probe>("C", journal);
    journal.clear();
    Object::DestroyImmediate(root);
    // Destruction goes over the hierarchy twice, parent before child each time: first OnDisable
    // for both probes, then OnDestroy for both. When R.OnDestroy runs, the child's component is
    // already disabled.
    EXPECT_EQ(journal, (Journal{"R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(child);
    EXPECT_FALSE(childProbe);
}

TEST(Object, DestroyingAChildDetachesItFromItsParent) {
    TestWorld world;
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    Object::Destroy(child);
    // The deferred child still counts as a child here; it leaves the parent's list only when the
    // frame end carries out the destroy.
    EXPECT_EQ(root->transform()->childCount(), 1);
    FrameLoop::Step(0.016f);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST(Object, DestroyingAComponentLeavesTheObject) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    auto probe = object->AddComponent<Probe>("A", journal);
    journal.clear();
    Object::DestroyImmediate(probe);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<Probe>());
}

TEST(Object, ComponentThatNeverAwokeGetsNoOnDestroy) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    // The object must be inactive before the probe is added, because AddComponent on an active
    // object runs Awake at once. A component that never awoke gets neither OnDisable nor
    // OnDestroy, so the journal stays empty without a clear.
    object->SetActive(false);
    object->AddComponent<Probe>("A", journal);
    Object::DestroyImmediate(object);
    EXPECT_TRUE(journal.empty());
}

TEST(Object, TheTransformCannotBeDestroyedAlone) {
    TestWorld world;
    // The refusal is reported as a logged error and not as an exception, so the test captures the
    // log and then checks that the transform is still alive.
    LogCapture log;
    auto object = GameObject::Create("Cup");
    Object::DestroyImmediate(object->transform());
    EXPECT_TRUE(object->transform());
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Destroying the transform component is not permitted; destroy the game object instead."));
}

TEST(Object, DestroyWithDelayWaitsForScaledTime) {
    TestWorld world;
    auto object = GameObject::Create("Smoke");
    Object::Destroy(object, 0.5f);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay. The fifth frame reaches 0.5 s and
    // the object goes at its end.
    FrameLoop::StepFrames(4, 0.1f);
    EXPECT_TRUE(object);
    FrameLoop::Step(0.1f);
    EXPECT_FALSE(object);
}

TEST(Object, OnDestroyMayDestroyOthersInTheSameFrame) {
    TestWorld world;
    Journal journal;
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    auto probe = first->AddComponent<Probe>("A", journal);
    // This queues the second object while the frame end is already destroying the first. One Step
    // must remove both, so requests made during that work have to be picked up before the frame
    // finishes.
    probe->onDestroy = [&] { Object::Destroy(second); };
    Object::Destroy(first);
    FrameLoop::Step(0.016f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST(Object, DestroyedObjectsAreFreedAtFrameEnd) {
    TestWorld world;
    auto object = GameObject::Create<Marker>("Cup");
    EXPECT_EQ(World::HeldObjectCount(), 3u);  // object, transform, marker
    Object::DestroyImmediate(object);
    // DestroyImmediate ends the object's life but not its storage: the count stays at 3 until the
    // next frame end lets go of all three.
    EXPECT_EQ(World::HeldObjectCount(), 3u);
    FrameLoop::Step(0.016f);
    EXPECT_EQ(World::HeldObjectCount(), 0u);
}

TEST(Object, ComponentCannotBeAddedToADestroyedObject) {
    TestWorld world;
    LogCapture log;
    auto object = GameObject::Create("Cup");
    // The raw pointer is needed because the handle throws once its object is destroyed. It may be
    // used only until the next frame end, when the memory goes.
    GameObject* raw = object.Get();
    Object::DestroyImmediate(object);
    EXPECT_FALSE(raw->AddComponent<Marker>());  // memory lives until frame end
    EXPECT_TRUE(log.Has(LogType::Error, "A component cannot be added to a destroyed game object."));
}

TEST(Object, InstanceIdsAreUniqueAndNamesSettable) {
    TestWorld world;
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), 0);
    b->SetName("C");
    EXPECT_EQ(b->name(), "C");
    b->SetHideFlags(HideFlags::HideAndDontSave);
    EXPECT_EQ(b->hideFlags(), HideFlags::HideAndDontSave);
    // HideAndDontSave is a combination of the three flags and not a separate bit, so a test for
    // one of them also matches an object that has the combined value.
    EXPECT_EQ(HideFlags::DontSave | HideFlags::HideInHierarchy | HideFlags::NotEditable, HideFlags::HideAndDontSave);
}

TEST(Object, PlainObjectsAreOwnedAndDestroyedByTheEngine) {
    TestWorld world;
    auto texture = Object::Create<Texture>(512);
    EXPECT_EQ(texture->size, 512);
    // The search by type also finds plain objects that sit on no game object.
    EXPECT_TRUE(Object::FindObjectOfType<Texture>() == texture);
    Object::Destroy(texture);
    FrameLoop::Step(0.016f);
    EXPECT_FALSE(texture);
}

TEST(Object, HandleCastsFollowTheDynamicType) {
    TestWorld world;
    // The handle's static type is Component while the object is a Marker. As<> goes by the object,
    // so casts to Marker and SceneComponent succeed and the one to Transform gives an empty
    // handle.
    Ref<Component> component = GameObject::Create<Marker>("Cup")->GetComponent<Marker>();
    EXPECT_TRUE(component.As<Marker>());
    EXPECT_TRUE(component.As<SceneComponent>());
    EXPECT_FALSE(component.As<Transform>());
    Ref<Object> asObject = component;
    EXPECT_TRUE(asObject == component);
}

TEST(Object, TestResetForgetsEverythingWithoutCallbacks) {
    Journal journal;
    // The handle and the journal live outside the block so that they outlast the world. The last
    // check then also covers callbacks that the end of TestWorld might have made.
    Ref<GameObject> object;
    {
        TestWorld world;
        object = GameObject::Create("Cup");
        object->AddComponent<Probe>("A", journal);
        journal.clear();
        World::ResetForTests();
        EXPECT_FALSE(object);
        EXPECT_EQ(World::HeldObjectCount(), 0u);
        // The id counter starts over as well: the first object created after a reset gets id 1
        // again.
        EXPECT_EQ(GameObject::Create("Next")->GetInstanceID(), 1);
    }
    EXPECT_TRUE(journal.empty());
}

TEST(Object, DestroyImmediateOfItsOwnObjectInsideUpdateLetsTheFrameGoOn) {
    TestWorld world;
    Journal journal;
    auto doomed = GameObject::Create("Doomed");
    auto probe = doomed->AddComponent<Probe>("A", journal);
    GameObject::Create("Other")->AddComponent<Probe>("B", journal);
    probe->onUpdate = [&] {
        Object::DestroyImmediate(doomed);
        // The lambda being run is stored in the probe it has just destroyed. It can carry on
        // because the memory is held until the frame end, while the handle already tests false and
        // gives "gone".
        journal.push_back(probe ? "alive" : "gone");
    };
    FrameLoop::StepFrames(2, 0.016f);
    // There is no A.LateUpdate, unlike after a deferred Destroy, and B misses nothing in either
    // frame. The filter matches by substring, so "Update" keeps the LateUpdate entries too.
    EXPECT_EQ(Only(journal, "Update"), (Journal{"A.Update", "B.Update", "B.LateUpdate", "B.Update", "B.LateUpdate"}));
    EXPECT_EQ(Only(journal, "gone"), Journal{"gone"});
}
