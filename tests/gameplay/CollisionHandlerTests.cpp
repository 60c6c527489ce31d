// The collision relay: the engine's contact callbacks of its object come out as its events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/CollisionHandler.h"

namespace {

using namespace Engine;

// Each test puts the relay on a box that stays put and moves a sphere in or out of it by setting
// its position. Events are raised while Step runs, so the order of moves and steps decides what a
// listener hears.
class CollisionScene : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::ResetForTests();
        // Must equal the time Step passes to the frame loop: a smaller or larger value could give
        // a frame several physics steps or none, and the expected event counts would no longer
        // hold.
        Time::SetFixedDeltaTime(0.02f);
    }
    // Runs before the fixture's members are destroyed, so physics is reset while world still
    // exists.
    void TearDown() override { Physics::ResetForTests(); }

    // One frame of exactly one fixed step.
    static void Step() { FrameLoop::Step(0.02f); }

    // No position is set here; the tests count on the box being centred on the origin, where its
    // size of 2 spans -1 to 1 on x.
    Ref<BoxCollider> Box(const std::string& name, bool trigger) {
        auto object = GameObject::Create(name);
        auto box = object->AddComponent<BoxCollider>();
        box->SetSize(Vector3(2, 2, 2));
        box->SetIsTrigger(trigger);
        return box;
    }
    // The box gets no Rigidbody, so the sphere carries the pair's only one. It is kinematic, so
    // contact does not push it away and it stays where a test puts it.
    Ref<SphereCollider> Mover(Vector3 position) {
        auto object = GameObject::Create("Mover");
        object->transform()->SetPosition(position);
        object->AddComponent<SphereCollider>()->SetRadius(0.5f);
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return object->GetComponent<SphereCollider>();
    }

    TestWorld world;
    std::vector<std::string> journal;
};

TEST_F(CollisionScene, TriggerEventsFollowEnterStayAndExit) {
    auto zone = Box("Zone", true);
    auto relay = zone->gameObject()->AddComponent<CollisionHandler>();
    relay->TriggerEnterEvent.Subscribe([this](Ref<Collider> other) { journal.push_back("enter " + other->name()); });
    relay->TriggerStayEvent.Subscribe([this](Ref<Collider> other) { journal.push_back("stay " + other->name()); });
    relay->TriggerExitEvent.Subscribe([this](Ref<Collider> other) { journal.push_back("exit " + other->name()); });
    auto mover = Mover(Vector3(5, 0, 0));

    // At x = 5 the sphere reaches down to 4.5, clear of the box's edge at 1, so this step logs
    // nothing. At 1.2 it reaches 0.7 and overlaps: the next step enters, the one after stays, and
    // moving back exits.
    Step();
    mover->transform()->SetPosition(Vector3(1.2f, 0, 0));
    Step();
    Step();
    mover->transform()->SetPosition(Vector3(5, 0, 0));
    Step();

    EXPECT_EQ(journal, (std::vector<std::string>{"enter Mover", "stay Mover", "exit Mover"}));
}

TEST_F(CollisionScene, ContactEventsCarryTheEnginesCollisionRecord) {
    auto wall = Box("Wall", false);
    auto relay = wall->gameObject()->AddComponent<CollisionHandler>();
    // The record is seen from the wall: gameObject() is the other party, thisCollider() the
    // relay's own collider.
    relay->ContactEnterEvent.Subscribe([this](const Collision& collision) {
        journal.push_back("enter " + collision.gameObject()->name() + " on " + collision.thisCollider()->name());
    });
    relay->ContactExitEvent.Subscribe(
        [this](const Collision& collision) { journal.push_back("exit " + collision.collider()->name()); });
    auto mover = Mover(Vector3(5, 0, 0));

    Step();
    mover->transform()->SetPosition(Vector3(1.2f, 0, 0));
    Step();
    mover->transform()->SetPosition(Vector3(5, 0, 0));
    Step();

    EXPECT_EQ(journal, (std::vector<std::string>{"enter Mover on Wall", "exit Mover"}));
}

TEST_F(CollisionScene, WithoutListenersEveryCallbackIsIgnored) {
    auto zone = Box("Zone", true);
    auto relay = zone->gameObject()->AddComponent<CollisionHandler>();
    // Starts already overlapping, so the three steps bring enter, stay and exit in turn, with no
    // subscriber to any of them.
    auto mover = Mover(Vector3(1.2f, 0, 0));
    Step();
    Step();
    mover->transform()->SetPosition(Vector3(5, 0, 0));
    EXPECT_NO_THROW(Step());
    EXPECT_TRUE(relay->TriggerEnterEvent.IsEmpty());
}

TEST_F(CollisionScene, AListenerThatLeavesHearsNothingMore) {
    auto zone = Box("Zone", true);
    auto relay = zone->gameObject()->AddComponent<CollisionHandler>();
    int stays = 0;
    auto token = relay->TriggerStayEvent.Subscribe([&stays](Ref<Collider>) { ++stays; });
    Mover(Vector3(1.2f, 0, 0));
    Step();  // enter
    Step();  // stay
    // The sphere is still inside the zone, so a listener left subscribed would count a second stay
    // on the next step.
    relay->TriggerStayEvent.Unsubscribe(token);
    Step();
    EXPECT_EQ(stays, 1);
}

}  // namespace
