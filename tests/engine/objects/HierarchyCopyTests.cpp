// Instantiate of scene objects that are not templates: the deep copy with its state, names and switches, the
// handles turned to the copies, the copy's fresh life, its placement, and what cannot be copied.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/events/Event.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/World.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;

// Carries plain values that the implicit copy constructor copies, so label tells which component
// was copied and count tells in what state.
struct Counter : SceneComponent {
    explicit Counter(std::string label = "") : label(std::move(label)) {}
    std::string label;
    int count = 0;
};

// Something else first, so its Component part lies away from the start of the object.
struct Payload {
    // The virtual destructor makes this a polymorphic base with a layout of its own, apart from
    // that of Component.
    virtual ~Payload() = default;
    double weight = 1.5;
};
// With Payload as the first base, a pointer to the Component part differs from a pointer to the
// Dual. Turning a handle to the copy must therefore convert between the types, not reuse a raw
// address.
struct Dual : Payload, SceneComponent {};

// Holds a handle of every kind a copy has to think about.
struct Links : SceneComponent {
    Ref<GameObject> self, child, outside, none;
    Ref<Transform> ownTransform;
    Ref<Counter> sibling, childCounter;
    // Will refer to the same component as sibling, but through a base type, so a copy has to match
    // the component and not the declared type of the handle.
    Ref<Behaviour> siblingAsBehaviour;
    Ref<Links> me;
    Ref<Dual> dual;
    Ref<Component> dualAsComponent;
    // Handles inside a container must be turned as well, each one by itself.
    std::vector<Ref<GameObject>> list;
};

// Writes "<object>.<call>" for the lifecycle calls it gets; on Awake also whether its partner is its own child.
struct Witness : SceneComponent {
    explicit Witness(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    // Copying the component copies the shared pointer, so the original and its copies write into
    // one journal. The object's name in each entry tells them apart.
    std::shared_ptr<Journal> journal;
    Ref<GameObject> partner;
    int steps = 0;

protected:
    void Awake() override {
        Note("Awake");
        // The result depends on the handle having been turned before Awake runs. If it still
        // pointed at the original's child, that child's parent would be the original and the entry
        // would read "partner elsewhere".
        if (partner) Note(partner->transform()->parent() == transform() ? "partner is my child" : "partner elsewhere");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }

private:
    void Note(const std::string& what) { journal->push_back(gameObject()->name() + "." + what); }
};

// The one member that cannot be copied deletes the implicit copy constructor of the whole
// component.
struct Announcer : SceneComponent {
    Core::Event<int> OnAnnounced;  // its subscribers are its own: no copy
};

struct Singular : SceneComponent {
    // Has to be declared, because the deleted copy constructor below suppresses the implicit
    // default one that AddComponent needs.
    Singular() = default;
    Singular(const Singular&) = delete;
};

// Counts as copyable by its type, so a check made beforehand lets it through. It fails only while
// the copy is being built.
struct Fragile : SceneComponent {
    Fragile() = default;
    Fragile(const Fragile& original) : SceneComponent(original) { throw std::runtime_error("no copy today"); }
};

Ref<GameObject> ChildOf(const Ref<GameObject>& parent, std::string name) {
    auto child = GameObject::Create(std::move(name));
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Compares each axis with a small tolerance, since placements that pass through rotations and
// scales pick up rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Ref<GameObject> ChildNamed(const Ref<GameObject>& parent, const char* name) {
    auto found = parent->transform()->Find(name);
    // A missing child gives an empty handle, so the caller's assertion can report it instead of
    // dereferencing nothing.
    return found ? found->gameObject() : Ref<GameObject>();
}

}  // namespace

