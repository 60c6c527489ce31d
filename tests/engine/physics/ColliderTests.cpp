// Collider world bounds and the volumes contacts are measured with.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using PhysicsTests::AddBox;
using PhysicsTests::AddSphere;
using PhysicsTests::AddSquare;

namespace {

// Compares axis by axis, so a failure shows which component is off. The default tolerance suits
// plain offsets and scales; callers pass a larger one where a rotation adds rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Collider, MeshBoundsAreTheMeshBoxInTheWorld) {
    PhysicsTests::PhysicsWorld world;
    auto square = AddSquare("Surface", Vector3(1, 2, 3));
    square->transform()->SetLocalScale(Vector3(3, 1, 0.5f));
    const Bounds bounds = square->bounds();
    ExpectNear(bounds.center, Vector3(1, 2, 3));
    // The scale of 3 and 0.5 gives 6 and 1, so the unscaled square measures 2 by 2 in x and z. It
    // has no thickness, so y stays 0 under any scale.
    ExpectNear(bounds.size(), Vector3(6, 0, 1));
}

TEST(Collider, TurnedBoxBoundsEncloseTheTurnedBox) {
    PhysicsTests::PhysicsWorld world;
    auto box = AddBox("Box", Vector3(0, 0, 0), Vector3(2, 2, 2));
    box->SetCenter(Vector3(0, 1, 0));
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    const Bounds bounds = box->bounds();
    // Turned 45 degrees about y, the box spans its diagonal in x and z: 2 * sqrt(2), about 2.83.
    // Its height stays 2, and its centre does not move because it lies on the axis of the turn.
    const float reach = 2.0f * std::sqrt(2.0f);
    ExpectNear(bounds.center, Vector3(0, 1, 0));
    ExpectNear(bounds.size(), Vector3(reach, 2, reach), 1e-4f);
}

TEST(Collider, SphereBoundsFollowTheLargestScale) {
    PhysicsTests::PhysicsWorld world;
    auto sphere = AddSphere("Sphere", Vector3(0, 1, 0), 0.5f);
    sphere->transform()->SetLocalScale(Vector3(1, 4, 2));
    // A sphere stays round under uneven scale by using the largest factor: radius 0.5 * 4 = 2, so
    // 4 across on every axis.
    ExpectNear(sphere->bounds().size(), Vector3(4, 4, 4));
}

TEST(Collider, BoundsAreZeroWhileNotTakingPart) {
    PhysicsTests::PhysicsWorld world;
    auto box = AddBox("Box", Vector3(5, 5, 5));
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds(), Bounds());
    // Enabled again first, so the second zero result can come only from the inactive object.
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_EQ(box->bounds(), Bounds());
    EXPECT_FALSE(box->participates());
}

TEST(Collider, VolumesOverlapWhenTheyShareAPoint) {
    PhysicsTests::PhysicsWorld world;
    auto a = AddBox("A", Vector3(0, 0, 0));
    // Unit boxes reach 0.5 from their centres, so A ends at x 0.5 exactly where B begins. Mere
    // contact counts as overlap.
    auto b = AddBox("B", Vector3(1, 0, 0));      // faces touch
    auto c = AddBox("C", Vector3(1.01f, 0, 0));  // a gap
    auto s = AddSphere("S", Vector3(0, 1.5f, 0), 1.0f);
    auto far = AddSphere("Far", Vector3(0, 4.0f, 0), 1.0f);
    auto turned = AddBox("Turned", Vector3(1.2f, 0, 0));
    turned->transform()->SetRotation(Quaternion::Euler(0, 45, 0));  // its corner reaches 1.2 - 0.707 < 0.5

    EXPECT_TRUE(Collider::Overlaps(a->WorldVolume(), b->WorldVolume()));
    EXPECT_FALSE(Collider::Overlaps(a->WorldVolume(), c->WorldVolume()));
    // The sphere's lowest point is 1.5 - 1 = 0.5, just touching A's top. Both argument orders are
    // tried because the answer must not depend on which shape comes first.
    EXPECT_TRUE(Collider::Overlaps(a->WorldVolume(), s->WorldVolume()));
    EXPECT_TRUE(Collider::Overlaps(s->WorldVolume(), a->WorldVolume()));
    EXPECT_FALSE(Collider::Overlaps(s->WorldVolume(), far->WorldVolume()));
    EXPECT_TRUE(Collider::Overlaps(a->WorldVolume(), turned->WorldVolume()));
    turned->transform()->SetRotation(Quaternion::identity);
    // Without the turn its near face is at 1.2 - 0.5 = 0.7, clear of A's face at 0.5. The overlap
    // above therefore came from the real turned shape.
    EXPECT_FALSE(Collider::Overlaps(a->WorldVolume(), turned->WorldVolume()));
}
