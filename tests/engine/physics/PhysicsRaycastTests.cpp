// Scene raycasts: where rays hit meshes, boxes and spheres, which colliders they see, and which hit is nearest.
#include <gtest/gtest.h>

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshPrimitives.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using PhysicsTests::AddBox;
using PhysicsTests::AddSphere;
using PhysicsTests::AddSquare;

namespace {

// Slack for comparisons that need not be exact. Floats near 1 are about 1.2e-7 apart, so this
// allows roughly 80 rounding steps there and about 10 at coordinates near 12. Tests whose numbers
// are exact in binary use EXPECT_EQ instead.
constexpr float kClose = 1e-5f;

// Checks the axes one by one so that a failure names the component that is off. The checks are not
// fatal, so the calling test goes on.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kClose) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PhysicsRaycast, DownRayOnASquareMeshGivesExactTextureCoordinates) {
    PhysicsTests::PhysicsWorld world;
    auto square = AddSquare("Surface", Vector3(0, 0, 0));
    // FlatSquare maps u = (x + 1) / 2 and v = (z + 1) / 2, so x = -0.75, z = 0.25 gives (0.125,
    // 0.625). The numbers are sums of powers of two, which is why the test can ask for equality.
    // (0, 0) and (0.5, -0.5) lie on the diagonal the two triangles share, and the two corner cases
    // show that the border belongs to the square.
    const struct {
        float x, z, u, v;
    } cases[] = {
        {0.0f, 0.0f, 0.5f, 0.5f},         {0.5f, -0.5f, 0.75f, 0.25f}, {-0.75f, 0.25f, 0.125f, 0.625f},
        {-1.0f, -1.0f, 0.0f, 0.0f},       {1.0f, 1.0f, 1.0f, 1.0f},    {0.25f, 0.75f, 0.625f, 0.875f},
        {-0.5f, -0.875f, 0.25f, 0.0625f},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        // Fatal on a miss, because the fields of the hit mean nothing without one.
        ASSERT_TRUE(Physics::Raycast(Vector3(c.x, 1.0f, c.z), Vector3::down, hit, 15.0f)) << c.x << ", " << c.z;
        EXPECT_EQ(hit.textureCoord.x, c.u) << c.x << ", " << c.z;
        EXPECT_EQ(hit.textureCoord.y, c.v) << c.x << ", " << c.z;
        EXPECT_EQ(hit.point.x, c.x);
        EXPECT_EQ(hit.point.y, 0.0f);
        EXPECT_EQ(hit.point.z, c.z);
        EXPECT_EQ(hit.distance, 1.0f);
        ExpectNear(hit.normal, Vector3::up);
        EXPECT_TRUE(hit.collider == square);
        EXPECT_TRUE(hit.transform() == square->transform());
        // The exact index stays open: a point on the shared diagonal belongs to both triangles.
        // Not being negative is what tells a mesh hit from the -1 that boxes report.
        EXPECT_GE(hit.triangleIndex, 0);
        EXPECT_NEAR(hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z, 1.0f,
                    kClose);
    }
}

TEST(PhysicsRaycast, MeshHitsFollowTheObjectsPlacementAndScale) {
    PhysicsTests::PhysicsWorld world;
    auto square = AddSquare("Surface", Vector3(10, 2, -4));
    // Set after the collider got its mesh, so the query has to work with the transform as it is
    // when the ray is cast.
    square->transform()->SetLocalScale(Vector3(4, 1, 2));
    RaycastHit hit;
    // Local (0.5, 0, -0.5) scaled to (2, 0, -1), then moved.
    ASSERT_TRUE(Physics::Raycast(Vector3(12, 7, -5), Vector3::down, hit));
    EXPECT_EQ(hit.textureCoord.x, 0.75f);
    EXPECT_EQ(hit.textureCoord.y, 0.25f);
    // Measured in world units, from y = 7 down to y = 2, and not in the scaled space of the mesh.
    EXPECT_EQ(hit.distance, 5.0f);
    ExpectNear(hit.point, Vector3(12, 2, -5));
    ExpectNear(hit.normal, Vector3::up);
}