TEST(HierarchyCopy, CopiesEveryObjectAndComponentWithItsCurrentState) {
    TestWorld world;
    auto cup = GameObject::Create("Cup");
    cup->SetTag("Player");
    cup->SetLayer(5);
    // The count is set after the component was constructed, so a copy that merely ran the
    // constructor again would show 0 instead of 3.
    cup->AddComponent<Counter>("first")->count = 3;
    cup->AddComponent<Counter>("second")->count = 4;
    auto saucer = ChildOf(cup, "Saucer");
    saucer->transform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
    saucer->transform()->SetLocalScale({2.0f, 1.0f, 2.0f});
    saucer->AddComponent<Counter>("saucer")->SetEnabled(false);
    auto spoon = ChildOf(saucer, "Spoon");
    spoon->SetActive(false);

    auto copy = Instantiate(cup);

    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy == cup);
    // Only the root's name gets the suffix. Saucer and Spoon are looked up below by their
    // unchanged names.
    EXPECT_EQ(copy->name(), "Cup(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->templatePath(), "");
    EXPECT_TRUE(copy->scene() == SceneManager::GetActiveScene());
    auto counters = copy->GetComponents<Counter>();
    // The same type appears twice on the object, so both the number and the order of the
    // components must survive the copy.
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters[0]->label, "first");
    EXPECT_EQ(counters[0]->count, 3);
    EXPECT_EQ(counters[1]->label, "second");
    EXPECT_EQ(counters[1]->count, 4);
    // The copy equals the original in its values but is an object of its own, with a new instance
    // id.
    EXPECT_NE(counters[0]->GetInstanceID(), cup->GetComponent<Counter>()->GetInstanceID());

    auto saucerCopy = ChildNamed(copy, "Saucer");
    ASSERT_TRUE(saucerCopy);
    EXPECT_FALSE(saucerCopy == saucer);
    ExpectNear(saucerCopy->transform()->localPosition(), {0.0f, -1.0f, 0.0f});
    ExpectNear(saucerCopy->transform()->localScale(), {2.0f, 1.0f, 2.0f});
    ASSERT_TRUE(saucerCopy->GetComponent<Counter>());
    EXPECT_FALSE(saucerCopy->GetComponent<Counter>()->enabled());
    auto spoonCopy = ChildNamed(saucerCopy, "Spoon");
    ASSERT_TRUE(spoonCopy);
    EXPECT_FALSE(spoonCopy->activeSelf());

    // The original is as it was.
    EXPECT_EQ(cup->name(), "Cup");
    // The count is still 1, so no copied child has been attached to the original by mistake.
    EXPECT_EQ(cup->transform()->childCount(), 1);
    EXPECT_EQ(cup->GetComponent<Counter>()->count, 3);
}

