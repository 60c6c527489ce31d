// Contact callbacks through the frame loop: trigger enter / stay / exit and collision enter / exit, each at the
// fixed step where the overlap starts or ends, and the rules on bodies, layers and colliders that go away.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/SceneComponent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using PhysicsTests::AddBox;
using PhysicsTests::AddSphere;

namespace {

using Journal = std::vector<std::string>;

// Writes "<step> <label>.<event>(<other object>)" for every contact callback, the step counted by FixedUpdate.
class ContactProbe : public SceneComponent {
public:
    // The journal and step counter are held by reference and shared by all probes of a scene, so
    // the entries of different objects land in one list in the order they were delivered.
    ContactProbe(std::string label, Journal& journal, int& step)
        : label(std::move(label)), journal(journal), step(step) {}
    bool throwOnEnter = false;
    // Starts true and is cleared by the first callback that arrives outside a fixed step. It
    // cannot become true again, so one check at the end covers the whole run.
    bool inFixedStep = true;

protected:
    void OnTriggerEnter(Ref<Collider> other) override {
        Note("TriggerEnter", other);
        // Thrown after the note is written, so the journal still shows that a failing handler was
        // called.
        if (throwOnEnter) throw std::runtime_error("handler failed");
    }
    void OnTriggerStay(Ref<Collider> other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Ref<Collider> other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("CollisionEnter", collision.collider());
        // Kept so that a test can check both sides of the collision: the object that was hit, and
        // the collider of the probe's own side.
        lastCollisionObject = collision.gameObject();
        lastOwnCollider = collision.thisCollider();
    }
    void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", collision.collider()); }

public:
    Ref<GameObject> lastCollisionObject;
    Ref<Collider> lastOwnCollider;

private:
    void Note(const char* what, const Ref<Collider>& other) {
        inFixedStep = inFixedStep && Time::inFixedTimeStep();
        // The other collider may be an empty reference, as when its object was destroyed before
        // the exit was reported. Reading its name unchecked would fail in exactly that case.
        const std::string name = other ? other->name() : std::string("gone");
        journal.push_back(std::to_string(step) + " " + label + "." + what + "(" + name + ")");
    }
    std::string label;
    Journal& journal;
    int& step;
};

// Counts fixed steps; created first, so its FixedUpdate runs before the contacts of the same step.
class StepCounter : public SceneComponent {
public:
    explicit StepCounter(int& step) : step(step) {}

protected:
    void FixedUpdate() override { ++step; }

private:
    int& step;
};

class ContactScene {
public:
    ContactScene() {
        // Equal to the frame time used by Step, so one call runs one fixed step and the numbers in
        // the journal match the calls in the test.
        Time::SetFixedDeltaTime(0.02f);
        GameObject::Create("Clock")->AddComponent<StepCounter>(step);
    }
    // One frame of exactly one fixed step.
    void Step() { FrameLoop::Step(0.02f); }
    template <class C>
    Ref<ContactProbe> Probe(const Ref<C>& collider, const std::string& label) {
        // The probe sits on the collider's own game object. The word template is required because
        // the collider's type depends on C, and without it the compiler would read the < as a
        // comparison.
        return collider->gameObject()->template AddComponent<ContactProbe>(label, journal, step);
    }

    PhysicsTests::PhysicsWorld world;
    // Tests compare the whole list, so a surplus callback or a wrong order fails just as a missing
    // one does.
    Journal journal;
    int step = 0;
};

}  // namespace