TEST(PhysicsRaycast, TheEnginesQuadTurnedFlatFacesUp) {
    PhysicsTests::PhysicsWorld world;
    auto object = GameObject::Create("Quad");
    // The quad faces its local -z. A quarter turn about x makes that side face up and lays local y
    // along world z, so the ray at x = 0.5, z = 0.5 meets local (0.5, 0.5) of a quad 2 wide: 0.5 /
    // 2 + 0.5 = 0.75 for both u and v.
    object->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    object->AddComponent<MeshCollider>()->SetSharedMesh(MeshPrimitives::Quad(2, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 3, 0.5f), Vector3::down, hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, kClose);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, kClose);
    ExpectNear(hit.normal, Vector3::up);
    // Its back is not hit from below.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, -3, 0.5f), Vector3::up));
}

TEST(PhysicsRaycast, MeshBackFacesCountOnlyWhenAsked) {
    PhysicsTests::PhysicsWorld world;
    AddSquare("Surface", Vector3::zero);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, -1, 0), Vector3::up));
    // This switch is global to the physics engine. The PhysicsWorld at the top of the test resets
    // physics when it goes out of scope, so the setting does not reach the next test.
    Physics::SetQueriesHitBackfaces(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, -1, 0.5f), Vector3::up, hit));
    // The normal is that of the side the ray met, turned against the ray, and not the upward one
    // given by the winding. The texture coordinates stay those of the point: 0.5 / 2 + 0.5 = 0.75.
    ExpectNear(hit.normal, Vector3::down);
    EXPECT_EQ(hit.textureCoord.x, 0.75f);
    EXPECT_EQ(hit.textureCoord.y, 0.75f);
}

TEST(PhysicsRaycast, MaximumDistanceIsInclusive) {
    PhysicsTests::PhysicsWorld world;
    AddSquare("Surface", Vector3::zero);
    // The square is exactly 15 away, so a limit of 15 still reaches it and 14.999 does not.
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 15, 0), Vector3::down, 15.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 15, 0), Vector3::down, 14.999f));
    // A negative limit and a zero direction are plain misses and do not throw, although the square
    // lies 1 below the origin.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 0), Vector3::down, -1.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 0), Vector3::zero));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 0), Vector3::up));  // behind the origin
}

TEST(PhysicsRaycast, LayerMaskChoosesTheColliders) {
    PhysicsTests::PhysicsWorld world;
    LayerMask::SetLayerName(8, "Result");
    LayerMask::SetLayerName(9, "Input");
    auto result = AddSquare("Result", Vector3(0, 0, 0));
    result->gameObject()->SetLayer(8);
    // Placed above Result, so a ray from y = 5 meets this one first. The query for layer 8
    // therefore has to look past a nearer collider that its mask leaves out.
    auto input = AddSquare("Input", Vector3(0, 1, 0));
    input->gameObject()->SetLayer(9);

    RaycastHit hit;
    // A mask holds one bit for each layer: 1 << 8 selects layer 8 alone. GetMask below builds the
    // same kind of mask from the name given to layer 9.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit, Mathf::Infinity, 1 << 8));
    EXPECT_TRUE(hit.collider == result);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit, Mathf::Infinity, LayerMask::GetMask("Input")));
    EXPECT_TRUE(hit.collider == input);
    // Neither collider is in layer 0, and a mask of 0 selects no layer, so both queries miss
    // despite two squares in the way.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, Mathf::Infinity, 1 << 0));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, Mathf::Infinity, 0));
}

TEST(PhysicsRaycast, DefaultMaskSkipsTheIgnoreRaycastLayer) {
    PhysicsTests::PhysicsWorld world;
    auto square = AddSquare("Surface", Vector3::zero);
    // The same ray is cast twice: the overload without a mask passes the square by, and naming
    // AllLayers brings it back.
    square->gameObject()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 0), Vector3::down));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3::down, Mathf::Infinity, Physics::AllLayers));
}

TEST(PhysicsRaycast, InactiveDisabledDestroyedAndEmptyCollidersAreNotHit) {
    PhysicsTests::PhysicsWorld world;
    // The colliders that must not count sit at heights 3, 2, 1 and 0.5 above the floor. If one of
    // them were still seen, it would be nearer than the floor and would take its place in the hit.
    auto inactive = AddSquare("Inactive", Vector3(0, 3, 0));
    inactive->gameObject()->SetActive(false);
    auto parent = GameObject::Create("Parent");
    auto child = AddSquare("Child", Vector3(0, 2, 0));
    child->transform()->SetParent(parent->transform());
    // The child stays active itself; it is left out because an object above it in the hierarchy is
    // inactive.
    parent->SetActive(false);
    auto disabled = AddSquare("Disabled", Vector3(0, 1, 0));
    disabled->SetEnabled(false);
    auto destroyed = AddSquare("Destroyed", Vector3(0, 0.5f, 0));
    // Destroys the collider component only. Its game object stays in the scene.
    Object::DestroyImmediate(destroyed);
    auto empty = GameObject::Create("Empty");
    // Has no mesh assigned, so the query must cope with a mesh collider that has nothing to test.
    empty->AddComponent<MeshCollider>();
    auto floor = AddSquare("Floor", Vector3(0, 0, 0));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_TRUE(hit.collider == floor);
    EXPECT_EQ(hit.distance, 5.0f);

    // Counts again from the next query on. At y = 1 it now lies above the floor, and the two
    // squares higher up are still inactive.
    disabled->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_TRUE(hit.collider == disabled);
}