TEST(HierarchyCopy, HandlesIntoTheHierarchyPointAtTheCopiesAndHandlesOutsideStay) {
    TestWorld world;
    auto table = GameObject::Create("Table");
    auto cup = GameObject::Create("Cup");
    auto cupCounter = cup->AddComponent<Counter>("cup");
    auto dual = cup->AddComponent<Dual>();
    auto saucer = ChildOf(cup, "Saucer");
    auto saucerCounter = saucer->AddComponent<Counter>("saucer");
    auto links = cup->AddComponent<Links>();
    links->self = cup;
    links->child = saucer;
    links->outside = table;
    links->ownTransform = cup->transform();
    links->sibling = cupCounter;
    links->childCounter = saucerCounter;
    links->siblingAsBehaviour = cupCounter;
    // A component that refers to itself must refer to its copy afterwards. Otherwise the copy
    // would go on working on the original.
    links->me = links;
    links->dual = dual;
    // The conversion from Dual to Component moves the pointer past the Payload part, so this
    // handle and the one above hold different addresses for one component.
    links->dualAsComponent = dual;
    // One entry lies inside the copied hierarchy and one outside, so the list is neither kept
    // whole nor turned whole.
    links->list = {saucer, table};

    auto copy = Instantiate(cup);
    auto copied = copy->GetComponent<Links>();
    ASSERT_TRUE(copied);
    auto saucerCopy = ChildNamed(copy, "Saucer");

    struct Case {
        const char* handle;
        // Handles of every type used here convert to the common base, so one table can compare
        // them all by the object they refer to.
        Ref<Object> held;
        Ref<Object> expected;
    };
    const Case cases[] = {
        {"own object", copied->self, copy},
        {"child object", copied->child, saucerCopy},
        {"outside object", copied->outside, table},
        {"none", copied->none, nullptr},
        {"own transform", copied->ownTransform, copy->transform()},
        {"sibling component", copied->sibling, copy->GetComponent<Counter>()},
        {"sibling seen as a base", copied->siblingAsBehaviour, copy->GetComponent<Counter>()},
        {"child's component", copied->childCounter, saucerCopy->GetComponent<Counter>()},
        {"itself", copied->me, copied},
        {"component after another base", copied->dual, copy->GetComponent<Dual>()},
        {"that component seen as a Component", copied->dualAsComponent, copy->GetComponent<Dual>()},
        {"child in a list", copied->list.at(0), saucerCopy},
        {"outside object in a list", copied->list.at(1), table},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.held == c.expected) << c.handle;
    }
    // Reaching through the turned handles reaches the copy's own members.
    EXPECT_DOUBLE_EQ(copied->dual->weight, 1.5);
    EXPECT_EQ(copied->dualAsComponent->gameObject()->name(), "Cup(Clone)");
    EXPECT_EQ(copied->childCounter->label, "saucer");
    // The original's handles are untouched.
    EXPECT_TRUE(links->child == saucer);
    EXPECT_TRUE(links->me == links);
}

TEST(HierarchyCopy, CopyingAChildKeepsItsHandlesToTheRestOfTheOriginal) {
    TestWorld world;
    auto cup = GameObject::Create("Cup");
    auto saucer = ChildOf(cup, "Saucer");
    auto links = saucer->AddComponent<Links>();
    links->self = saucer;
    links->outside = cup;

    // Saucer is the root of this copy, so Cup is now outside the copied hierarchy although it is
    // Saucer's parent. The handle to Cup stays, while the handle to Saucer turns to the copy.
    auto copy = Instantiate(saucer);
    EXPECT_EQ(copy->name(), "Saucer(Clone)");
    // The copy does not join the original's parent. It becomes a root, and Cup still has one
    // child.
    EXPECT_FALSE(copy->transform()->parent());
    EXPECT_TRUE(copy->GetComponent<Links>()->self == copy);
    EXPECT_TRUE(copy->GetComponent<Links>()->outside == cup);
    EXPECT_EQ(cup->transform()->childCount(), 1);
}

TEST(HierarchyCopy, TheCopyAwakesAsANewObjectOnceItIsWholeAndStartsNextFrame) {
    TestWorld world;
    auto journal = std::make_shared<Journal>();
    auto cup = GameObject::Create("Cup");
    auto saucer = ChildOf(cup, "Saucer");
    cup->AddComponent<Witness>(journal)->partner = saucer;
    saucer->AddComponent<Witness>(journal);
    // Lets the originals have their Start first. Otherwise it would turn up in the second journal
    // beside the Start calls of the copies.
    FrameLoop::Step(0.02f);
    journal->clear();

    Instantiate(cup);
    // All of this has happened by the time Instantiate returns. Saucer appears without a suffix,
    // and the journal shows that each component is enabled right after its own Awake.
    EXPECT_EQ(*journal, (Journal{"Cup(Clone).Awake", "Cup(Clone).partner is my child", "Cup(Clone).OnEnable",
                                 "Saucer.Awake", "Saucer.OnEnable"}));
    journal->clear();
    FrameLoop::Step(0.02f);
    EXPECT_EQ(*journal, (Journal{"Cup(Clone).Start", "Saucer.Start"}));
}