TEST(PhysicsContacts, TriggerEntersStaysAndExitsAtTheRightSteps) {
    ContactScene scene;
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(5, 0, 0), 0.5f);
    // A pair is reported only if a body is involved. This one is kinematic, so the positions set
    // by the test are the only movement.
    customer->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto doorProbe = scene.Probe(door, "Door");
    auto customerProbe = scene.Probe(customer, "Customer");

    scene.Step();  // step 1: apart
    // The door reaches x 1 and the sphere has radius 0.5. At 1.4 its near side is at 0.9, inside;
    // at 1.6 it is at 1.1, outside.
    customer->transform()->SetPosition(Vector3(1.4f, 0, 0));
    scene.Step();  // step 2: touching
    scene.Step();  // step 3: still inside
    // Moving within the trigger is still a stay. Only a change between touching and apart brings
    // an enter or an exit.
    customer->transform()->SetPosition(Vector3(0.5f, 0, 0));
    scene.Step();  // step 4: still inside
    customer->transform()->SetPosition(Vector3(1.6f, 0, 0));
    scene.Step();  // step 5: out
    scene.Step();  // step 6: nothing

    // Both sides hear every event, the door first in each pair. Step 1 and step 6 leave no entry
    // because the two are apart and nothing has changed.
    EXPECT_EQ(scene.journal, (Journal{
                                 "2 Door.TriggerEnter(Customer)",
                                 "2 Customer.TriggerEnter(Door)",
                                 "3 Door.TriggerStay(Customer)",
                                 "3 Customer.TriggerStay(Door)",
                                 "4 Door.TriggerStay(Customer)",
                                 "4 Customer.TriggerStay(Door)",
                                 "5 Door.TriggerExit(Customer)",
                                 "5 Customer.TriggerExit(Door)",
                             }));
    EXPECT_TRUE(doorProbe->inFixedStep);
    EXPECT_TRUE(customerProbe->inFixedStep);
}

TEST(PhysicsContacts, CollisionEntersAndExitsOnceEach) {
    ContactScene scene;
    auto counter = AddBox("Counter", Vector3(0, 0, 0), Vector3(4, 1, 1));
    auto cup = AddBox("Cup", Vector3(0, 3, 0));
    auto body = cup->gameObject()->AddComponent<Rigidbody>();
    auto counterProbe = scene.Probe(counter, "Counter");
    scene.Probe(cup, "Cup");

    scene.Step();                                        // 1
    // The counter's top is at 0.5 and the cup's bottom at 0.9 - 0.5 = 0.4, an overlap of 0.1. At
    // 1.2 the bottom is at 0.7 and the contact ends.
    cup->transform()->SetPosition(Vector3(1, 0.9f, 0));  // overlapping the counter's top
    scene.Step();                                        // 2
    scene.Step();                                        // 3: no stay for collisions
    cup->transform()->SetPosition(Vector3(1, 1.2f, 0));
    scene.Step();  // 4

    EXPECT_EQ(scene.journal, (Journal{
                                 "2 Counter.CollisionEnter(Cup)",
                                 "2 Cup.CollisionEnter(Counter)",
                                 "4 Counter.CollisionExit(Cup)",
                                 "4 Cup.CollisionExit(Counter)",
                             }));
    // Seen from the counter's probe, gameObject is the other party, the cup, while thisCollider is
    // the counter itself. Swapping the two would give handlers their own object as the one they
    // hit.
    EXPECT_TRUE(counterProbe->lastCollisionObject == cup->gameObject());
    EXPECT_TRUE(counterProbe->lastOwnCollider == counter);
    (void)body;
}

TEST(PhysicsContacts, NothingIsReportedWithoutABody) {
    ContactScene scene;
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    // Overlaps both the door and the customer, so trigger pairs and a solid pair are present. None
    // is reported, since no object here has a Rigidbody.
    auto wall = AddBox("Wall", Vector3(0.5f, 0, 0));
    scene.Probe(door, "Door");
    scene.Probe(customer, "Customer");
    scene.Probe(wall, "Wall");
    scene.Step();
    scene.Step();
    EXPECT_TRUE(scene.journal.empty());
}

TEST(PhysicsContacts, PartsOfOneBodyNeverTouchEachOther) {
    ContactScene scene;
    auto root = GameObject::Create("Customer");
    root->AddComponent<Rigidbody>();
    auto head = AddSphere("Head", Vector3(0, 1, 0));
    // The legs reach up to 0.6 + 0.5 = 1.1, past the head's centre at 1, so the two do overlap.
    // Silence can then only come from their sharing the root's body.
    auto legs = AddBox("Legs", Vector3(0, 0.6f, 0));
    head->transform()->SetParent(root->transform());
    legs->transform()->SetParent(root->transform());
    scene.Probe(head, "Head");
    scene.Step();
    EXPECT_TRUE(scene.journal.empty());
}