TEST(PhysicsRaycast, NearestOfTwoHitsWinsWhateverTheCreationOrder) {
    PhysicsTests::PhysicsWorld world;
    // Created first and crossed by the same ray, so a query that kept the first collider it found
    // would return this one.
    auto far = AddSquare("Far", Vector3(0, 0, 0));
    auto near = AddSquare("Near", Vector3(0, 1, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 5, 0), Vector3::down), hit, 15.0f));
    EXPECT_TRUE(hit.collider == near);
    EXPECT_EQ(hit.distance, 4.0f);
    // With the nearer square gone, the same ray and limit reach the one behind it, 5 away.
    near->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 5, 0), Vector3::down), hit, 15.0f));
    EXPECT_TRUE(hit.collider == far);
}

TEST(PhysicsRaycast, NonAllocFillsNearestFirstUpToItsCapacity) {
    PhysicsTests::PhysicsWorld world;
    // Seen from y = 5 the hits are High at 3, Middle at 3.75 and Low at 5. The creation order Low,
    // High, Middle matches that neither forwards nor backwards, so the results must really be
    // sorted by distance.
    auto low = AddSquare("Low", Vector3(0, 0, 0));
    auto high = AddSquare("High", Vector3(0, 2, 0));
    auto middle = AddBox("Middle", Vector3(0, 1, 0), Vector3(1, 0.5f, 1));
    const Ray down(Vector3(0, 5, 0), Vector3::down);

    std::array<RaycastHit, 1> one;
    // With room for a single hit the nearest has to be kept, not the first one found.
    ASSERT_EQ(Physics::RaycastNonAlloc(down, one), 1);
    EXPECT_TRUE(one[0].collider == high);

    std::array<RaycastHit, 2> two;
    ASSERT_EQ(Physics::RaycastNonAlloc(down, two), 2);
    EXPECT_TRUE(two[0].collider == high);
    EXPECT_TRUE(two[1].collider == middle);
    // The box is 0.5 high around y = 1, so its top is at 1.25 and 5 - 1.25 = 3.75.
    EXPECT_EQ(two[1].distance, 3.75f);

    std::array<RaycastHit, 5> five;
    // The return value tells how many entries were filled: 3 of 5 here, and the caller should read
    // no further.
    ASSERT_EQ(Physics::RaycastNonAlloc(down, five), 3);
    EXPECT_TRUE(five[2].collider == low);
    EXPECT_EQ(Physics::RaycastNonAlloc(down, std::span<RaycastHit>()), 0);
    // High is 3 away: a limit of 2.5 finds nothing and exactly 3 finds it, the same inclusive rule
    // as for Raycast.
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(0, 5, 0), Vector3::down, one, 2.5f), 0);
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(0, 5, 0), Vector3::down, one, 3.0f), 1);
}

TEST(PhysicsRaycast, BoxesAreHitOnTheFaceTheRayEnters) {
    PhysicsTests::PhysicsWorld world;
    auto box = AddBox("Box", Vector3(0, 0, 0), Vector3(2, 2, 2));
    // The box reaches 1 from the origin on each axis. Every ray comes in along a different axis,
    // and the expected normal is the opposite of its direction.
    const struct {
        Vector3 origin, direction, point, normal;
    } cases[] = {
        {Vector3(0, 5, 0), Vector3::down, Vector3(0, 1, 0), Vector3::up},
        {Vector3(-5, 0.5f, 0), Vector3::right, Vector3(-1, 0.5f, 0), Vector3::left},
        {Vector3(0.25f, 0, 9), Vector3::back, Vector3(0.25f, 0, 1), Vector3::forward},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        // Only mesh hits carry texture coordinates and a triangle: a box leaves the coordinates at
        // 0 and reports triangle -1.
        EXPECT_EQ(hit.textureCoord.x, 0.0f);
        EXPECT_EQ(hit.triangleIndex, -1);
    }
    // From inside nothing is hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::up));
    (void)box;
}