TEST(HierarchyCopy, DisabledComponentsAndInactiveObjectsStayAsleepAsNewOnesWould) {
    TestWorld world;
    auto journal = std::make_shared<Journal>();
    auto cup = GameObject::Create("Cup");
    cup->AddComponent<Witness>(journal)->SetEnabled(false);
    auto saucer = ChildOf(cup, "Saucer");
    saucer->AddComponent<Witness>(journal);
    saucer->SetActive(false);
    journal->clear();

    auto copy = Instantiate(cup);
    // A disabled component on an active object still awakes but is not enabled. Saucer's component
    // gets nothing until its object is activated, and then gets both calls.
    EXPECT_EQ(*journal, (Journal{"Cup(Clone).Awake"}));
    journal->clear();
    ChildNamed(copy, "Saucer")->SetActive(true);
    EXPECT_EQ(*journal, (Journal{"Saucer.Awake", "Saucer.OnEnable"}));

    journal->clear();
    cup->SetActive(false);
    journal->clear();
    // The root itself is inactive now, so the copy is born inactive and not even Awake is
    // delivered.
    auto asleep = Instantiate(cup);
    EXPECT_FALSE(asleep->activeSelf());
    EXPECT_TRUE(journal->empty());
}

TEST(HierarchyCopy, RoutinesAndTimedDestructionStayWithTheOriginal) {
    TestWorld world;
    auto journal = std::make_shared<Journal>();
    auto cup = GameObject::Create("Cup");
    auto witness = cup->AddComponent<Witness>(journal);
    witness->StartRoutine([witness] {
        ++witness->steps;
        return NextFrame();
    });
    // Five steps of 0.02 s make 0.1 s, well past this delay of 0.05 s. The original is gone by the
    // end, and a copy that had inherited the delay would be gone too.
    Object::Destroy(cup, 0.05f);

    auto copy = Instantiate(cup);
    // The starting value is read from the copy rather than assumed, so the test does not depend on
    // when the routine first runs. What matters is that it no longer grows.
    const int stepsAtCopy = copy->GetComponent<Witness>()->steps;
    FrameLoop::StepFrames(5, 0.02f);
    EXPECT_FALSE(cup);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<Witness>()->steps, stepsAtCopy);
}

TEST(HierarchyCopy, TheRootIsPlacedByTheOriginalsPlacementOrTheGivenOne) {
    TestWorld world;
    auto cup = GameObject::Create("Cup");
    cup->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    cup->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    cup->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto handle = ChildOf(cup, "Handle");
    handle->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    handle->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto tray = GameObject::Create("Tray")->transform();
    tray->SetPosition({0.0f, 5.0f, 0.0f});
    // The local (1, 0, 0) becomes (2, 0, 0) under the parent's scale of 2, then (0, 0, -2) after
    // the turn of 90 degrees about y. Adding the parent's (10, 0, 0) gives the result.
    const Vector3 handleWorld = handle->transform()->position();  // (10, 0, -2)
    const Quaternion handleTurn = handle->transform()->rotation();
    const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, 45.0f);

    struct Case {
        const char* form;
        // Kept as a function so that each copy is made inside the loop, under the trace of its own
        // case.
        std::function<Ref<GameObject>()> make;
        Ref<Transform> parent;
        Vector3 position;
        Quaternion rotation;
    };
    const Case cases[] = {
        {"no parent: the original's world placement", [&] { return Instantiate(handle); }, {}, handleWorld, handleTurn},
        {"under a parent: the original's local placement", [&] { return Instantiate(handle, tray); }, tray,
         Vector3(1.0f, 5.0f, 0.0f), Quaternion::identity},
        {"under a parent in world space", [&] { return Instantiate(handle, tray, true); }, tray, handleWorld,
         handleTurn},
        {"at a pose",
         [&] { return Instantiate(handle, Vector3(3.0f, 3.0f, 3.0f), turn); },
         {},
         Vector3(3.0f, 3.0f, 3.0f),
         turn},
        {"at a pose under a parent", [&] { return Instantiate(handle, Vector3(3.0f, 3.0f, 3.0f), turn, tray); }, tray,
         Vector3(3.0f, 3.0f, 3.0f), turn},
    };
    // The tray stands at (0, 5, 0) without turn or scale. The handle's local (1, 0, 0) therefore
    // lands at (1, 5, 0) when the local placement is kept, while the other forms give the world
    // position directly.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto copy = c.make();
        EXPECT_TRUE(copy->transform()->parent() == c.parent);
        ExpectNear(copy->transform()->position(), c.position);
        EXPECT_NEAR(Quaternion::Angle(copy->transform()->rotation(), c.rotation), 0.0f, 0.01f);
        // Without a parent the local scale of 0.5 is taken as it is. It is not converted to the
        // original's world scale, which is 0.5 * 2 = 1.
        if (!c.parent) ExpectNear(copy->transform()->localScale(), {0.5f, 0.5f, 0.5f});
    }
    ExpectNear(handle->transform()->position(), handleWorld);
}

