// Hierarchy and space: world/local round trips under a turned, scaled parent, SetParent, siblings, Find.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/World.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;

namespace {

// Compares each axis with an absolute tolerance, because turning and scaling in floats seldom
// gives exact values.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped. For unit quaternions the limit of 0.99999 lets through a difference of about half a
// degree.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_GT(std::fabs(Quaternion::Dot(actual, expected)), 0.99999f);
}

// A parent at (1, 2, 3), turned 90 degrees about y, scaled 2: local +x maps to world -z (twice as long).
Ref<Transform> TurnedScaledParent() {
    auto parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    return parent;
}

// Passes false so that the child keeps its default local values and sits exactly on the parent.
// With the default argument it would get local values that cancel out the parent's placement, and
// the expected numbers below would not hold.
Ref<Transform> ChildUnder(const Ref<Transform>& parent, const char* name = "Child") {
    auto child = GameObject::Create(name)->transform();
    child->SetParent(parent, false);
    return child;
}

}  // namespace

TEST(Transform, WorldAndLocalPointsRoundTripUnderATurnedScaledParent) {
    TestWorld world;
    auto parent = TurnedScaledParent();
    // Scale, turn, then shift: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), and adding (1, 2, 3)
    // gives (1, 2, 1).
    ExpectNear(parent->TransformPoint({1, 0, 0}), {1, 2, 1});
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-3.5f, 2, 7}, {0.25f, -1, 0.5f}};
    for (Vector3 local : points) {
        ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(local)), local);
    }
    ExpectNear(parent->InverseTransformPoint({1, 2, 1}), {1, 0, 0});
}

TEST(Transform, ChildWorldPlacementComposesWithItsParent) {
    TestWorld world;
    auto parent = TurnedScaledParent();
    auto child = ChildUnder(parent);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    child->SetLocalScale({1, 3, 1});

    // The child's own turn and scale don't move its origin, so this is just its local position
    // taken through the parent. The turns add up to 180 degrees, and the scales multiply axis by
    // axis to (2, 6, 2).
    ExpectNear(child->position(), {1, 2, 1});
    ExpectSameRotation(child->rotation(), Quaternion::Euler(0, 180, 0));
    ExpectNear(child->lossyScale(), {2, 6, 2});
    ExpectNear(child->forward(), {0, 0, -1});

    child->SetPosition({5, 5, 5});
    ExpectNear(child->position(), {5, 5, 5});
    // Setting a world position stores the matching local one: (5, 5, 5) less (1, 2, 3) is (4, 3,
    // 2), which turned back and halved is (-1, 1.5, 2).
    ExpectNear(child->localPosition(), parent->InverseTransformPoint({5, 5, 5}));
    child->SetRotation(Quaternion::identity);
    ExpectSameRotation(child->rotation(), Quaternion::identity);
    // To face the world's way under a parent turned by 90 degrees, the child has to turn by -90.
    ExpectSameRotation(child->localRotation(), Quaternion::Euler(0, -90, 0));
}

TEST(Transform, MatricesAgreeWithThePointConversions) {
    TestWorld world;
    auto child = ChildUnder(TurnedScaledParent());
    child->SetLocalPosition({0.5f, 1, -2});
    // Angles on all three axes make sure that a wrong rotation order or a transposed matrix would
    // show up, which a single quarter turn could hide.
    child->SetLocalEulerAngles({10, 20, 30});
    Vector3 local{1, -2, 3};
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(local), child->TransformPoint(local));
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4(child->TransformPoint(local)), local);
}