TEST(PhysicsContacts, ABodyOnAnAncestorHearsItsPartsContacts) {
    ContactScene scene;
    auto root = GameObject::Create("Customer");
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The root has a body but no collider of its own, so whatever this probe hears comes from a
    // collider further down.
    auto rootProbe = root->AddComponent<ContactProbe>("Body", scene.journal, scene.step);
    auto hand = AddSphere("Hand", Vector3(0, 0, 0));
    hand->transform()->SetParent(root->transform());
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    scene.Probe(hand, "Hand");
    scene.Step();
    // One contact is delivered twice on this side: first to the object holding the collider, then
    // to the ancestor holding the body. Both are told about the door, not about the hand.
    EXPECT_EQ(scene.journal, (Journal{"1 Hand.TriggerEnter(Door)", "1 Body.TriggerEnter(Door)"}));
    (void)rootProbe;
}

TEST(PhysicsContacts, IgnoredLayerPairsReportNothing) {
    ContactScene scene;
    LayerMask::SetLayerName(10, "Character");
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    customer->gameObject()->AddComponent<Rigidbody>();
    customer->gameObject()->SetLayer(10);
    scene.Probe(door, "Door");
    // The rule is set as (0, 10), read as (10, 0) and lifted as (10, 0). The order of the layers
    // must make no difference.
    Physics::IgnoreLayerCollision(0, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 0));
    scene.Step();
    EXPECT_TRUE(scene.journal.empty());
    Physics::IgnoreLayerCollision(10, 0, false);
    scene.Step();
    // The two overlapped during step 1 as well, but an ignored pair is not remembered as touching.
    // Once the rule is lifted, the next step reports an enter rather than a stay.
    EXPECT_EQ(scene.journal, (Journal{"2 Door.TriggerEnter(Customer)"}));
}

TEST(PhysicsContacts, ADeactivatedObjectInsideATriggerExitsAtTheNextStep) {
    ContactScene scene;
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    customer->gameObject()->AddComponent<Rigidbody>();
    scene.Probe(door, "Door");
    scene.Probe(customer, "Customer");
    scene.Step();  // 1: enter
    // Deactivating takes away the collider and also silences the object's own components, so the
    // exit reaches one side only.
    customer->gameObject()->SetActive(false);
    scene.Step();  // 2: the door hears the exit; the inactive customer hears nothing
    // An extra step to show that the exit is reported once and the pair is then forgotten.
    scene.Step();  // 3
    EXPECT_EQ(scene.journal, (Journal{"1 Door.TriggerEnter(Customer)", "1 Customer.TriggerEnter(Door)",
                                      "2 Door.TriggerExit(Customer)"}));
}

TEST(PhysicsContacts, ADisabledColliderExitsToBothSides) {
    ContactScene scene;
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    customer->gameObject()->AddComponent<Rigidbody>();
    scene.Probe(door, "Door");
    scene.Probe(customer, "Customer");
    scene.Step();
    // Only the collider is switched off. Its object stays active, so its probe still hears the
    // exit, unlike when the whole object is deactivated.
    customer->SetEnabled(false);
    scene.Step();
    EXPECT_EQ(scene.journal, (Journal{"1 Door.TriggerEnter(Customer)", "1 Customer.TriggerEnter(Door)",
                                      "2 Door.TriggerExit(Customer)", "2 Customer.TriggerExit(Door)"}));
}

TEST(PhysicsContacts, ADestroyedObjectExitsAtTheNextStep) {
    ContactScene scene;
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    customer->gameObject()->AddComponent<Rigidbody>();
    scene.Probe(door, "Door");
    scene.Step();  // 1: enter
    // The object lives until the end of the frame, so step 2 still finds the overlap and reports a
    // stay. By step 3 the collider no longer exists, and the door's exit handler receives an empty
    // reference. Handlers must test other before using it.
    Object::Destroy(customer->gameObject());
    scene.Step();  // 2: still there: destruction comes at the end of this frame
    scene.Step();  // 3: gone
    EXPECT_EQ(scene.journal,
              (Journal{"1 Door.TriggerEnter(Customer)", "2 Door.TriggerStay(Customer)", "3 Door.TriggerExit(gone)"}));
}