TEST(HierarchyCopy, InstantiatingAComponentGivesTheSameComponentOfTheCopy) {
    TestWorld world;
    auto cup = GameObject::Create("Cup");
    cup->AddComponent<Counter>("first");
    // The second of two components of one type, so that handing back the first match by type would
    // be noticed.
    auto second = cup->AddComponent<Counter>("second");
    auto saucer = ChildOf(cup, "Saucer");
    auto saucerCounter = saucer->AddComponent<Counter>("saucer");

    Ref<Counter> copied = Instantiate(second);
    ASSERT_TRUE(copied);
    EXPECT_FALSE(copied == second);
    EXPECT_EQ(copied->label, "second");
    EXPECT_EQ(copied->gameObject()->name(), "Cup(Clone)");
    // The whole object is copied along with the component, including its child Saucer.
    EXPECT_EQ(copied->transform()->childCount(), 1);

    // Only Saucer is copied here, since the copy starts at the object that holds the component.
    // The original Cup serves merely as the new parent.
    Ref<Counter> fromChild = Instantiate(saucerCounter, cup->transform());
    EXPECT_EQ(fromChild->label, "saucer");
    EXPECT_EQ(fromChild->gameObject()->name(), "Saucer(Clone)");
    EXPECT_TRUE(fromChild->transform()->parent() == cup->transform());
}

TEST(HierarchyCopy, APartOfATemplateIsCopiedAsItStandsAndAwakesInTheActiveScene) {
    ResourcesTests::ResourcesWorld resources;
    Resources::RegisterTemplate("Templates/Shelf", [] {
        auto shelf = GameObject::Create("Shelf");
        ChildOf(shelf, "Mug")->AddComponent<Counter>("mug");
        return shelf;
    });
    // Load gives the template itself, so Mug is a part of the template and the count set below
    // changes the template's own state.
    auto mug = ChildNamed(Resources::Load<GameObject>("Templates/Shelf"), "Mug");
    mug->GetComponent<Counter>()->count = 7;

    auto copy = Instantiate(mug);
    EXPECT_EQ(copy->name(), "Mug(Clone)");
    EXPECT_EQ(copy->templatePath(), "");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(copy->scene() == SceneManager::GetActiveScene());
    // The 7 comes from the template as it stands now. Running the registered function again would
    // have given 0.
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 7);
    EXPECT_TRUE(copy->GetComponent<Counter>()->didAwake());
    // The template's part has never awoken, yet its copy awakes at once. The copy must not inherit
    // the sleeping state of its original.
    EXPECT_FALSE(mug->GetComponent<Counter>()->didAwake());
}