TEST(PhysicsRaycast, TurnedAndScaledBoxesReportWorldNormals) {
    PhysicsTests::PhysicsWorld world;
    auto box = AddBox("Box", Vector3(0, 0, 0));
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    box->transform()->SetLocalScale(Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 0, 0), Vector3::right, hit));
    // A corner of the turned box points at the ray: the unit box scaled by 2 reaches sqrt(2) along x.
    EXPECT_NEAR(hit.point.x, -std::sqrt(2.0f), 1e-4f);
    // The scale of 2 must not stretch the normal. Two faces meet at the edge the ray strikes and
    // either normal would do, so the test asks only for unit length and for a direction back
    // towards the ray.
    EXPECT_NEAR(hit.normal.magnitude(), 1.0f, kClose);
    EXPECT_LT(hit.normal.x, 0.0f);
}

TEST(PhysicsRaycast, SpheresGiveOutwardNormals) {
    PhysicsTests::PhysicsWorld world;
    auto sphere = AddSphere("Sphere", Vector3(0, 0, 0), 1.0f);
    // The radius becomes 1 * 3 = 3 in every direction, also along x where the scale is 1. So the
    // ray from x = -10 stops at -3 after 7 units, and one at height 3.5 passes over the sphere.
    sphere->transform()->SetLocalScale(Vector3(1, 3, 1));  // the largest axis scales the radius
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-10, 0, 0), Vector3::right, hit));
    ExpectNear(hit.point, Vector3(-3, 0, 0));
    ExpectNear(hit.normal, Vector3::left);
    EXPECT_EQ(hit.distance, 7.0f);
    // Starting at the centre finds nothing, as with a ray that starts inside a box.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::right));
    EXPECT_FALSE(Physics::Raycast(Vector3(-10, 3.5f, 0), Vector3::right));
}

TEST(PhysicsRaycast, TriggersAreHitUnlessTheQuerySaysOtherwise) {
    PhysicsTests::PhysicsWorld world;
    auto trigger = AddBox("Door", Vector3(0, 1, 0));
    trigger->SetIsTrigger(true);
    auto floor = AddSquare("Floor", Vector3::zero);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_TRUE(hit.collider == trigger);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(hit.collider == floor);
    // Changes only what a query does when it does not say how to treat triggers. The last query
    // passes Collide and hits the door in spite of this setting.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_TRUE(hit.collider == floor);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_TRUE(hit.collider == trigger);
}

TEST(PhysicsRaycast, MeshEditsShowAtOnce) {
    PhysicsTests::PhysicsWorld world;
    auto square = AddSquare("Surface", Vector3::zero);
    Ref<Mesh> mesh = square->sharedMesh();
    // A copy of the vertex list. The mesh changes only when SetVertices hands the list back, and
    // the collider is not given the mesh again.
    std::vector<Vector3> raised = mesh->vertices();
    for (Vector3& v : raised) v.y = 0.5f;
    mesh->SetVertices(raised);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3::down, hit));
    EXPECT_EQ(hit.distance, 0.5f);
}

TEST(PhysicsRaycast, HitKnowsTheAttachedBody) {
    PhysicsTests::PhysicsWorld world;
    auto body = GameObject::Create("Key");
    auto rigidbody = body->AddComponent<Rigidbody>();
    auto part = AddSphere("Part", Vector3(0, 0, 0));
    // The sphere has no Rigidbody of its own; the hit finds the one on its parent. The hit's
    // transform is still that of the part and not that of the body.
    part->transform()->SetParent(body->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_TRUE(hit.rigidbody() == rigidbody);
    EXPECT_TRUE(hit.transform() == part->transform());
}

TEST(PhysicsRaycast, ColliderRaycastIgnoresLayersButNotParticipation) {
    PhysicsTests::PhysicsWorld world;
    auto square = AddSquare("Surface", Vector3::zero);
    // The collider is asked directly and no mask is involved, so its layer makes no difference.
    // Disabling it does: the same ray then misses.
    square->gameObject()->SetLayer(2);
    RaycastHit hit;
    EXPECT_TRUE(square->Raycast(Ray(Vector3(0, 1, 0), Vector3::down), hit, 2.0f));
    EXPECT_TRUE(hit.collider == square);
    square->SetEnabled(false);
    EXPECT_FALSE(square->Raycast(Ray(Vector3(0, 1, 0), Vector3::down), hit, 2.0f));
}