TEST(Transform, DirectionsIgnoreScaleAndVectorsDoNot) {
    TestWorld world;
    auto parent = TurnedScaledParent();
    // The parent's position plays no part in either conversion. A direction is only turned and
    // keeps its length of 1, while a vector is also scaled and comes out with length 2.
    ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 0, -1});
    ExpectNear(parent->TransformVector({1, 0, 0}), {0, 0, -2});
    ExpectNear(parent->InverseTransformDirection({0, 0, -1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformVector({0, 0, -2}), {1, 0, 0});
    ExpectNear(parent->right(), {0, 0, -1});
    ExpectNear(parent->up(), {0, 1, 0});
}

TEST(Transform, SetParentKeepsTheWorldPlacementByDefault) {
    TestWorld world;
    auto parent = TurnedScaledParent();
    auto object = GameObject::Create("Cup")->transform();
    object->SetLocalPosition({4, 0, 0});
    object->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    object->SetParent(parent);

    ExpectNear(object->position(), {4, 0, 0});
    ExpectSameRotation(object->rotation(), Quaternion::Euler(0, 45, 0));
    ExpectNear(object->lossyScale(), {1, 1, 1});
    // Staying in place under this parent means undoing it locally: scale 1 / 2 = 0.5 and a turn of
    // 45 - 90 = -45 degrees.
    ExpectNear(object->localScale(), {0.5f, 0.5f, 0.5f});
    ExpectSameRotation(object->localRotation(), Quaternion::Euler(0, -45, 0));
}

TEST(Transform, SetParentWithoutWorldPositionStaysKeepsTheLocalValues) {
    TestWorld world;
    auto parent = TurnedScaledParent();
    auto object = GameObject::Create("Cup")->transform();
    object->SetLocalPosition({1, 0, 0});
    object->SetParent(parent, false);
    ExpectNear(object->localPosition(), {1, 0, 0});
    ExpectNear(object->localScale(), {1, 1, 1});
    // The local values are untouched, so the object jumps in the world from (1, 0, 0) to (1, 2,
    // 1).
    ExpectNear(object->position(), {1, 2, 1});
    // Back to the root keeping the world placement.
    object->SetParent(nullptr);
    ExpectNear(object->localPosition(), {1, 2, 1});
    // Without a parent, local and world values are the same, so the scale inherited until now is
    // written into the object itself.
    ExpectNear(object->localScale(), {2, 2, 2});
    EXPECT_FALSE(object->parent());
}

TEST(Transform, ParentCannotBeItselfOrADescendant) {
    TestWorld world;
    auto root = GameObject::Create("Root")->transform();
    auto child = ChildUnder(root);
    // A try block instead of EXPECT_THROW, because the message and the parameter name are checked
    // too. FAIL covers the case that nothing is thrown.
    try {
        root->SetParent(child);
        FAIL() << "no exception";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "A transform cannot be its own ancestor.");
        EXPECT_EQ(error.ParamName(), "parent");
    }
    EXPECT_THROW(root->SetParent(root), Core::ArgumentException);
    // Both refused calls must leave the hierarchy as it was, with the root still without a parent.
    EXPECT_FALSE(root->parent());
}

