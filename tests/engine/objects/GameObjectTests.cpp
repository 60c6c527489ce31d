// Game objects: creation, activation hooks over a subtree, Instantiate, lookups by name, tag and type.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "tests/engine/objects/LifecycleProbe.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Only;
using EngineTests::Probe;

namespace {

// Two empty, unrelated component types, so that a query can be seen to match by type and nothing
// else.
struct Marker : SceneComponent {};
struct OtherMarker : SceneComponent {};

Ref<GameObject> ChildOf(const Ref<GameObject>& parent, std::string name) {
    auto child = GameObject::Create(std::move(name));
    // Passing false keeps the child's local placement instead of its world placement. The child
    // stays active by its own switch.
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

}  // namespace

TEST(GameObject, NewObjectIsActiveRootWithItsTransformFirst) {
    TestWorld world;
    auto object = GameObject::Create("Cup");
    EXPECT_EQ(object->name(), "Cup");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_FALSE(object->transform()->parent());
    // The query by the base type Component counts everything on the object, so a size of 1 means
    // that the Transform is all there is.
    EXPECT_EQ(object->GetComponents<Component>().size(), 1u);
    EXPECT_TRUE(object->GetComponent<Transform>() == object->transform());
    EXPECT_EQ(object->layer(), 0);
    EXPECT_EQ(object->tag(), "Untagged");
    EXPECT_EQ(GameObject::Create()->name(), "New Game Object");
}

TEST(GameObject, CreateAddsTheListedComponentsInOrder) {
    TestWorld world;
    auto object = GameObject::Create<Marker, OtherMarker>("Both");
    // The Transform is not a SceneComponent, so it is left out and the size is 2, not 3. The casts
    // that follow pin the order, as each succeeds just for its own type.
    auto components = object->GetComponents<SceneComponent>();
    ASSERT_EQ(components.size(), 2u);
    EXPECT_TRUE(components[0].As<Marker>());
    EXPECT_TRUE(components[1].As<OtherMarker>());
}

TEST(GameObject, SetActiveDeliversDisableAndEnableToTheWholeSubtreeInOrder) {
    TestWorld world;
    Journal journal;
    auto root = GameObject::Create("Root");
    auto child = ChildOf(root, "Child");
    root->AddComponent<Probe>("R", journal);
    child->AddComponent<Probe>("C1", journal);
    child->AddComponent<Probe>("C2", journal);
    // Components added to an active object awake and are enabled at once. Those entries are
    // dropped here so that the journal holds only what SetActive delivers.
    journal.clear();

    root->SetActive(false);
    // The parent comes before the child, and components of one object follow the order in which
    // they were added. Disabling uses the same order as enabling, not the reverse.
    EXPECT_EQ(journal, (Journal{"R.OnDisable", "C1.OnDisable", "C2.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own switch is untouched. Only the effective state, which also depends on the
    // ancestors, has changed.
    EXPECT_TRUE(child->activeSelf());

    journal.clear();
    root->SetActive(true);
    EXPECT_EQ(journal, (Journal{"R.OnEnable", "C1.OnEnable", "C2.OnEnable"}));
}

TEST(GameObject, FirstActivationAwakesEachComponentBeforeEnablingIt) {
    TestWorld world;
    Journal journal;
    auto root = GameObject::Create("Root");
    // The root is switched off before the probes are added, so their Awake is put off until the
    // first activation.
    root->SetActive(false);
    auto child = ChildOf(root, "Child");
    root->AddComponent<Probe>("R", journal);
    child->AddComponent<Probe>("C", journal);
    EXPECT_TRUE(journal.empty());
    root->SetActive(true);
    // Awake and OnEnable come as a pair for each component, so R is already enabled when C awakes.
    // Code in a parent's OnEnable can't count on its children having awoken.
    EXPECT_EQ(journal, (Journal{"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable"}));
}

TEST(GameObject, ChildThatIsInactiveItselfStaysQuietWhenItsParentActivates) {
    TestWorld world;
    Journal journal;
    auto root = GameObject::Create("Root");
    auto child = ChildOf(root, "Child");
    child->AddComponent<Probe>("C", journal);
    // The child is switched off on its own account before the root is. Activating the root later
    // lifts only the root's switch, so the child remains inactive and gets no call.
    child->SetActive(false);
    root->SetActive(false);
    journal.clear();
    root->SetActive(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(GameObject, SetActiveToTheCurrentValueDeliversNothing) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    object->AddComponent<Probe>("A", journal);
    journal.clear();
    object->SetActive(true);
    EXPECT_TRUE(journal.empty());
}

TEST(GameObject, DeactivatedComponentSkipsUpdatesAndStartsOnReactivation) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Cup");
    object->AddComponent<Probe>("A", journal);
    object->SetActive(false);
    FrameLoop::Step(0.016f);
    // Start is owed, not lost: the step taken while inactive delivers none, and the first step
    // after reactivation delivers it once.
    EXPECT_EQ(Only(journal, "Start"), Journal{});
    object->SetActive(true);
    FrameLoop::Step(0.016f);
    // The leading dot ties the filter to the start of the call's name, so an entry such as
    // A.LateUpdate would not match.
    EXPECT_EQ(Only(journal, ".Update"), Journal{"A.Update"});
    EXPECT_EQ(Only(journal, "Start"), Journal{"A.Start"});
}

TEST(GameObject, ReparentingUnderAnInactiveParentDisables) {
    TestWorld world;
    Journal journal;
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto object = GameObject::Create("Cup");
    object->AddComponent<Probe>("A", journal);
    journal.clear();
    // No SetActive is called on the object here. The hooks follow the effective state, which
    // changes as soon as the new parent is inactive.
    object->transform()->SetParent(hidden->transform());
    EXPECT_EQ(journal, Journal{"A.OnDisable"});
    // A null parent makes the object a root again, and its own switch is still on, so it is
    // enabled. The journal is not cleared in between and therefore shows both calls.
    object->transform()->SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnEnable"}));
}

TEST(GameObject, InstantiateAwakesAfterTheWholeHierarchyIsBuilt) {
    TestWorld world;
    Journal journal;
    bool childFoundDuringAwake = false;
    auto parent = GameObject::Create("Tray");
    // The function builds the hierarchy while the lifecycle calls are held back. They run after it
    // returns, which lets a component find its children in Awake whatever the order of building.
    auto built = GameObject::Instantiate(
        [&] {
            auto root = GameObject::Create("Cup");
            auto probe = root->AddComponent<Probe>("Root", journal);
            // The handle is captured by value because Awake runs after the builder has returned,
            // when its local root is gone. The flag belongs to the test body and outlives the
            // call, so a reference is enough.
            probe->onAwake = [&, rootRef = root] {
                childFoundDuringAwake = static_cast<bool>(rootRef->transform()->Find("Handle"));
            };
            auto handle = GameObject::Create("Handle");
            handle->transform()->SetParent(root->transform(), false);
            handle->AddComponent<Probe>("Handle", journal);
            // Outside a builder the probes would have written Awake and OnEnable by now.
            EXPECT_TRUE(journal.empty());
            return root;
        },
        parent->transform());
    EXPECT_EQ(journal, (Journal{"Root.Awake", "Root.OnEnable", "Handle.Awake", "Handle.OnEnable"}));
    EXPECT_TRUE(childFoundDuringAwake);
    EXPECT_TRUE(built->transform()->parent() == parent->transform());
}

TEST(GameObject, FindReturnsActiveObjectsByNameOrPath) {
    TestWorld world;
    auto root = GameObject::Create("Cafe");
    auto counter = ChildOf(root, "Counter");
    auto cup = ChildOf(counter, "Cup");
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);

    // A bare name matches at any depth. A name with a slash is a path from a root, with or without
    // a slash in front.
    EXPECT_TRUE(GameObject::Find("Cup") == cup);
    EXPECT_TRUE(GameObject::Find("Cafe/Counter/Cup") == cup);
    EXPECT_TRUE(GameObject::Find("/Cafe/Counter") == counter);
    EXPECT_FALSE(GameObject::Find("Counter/Cup"));  // a path starts at a root
    EXPECT_FALSE(GameObject::Find("Hidden"));
    EXPECT_FALSE(GameObject::Find("Missing"));
    // Cup's own switch is still on, but its parent is now inactive, and the lookup goes by the
    // effective state.
    counter->SetActive(false);
    EXPECT_FALSE(GameObject::Find("Cup"));
}

TEST(GameObject, ComponentQueriesInChildrenAndParents) {
    TestWorld world;
    auto root = GameObject::Create("Root");
    auto middle = ChildOf(root, "Middle");
    auto leaf = ChildOf(middle, "Leaf");
    auto rootMarker = root->AddComponent<Marker>();
    auto leafMarker = leaf->AddComponent<Marker>();
    middle->AddComponent<OtherMarker>();

    // The search begins with the object itself, so root answers with its own marker before the
    // leaf's is reached.
    EXPECT_TRUE(root->GetComponentInChildren<Marker>() == rootMarker);
    EXPECT_TRUE(middle->GetComponentInChildren<Marker>() == leafMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_TRUE(leaf->GetComponentInParent<OtherMarker>() == middle->GetComponent<OtherMarker>());
    // The upward search also counts the starting object: one marker on leaf and one on root make
    // 2.
    EXPECT_EQ(leaf->GetComponentsInParent<Marker>().size(), 2u);
    EXPECT_FALSE(root->GetComponentInParent<OtherMarker>());

    // This makes both middle and leaf inactive in the hierarchy, so only root's marker is left for
    // a search that skips inactive objects.
    middle->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The inactive leaf and middle are passed over; the active root still answers.
    EXPECT_TRUE(leaf->GetComponentInParent<Marker>() == rootMarker);
    EXPECT_TRUE(leaf->GetComponentInParent<Marker>(true) == leafMarker);
    Ref<Marker> found;
    // A direct lookup on one object ignores the active state, unlike the searches over children
    // and parents.
    EXPECT_TRUE(leaf->TryGetComponent(found));
    EXPECT_TRUE(found == leafMarker);
}

TEST(GameObject, FindObjectsOfTypeSeesActiveObjectsInCreationOrder) {
    TestWorld world;
    auto first = GameObject::Create<Marker>("First");
    auto second = GameObject::Create<Marker>("Second");
    auto third = GameObject::Create<Marker>("Third");
    // Switching off the middle one of three leaves a gap, which shows that the rest keep their
    // creation order.
    second->SetActive(false);
    auto active = Object::FindObjectsOfType<Marker>();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_TRUE(active[0]->gameObject() == first);
    EXPECT_TRUE(active[1]->gameObject() == third);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_TRUE(Object::FindObjectOfType<Marker>()->gameObject() == first);
    EXPECT_FALSE(Object::FindObjectOfType<OtherMarker>());
    // A disabled component on an active object is still found.
    first->GetComponent<Marker>()->SetEnabled(false);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
}

TEST(GameObject, LayerOutsideZeroToThirtyOneIsRejected) {
    TestWorld world;
    auto object = GameObject::Create("Cup");
    object->SetLayer(31);
    EXPECT_EQ(object->layer(), 31);
    EXPECT_THROW(object->SetLayer(32), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(object->SetLayer(-1), Core::ArgumentOutOfRangeException);
    // A rejected value changes nothing: the layer is still the 31 set before both throws.
    EXPECT_EQ(object->layer(), 31);
}

TEST(GameObject, TagsAreFoundOnActiveObjects) {
    TestWorld world;
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    a->SetTag("Player");
    b->SetTag("Player");
    // Both objects carry the tag, and the single lookup gives the one created first. Once that one
    // is inactive, the other answers.
    EXPECT_TRUE(GameObject::FindWithTag("Player") == a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
    EXPECT_TRUE(b->transform()->CompareTag("Player"));
    a->SetActive(false);
    EXPECT_TRUE(GameObject::FindWithTag("Player") == b);
}

TEST(GameObject, ComponentNameIsItsObjectName) {
    TestWorld world;
    auto marker = GameObject::Create<Marker>("Cup")->GetComponent<Marker>();
    EXPECT_EQ(marker->name(), "Cup");
    // A component has no name of its own, so naming it renames the whole object.
    marker->SetName("Mug");
    EXPECT_EQ(marker->gameObject()->name(), "Mug");
    EXPECT_EQ(marker->ToString(), "Mug (Marker)");
}