TEST(PhysicsContacts, TurningIntoATriggerEndsTheCollisionAndEntersTheTrigger) {
    ContactScene scene;
    auto box = AddBox("Box", Vector3(0, 0, 0));
    auto ball = AddSphere("Ball", Vector3(0.5f, 0, 0));
    ball->gameObject()->AddComponent<Rigidbody>();
    scene.Probe(box, "Box");
    scene.Step();
    // The shapes still overlap, but the kind of contact changes. The old kind is closed before the
    // new one opens, both within step 2, so every enter gets its matching exit.
    box->SetIsTrigger(true);
    scene.Step();
    EXPECT_EQ(scene.journal,
              (Journal{"1 Box.CollisionEnter(Ball)", "2 Box.CollisionExit(Ball)", "2 Box.TriggerEnter(Ball)"}));
}

TEST(PhysicsContacts, AFailingHandlerIsLoggedAndDeliveryGoesOn) {
    ContactScene scene;
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    customer->gameObject()->AddComponent<Rigidbody>();
    // The door is the first of the pair to be called, so its exception comes before the customer's
    // turn. Delivery has to catch it per handler, or the customer would miss its enter.
    scene.Probe(door, "Door")->throwOnEnter = true;
    scene.Probe(customer, "Customer");
    // Created before the step so that it is listening when the exception is logged.
    LogCapture log;
    scene.Step();
    EXPECT_EQ(scene.journal, (Journal{"1 Door.TriggerEnter(Customer)", "1 Customer.TriggerEnter(Door)"}));
    const auto errors = log.Entries(LogType::Exception);
    // An ASSERT, because errors[0] is read next and must exist. The entry carries the exception's
    // own text and the name of the object whose handler threw.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "handler failed");
    EXPECT_EQ(errors[0].contextName, "Door");
}

TEST(PhysicsContacts, SimulateRunsAStepWhenAutomaticStepsAreOff) {
    ContactScene scene;
    // Switches off the contact step alone. The frame below still runs FixedUpdate, so the counter
    // reaches 1 while the journal stays empty.
    Physics::SetAutoSimulation(false);
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    customer->gameObject()->AddComponent<Rigidbody>();
    scene.Probe(door, "Door");
    scene.Step();
    EXPECT_TRUE(scene.journal.empty());
    // Runs one contact step by hand without a FixedUpdate, which is why the entry is still
    // numbered 1.
    Physics::Simulate(0.02f);
    EXPECT_EQ(scene.journal, (Journal{"1 Door.TriggerEnter(Customer)"}));
    // The step length has to be above zero; a zero step is refused with an exception rather than
    // ignored.
    EXPECT_THROW(Physics::Simulate(0.0f), Core::ArgumentOutOfRangeException);
}

TEST(PhysicsContacts, EveryFixedStepOfAFrameRunsTheContactStep) {
    ContactScene scene;
    auto door = AddBox("Door", Vector3(0, 0, 0), Vector3(2, 2, 2));
    door->SetIsTrigger(true);
    auto customer = AddSphere("Customer", Vector3(0, 0, 0));
    customer->gameObject()->AddComponent<Rigidbody>();
    scene.Probe(door, "Door");
    FrameLoop::Step(0.06f);  // three fixed steps in one frame
    // Contacts are worked out after each fixed step, not once per frame. A single 0.06 s frame
    // therefore gives an enter and two stays, numbered 1 to 3, and a handler may run several times
    // between two rendered frames.
    EXPECT_EQ(scene.journal, (Journal{"1 Door.TriggerEnter(Customer)", "2 Door.TriggerStay(Customer)",
                                      "3 Door.TriggerStay(Customer)"}));
}