TEST(Transform, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    TestWorld world;
    auto root = GameObject::Create("Root")->transform();
    auto a = ChildUnder(root, "A");
    auto b = ChildUnder(root, "B");
    auto c = ChildUnder(root, "C");
    // Joins the children's names in order, so one string comparison checks the whole sequence.
    auto names = [&] {
        std::string joined;
        for (int i = 0; i < root->childCount(); ++i) joined += root->GetChild(i)->name();
        return joined;
    };
    EXPECT_EQ(names(), "ABC");
    c->SetAsFirstSibling();
    EXPECT_EQ(names(), "CAB");
    c->SetAsLastSibling();
    EXPECT_EQ(names(), "ABC");
    // The index counts with the moved child already taken out: A leaves "BC" and goes in at 1,
    // giving "BAC".
    a->SetSiblingIndex(1);
    EXPECT_EQ(names(), "BAC");
    // An index past the end is not an error here but means the last place, whereas GetChild below
    // throws for anything outside 0 to 2.
    a->SetSiblingIndex(99);
    EXPECT_EQ(names(), "BCA");
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_THROW(root->GetChild(3), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(root->GetChild(-1), Core::ArgumentOutOfRangeException);
}

TEST(Transform, RootSiblingIndexIsTheOrderOfTheSceneRoots) {
    TestWorld world;
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    // Objects without a parent have sibling indexes as well, handed out in creation order. Moving
    // one reorders the list that the scene returns.
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    second->transform()->SetAsFirstSibling();
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_TRUE(roots[0] == second);
    EXPECT_TRUE(roots[1] == first);
}

TEST(Transform, FindWalksChildNamesIncludingInactiveOnes) {
    TestWorld world;
    auto root = GameObject::Create("Root")->transform();
    auto arm = ChildUnder(root, "Arm");
    auto hand = ChildUnder(arm, "Hand");
    arm->gameObject()->SetActive(false);
    EXPECT_TRUE(root->Find("Arm") == arm);
    EXPECT_TRUE(root->Find("Arm/Hand") == hand);
    // A bare name is looked up among the direct children only; a deeper one needs its path, as in
    // "Arm/Hand". A miss gives an empty handle.
    EXPECT_FALSE(root->Find("Hand"));
    EXPECT_FALSE(root->Find("Arm/Foot"));
    EXPECT_TRUE(hand->root() == root);
    EXPECT_TRUE(hand->IsChildOf(root));
    // A transform counts as a child of itself, so a caller that wants true descendants has to rule
    // out equality.
    EXPECT_TRUE(hand->IsChildOf(hand));
    EXPECT_FALSE(root->IsChildOf(hand));
}

TEST(Transform, DetachChildrenMakesThemRootsInPlace) {
    TestWorld world;
    auto parent = TurnedScaledParent();
    auto child = ChildUnder(parent);
    child->SetLocalPosition({1, 0, 0});
    parent->DetachChildren();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_FALSE(child->parent());
    // The former child keeps its world placement, so (1, 0, 0) under the parent turns into (1, 2,
    // 1) at the root.
    ExpectNear(child->position(), {1, 2, 1});
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    TestWorld world;
    auto eye = GameObject::Create("Eye")->transform();
    eye->SetPosition({0, 0, 0});
    eye->LookAt(Vector3{10, 0, 0});
    ExpectNear(eye->forward(), {1, 0, 0});
    ExpectNear(eye->up(), {0, 1, 0});
    // Kept to show that the call without a direction leaves the rotation as the first LookAt set
    // it.
    Quaternion before = eye->rotation();
    eye->LookAt(Vector3{0, 0, 0});  // its own position: no direction, no change
    ExpectSameRotation(eye->rotation(), before);
}

TEST(Transform, EulerAnglesReadBackWhatWasSet) {
    TestWorld world;
    auto parent = GameObject::Create("Parent")->transform();
    parent->SetEulerAngles({0, 90, 0});
    auto child = ChildUnder(parent);
    child->SetLocalEulerAngles({0, 30, 0});
    ExpectNear(child->localEulerAngles(), {0, 30, 0});
    // The local angles read back unchanged, and the world angle adds the parent's turn: 90 + 30 =
    // 120.
    ExpectNear(child->eulerAngles(), {0, 120, 0});
}

TEST(Transform, TranslateAndRotateInSelfAndWorldSpace) {
    TestWorld world;
    auto object = GameObject::Create("Cup")->transform();
    object->SetRotation(Quaternion::Euler(0, 90, 0));
    // Self space is the default: after the 90 degree turn local +z points along world +x, so the
    // object moves to (1, 0, 0). The same step in world space then adds to z.
    object->Translate({0, 0, 1});
    ExpectNear(object->position(), {1, 0, 0});
    object->Translate({0, 0, 1}, Space::World);
    ExpectNear(object->position(), {1, 0, 1});
    object->Rotate({0, 90, 0});
    ExpectNear(object->forward(), {0, 0, -1});
    // The quarter turn about the world origin takes +x to -z and +z to +x, so (1, 0, 1) ends at
    // (1, 0, -1).
    object->RotateAround({0, 0, 0}, Vector3::up, 90);
    ExpectNear(object->position(), {1, 0, -1});
}

TEST(Transform, MirroredScaleReadsNegative) {
    TestWorld world;
    auto parent = GameObject::Create("Parent")->transform();
    parent->SetLocalScale({-1, 2, 1});
    auto child = ChildUnder(parent);
    // The sign has to survive the way through the parent; lengths measured along the axes alone
    // would read +1 for x.
    ExpectNear(child->lossyScale(), {-1, 2, 1});
}

TEST(Transform, ZeroScaleAxisInvertsToZero) {
    TestWorld world;
    auto flat = GameObject::Create("Flat")->transform();
    flat->SetLocalScale({1, 0, 1});
    // The flattened axis has no inverse, and dividing by its scale would give infinity. It yields
    // 0 instead, so y = 5 is lost while x and z pass through at scale 1.
    ExpectNear(flat->InverseTransformPoint({2, 5, 3}), {2, 0, 3});
}
