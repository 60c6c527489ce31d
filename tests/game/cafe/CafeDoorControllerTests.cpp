// The café door: customers walking into its trigger volume swing both leaves open, walking out swings them shut,
// a customer arriving while they close turns the swing round on the same clock, and nothing else moves them.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/cafe/CafeDoorController.h"
#include "game/flow/ProjectLayers.h"
#include "gameplay/LayerManager.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

// Builds a door from two leaves, two open poses and a trigger volume, then moves visitors in and
// out of it and measures how far each leaf is from its open or closed rotation. Physics steps
// deliver the entering and leaving, while the swings advance by separate tween updates, so a walk
// costs no swing time. A full swing takes 0.2 s. The left leaf turns from 10 to -100 degrees and
// the right one from -10 to 100, which is 110 degrees each.
const Vector3 LeftOpen(0.0f, -100.0f, 0.0f);
const Vector3 RightOpen(0.0f, 100.0f, 0.0f);

// Creates a child of the parent and returns its transform. The door object itself is not rotated,
// so the angles given here can be compared directly with world rotations.
Ref<Engine::Transform> ChildOf(const Ref<GameObject>& parent, const char* name, Vector3 angles = Vector3::zero) {
    auto child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetEulerAngles(angles);
    return child->transform();
}

float Degrees(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

class CafeDoor : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProjectLayers();
        LayerManager::ResetForTests();
        Engine::Physics::ResetForTests();
        Engine::TweenManager::Reset();
        auto object = GameObject::Create("Door");
        door = object->AddComponent<CafeDoorController>();
        door->leftDoorRoot = ChildOf(object, "Left leaf", Vector3(0.0f, 10.0f, 0.0f));
        door->rightDoorRoot = ChildOf(object, "Right leaf", Vector3(0.0f, -10.0f, 0.0f));
        door->leftDoorToPositionRoot = ChildOf(object, "Left open", LeftOpen);
        door->rightDoorToPositionRoot = ChildOf(object, "Right open", RightOpen);
        auto volume = object->AddComponent<Engine::BoxCollider>();
        volume->SetIsTrigger(true);
        // The door stands at the origin, so the volume reaches 5 units to each side: a visitor at
        // zero is inside, one at Far (x = 100) well outside.
        volume->SetSize(Vector3(10.0f, 10.0f, 10.0f));
        // Visitors have no rigidbody, so the door carries the one of the pair. Kinematic keeps the
        // simulation from pushing the door around.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        door->Initialize();
        // Read after Initialize and before any swing, as the pose that a closed leaf must return
        // to.
        leftClosed = door->leftDoorRoot->rotation();
        rightClosed = door->rightDoorRoot->rotation();
    }

    // A body-less collider far from the door, on the layer.
    Ref<GameObject> Visitor(int layer) {
        auto visitor = GameObject::Create("Visitor");
        visitor->SetLayer(layer);
        visitor->AddComponent<Engine::BoxCollider>();
        visitor->transform()->SetPosition(Far);
        // One step with the visitor still outside, so that a later Walk to the door is an entry.
        Engine::Physics::Simulate(0.02f);
        return visitor;
    }
    // Places the visitor and runs one physics step at once; without the step the door would not
    // learn of the move.
    static void Walk(const Ref<GameObject>& visitor, Vector3 to) {
        visitor->transform()->SetPosition(to);
        Engine::Physics::Simulate(0.02f);
    }
    static void Seconds(float seconds) { Engine::TweenManager::Update(seconds, seconds); }

    static inline const Vector3 Far{100.0f, 0.0f, 0.0f};
    GameplayTests::ContentWorld content;
    Ref<CafeDoorController> door;
    Quaternion leftClosed;
    Quaternion rightClosed;
};

TEST_F(CafeDoor, ACustomerInTheDoorwayOpensBothLeavesAndLeavingClosesThem) {
    auto customer = Visitor(LayerManager::CharacterLayer());
    Walk(customer, Vector3::zero);
    Seconds(0.1f);
    // Half of the 110 degree swing is left after 0.1 s of 0.2 s.
    EXPECT_NEAR(Degrees(door->leftDoorRoot->rotation(), Quaternion::Euler(LeftOpen)), 55.0f, 0.5f);  // half way
    Seconds(0.1f);
    EXPECT_LT(Degrees(door->leftDoorRoot->rotation(), Quaternion::Euler(LeftOpen)), 0.1f);
    EXPECT_LT(Degrees(door->rightDoorRoot->rotation(), Quaternion::Euler(RightOpen)), 0.1f);
    EXPECT_FALSE(door->LeftTurn().IsActive());

    Walk(customer, Far);
    Seconds(0.2f);
    EXPECT_LT(Degrees(door->leftDoorRoot->rotation(), leftClosed), 0.1f);
    EXPECT_LT(Degrees(door->rightDoorRoot->rotation(), rightClosed), 0.1f);
}

TEST_F(CafeDoor, ACustomerArrivingWhileTheLeavesCloseOpensThemAgainByTheEndOfTheClosingSwing) {
    auto customer = Visitor(LayerManager::CharacterLayer());
    Walk(customer, Vector3::zero);
    Seconds(0.2f);
    Walk(customer, Far);
    // Keeps the closing turn to compare with the one after the new arrival; the same turn must run
    // on, now towards open.
    const auto closing = door->LeftTurn();
    Seconds(0.1f);
    auto next = Visitor(LayerManager::CharacterLayer());
    Walk(next, Vector3::zero);
    EXPECT_EQ(door->LeftTurn(), closing);  // turned round, not doubled
    // 0.19 s after the closing began: the turn is still running and the leaf is not yet open.
    Seconds(0.09f);
    EXPECT_TRUE(door->LeftTurn().IsActive());
    EXPECT_GT(Degrees(door->leftDoorRoot->rotation(), Quaternion::Euler(LeftOpen)), 1.0f);
    // Brings the total to 0.1 + 0.09 + 0.0105 = 0.2005 s; the small excess keeps float rounding
    // from leaving the turn unfinished. A new full swing begun at the arrival would still be
    // running here.
    Seconds(0.0105f);  // 0.2 s after the closing began
    EXPECT_FALSE(door->LeftTurn().IsActive());
    EXPECT_LT(Degrees(door->leftDoorRoot->rotation(), Quaternion::Euler(LeftOpen)), 0.1f);
    EXPECT_LT(Degrees(door->rightDoorRoot->rotation(), Quaternion::Euler(RightOpen)), 0.1f);
}

TEST_F(CafeDoor, ObjectsOnOtherLayersLeaveTheDoorStill) {
    auto crate = Visitor(LayerManager::DefaultLayer());
    Walk(crate, Vector3::zero);
    EXPECT_FALSE(door->LeftTurn().IsActive());
    EXPECT_FALSE(door->RightTurn().IsActive());
    // Waits a full swing time after entering and again after leaving, so a movement that started
    // in either step would show in the final angles.
    Seconds(0.2f);
    Walk(crate, Far);
    Seconds(0.2f);
    EXPECT_LT(Degrees(door->leftDoorRoot->rotation(), leftClosed), 0.01f);
    EXPECT_LT(Degrees(door->rightDoorRoot->rotation(), rightClosed), 0.01f);
}

}  // namespace