TEST(HierarchyCopy, ANoneOrDestroyedOriginalIsAnArgumentError) {
    TestWorld world;
    auto gone = GameObject::Create("Gone");
    auto goneCounter = gone->AddComponent<Counter>();
    // The object is destroyed at once and not at the end of the frame, so both handles already
    // refer to something gone when the cases run.
    Object::DestroyImmediate(gone);
    struct Case {
        const char* original;
        std::function<void()> instantiate;
    };
    const Case cases[] = {
        {"none", [] { Instantiate(Ref<GameObject>()); }},
        {"destroyed object", [&] { Instantiate(gone); }},
        {"destroyed object's component", [&] { Instantiate(goneCounter); }},
    };
    for (const auto& c : cases) {
        try {
            c.instantiate();
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.original;
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.Message(), "The Object you want to instantiate is null.") << c.original;
            EXPECT_EQ(error.ParamName(), "original") << c.original;
        }
    }
}

TEST(HierarchyCopy, AComponentWithoutACopyStopsTheCopyBeforeAnythingIsMade) {
    TestWorld world;
    struct Case {
        const char* type;
        std::function<void(const Ref<GameObject>&)> add;
    };
    const Case cases[] = {
        {"Announcer", [](const Ref<GameObject>& object) { object->AddComponent<Announcer>(); }},
        {"Singular", [](const Ref<GameObject>& object) { object->AddComponent<Singular>(); }},
    };
    for (const auto& c : cases) {
        auto cup = GameObject::Create("Cup");
        cup->AddComponent<Counter>();
        // The component sits on the child, so the check has to go through the whole hierarchy
        // before the root is copied.
        c.add(ChildOf(cup, "Saucer"));
        // Taken anew in each round, because the objects of the round before are still in the
        // world.
        const std::size_t held = World::HeldObjectCount();
        try {
            Instantiate(cup);
            ADD_FAILURE() << c.type;
        } catch (const Core::NotSupportedException& error) {
            // The message names the root that was to be copied, the type of the component and the
            // object that holds it.
            EXPECT_EQ(error.Message(), std::string("'Cup' cannot be instantiated: its component '") + c.type +
                                           "' on 'Saucer' cannot be copied.");
        }
        // An equal count means that no object was left behind, not even one that no scene would
        // show.
        EXPECT_EQ(World::HeldObjectCount(), held) << c.type;
    }
}

TEST(HierarchyCopy, AFailingCopyConstructorLeavesNoPartialCopy) {
    TestWorld world;
    auto journal = std::make_shared<Journal>();
    auto cup = GameObject::Create("Cup");
    cup->AddComponent<Witness>(journal);
    // The failure comes from the child, while the root has a component that copies without
    // trouble. That leaves room for a half-built copy that must be cleaned up.
    ChildOf(cup, "Saucer")->AddComponent<Fragile>();
    FrameLoop::Step(0.02f);
    journal->clear();
    const int roots = SceneManager::GetActiveScene().rootCount();

    // The component's own exception reaches the caller with its type unchanged.
    EXPECT_THROW(Instantiate(cup), std::runtime_error);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), roots);
    EXPECT_FALSE(GameObject::Find("Cup(Clone)"));
    // A leftover copy of the Witness would share the journal and write its calls there during this
    // step. An empty journal shows that it neither awoke nor started.
    FrameLoop::Step(0.02f);
    EXPECT_TRUE(journal->empty());
}

TEST(HierarchyCopy, ACopyOfACopyIsACopyOfItsCurrentState) {
    TestWorld world;
    auto cup = GameObject::Create("Cup");
    cup->AddComponent<Counter>()->count = 1;
    auto first = Instantiate(cup);
    // Changed on the first copy alone, so a second copy that went back to the original would show
    // 1 and have no Lid.
    first->GetComponent<Counter>()->count = 2;
    ChildOf(first, "Lid");

    auto second = Instantiate(first);
    // The suffix is added to the current name each time, so a copy of a copy carries it twice.
    EXPECT_EQ(second->name(), "Cup(Clone)(Clone)");
    EXPECT_EQ(second->GetComponent<Counter>()->count, 2);
    EXPECT_TRUE(ChildNamed(second, "Lid"));
}
