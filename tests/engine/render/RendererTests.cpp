// Renderer material slots (shared and own copies), bounds, and the skinned renderer's blend-shape weights.
#include <gtest/gtest.h>

#include <array>

#include "core/errors/Exception.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

// Exercises the state a renderer keeps: its material slots, world bounds, sorting values and
// blend-shape weights. Materials made here share the unlit mesh shader and differ by name, which
// lets a test tell a renderer's own copy, marked "(Instance)", from the shared original. Reading
// through material() or materials() changes the renderer, since the copy replaces the shared
// material in its slot, while sharedMaterial() just reports what the slot holds. Components are
// built on fresh game objects inside a RenderWorld, so that must be declared first.
Ref<Material> MakeMaterial(const std::string& name) {
    auto material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    material->SetName(name);
    return material;
}

}  // namespace

TEST(Renderer, MaterialIsAnOwnCopyMadeOnFirstAccess) {
    RenderTests::RenderWorld world;
    auto shared = MakeMaterial("Milk");
    shared->SetColor("_Color", Color::white);
    auto a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // This read has a side effect: it clones the shared material and stores the clone in a's slot,
    // which the sharedMaterial() check below confirms.
    Ref<Material> own = a->material();
    EXPECT_FALSE(own == shared);
    EXPECT_EQ(own->name(), "Milk (Instance)");
    EXPECT_TRUE(a->sharedMaterial() == own);
    // A second access must not clone again, or edits made through an earlier reference would be
    // lost.
    EXPECT_TRUE(a->material() == own);
    own->SetColor("_Color", Color::red);
    // The edit to the copy stays out of the shared material, so b, which still points at it, keeps
    // its white.
    EXPECT_EQ(shared->GetColor("_Color"), Color::white);
    EXPECT_TRUE(b->sharedMaterial() == shared);

    // A new shared material is copied again on the next access.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->material() == own);
}

TEST(Renderer, SetMaterialMakesTheValueTheRenderersOwn) {
    RenderTests::RenderWorld world;
    auto renderer = GameObject::Create("Stream")->AddComponent<MeshRenderer>();
    auto copy = MakeMaterial("Stream copy");
    renderer->SetMaterial(copy);
    // A material handed over with SetMaterial already counts as owned, so reading it returns the
    // same object and makes no instance.
    EXPECT_TRUE(renderer->material() == copy);
    EXPECT_TRUE(renderer->sharedMaterial() == copy);
}

TEST(Renderer, MaterialsCopiesEverySlot) {
    RenderTests::RenderWorld world;
    auto renderer = GameObject::Create("Stand")->AddComponent<MeshRenderer>();
    auto first = MakeMaterial("First");
    auto second = MakeMaterial("Second");
    // The empty third slot checks that copying keeps slot positions and leaves a null material
    // null.
    renderer->SetSharedMaterials({first, second, {}});
    auto copies = renderer->materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->name(), "First (Instance)");
    EXPECT_EQ(copies[1]->name(), "Second (Instance)");
    EXPECT_FALSE(copies[2]);
    // The copies are written back to the slots, not just returned.
    EXPECT_TRUE(renderer->sharedMaterials()[1] == copies[1]);
    // With no material set there is nothing to copy, and the result is an empty reference.
    EXPECT_FALSE(GameObject::Create("Bare")->AddComponent<MeshRenderer>()->material());
}

TEST(Renderer, BoundsAreTheMeshBoxInTheWorld) {
    RenderTests::RenderWorld world;
    auto object = GameObject::Create("Quad");
    object->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad(2, 2));
    auto renderer = object->AddComponent<MeshRenderer>();
    object->transform()->SetPosition(Vector3(0, 1, 5));
    object->transform()->SetLocalScale(Vector3(2, 1, 1));
    EXPECT_EQ(renderer->bounds().center, Vector3(0, 1, 5));
    // The quad spans -1 to 1 in x and y. Scaling x by 2 gives a width of 4, the height stays 2,
    // and a flat mesh has depth 0.
    EXPECT_EQ(renderer->bounds().size(), Vector3(4, 2, 0));
    EXPECT_TRUE(renderer->isVisibleCandidate());
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisibleCandidate());
    // A renderer without a mesh filter reports default bounds instead of failing.
    EXPECT_EQ(GameObject::Create("None")->AddComponent<MeshRenderer>()->bounds(), Bounds());
}

TEST(Renderer, SortingValuesAreKept) {
    RenderTests::RenderWorld world;
    auto renderer = GameObject::Create("Back")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sortingLayerID(), 0);
    EXPECT_EQ(renderer->sortingOrder(), 0);
    renderer->SetSortingLayerID(3);
    renderer->SetSortingOrder(-2);
    EXPECT_EQ(renderer->sortingLayerID(), 3);
    EXPECT_EQ(renderer->sortingOrder(), -2);
}

TEST(SkinnedMeshRenderer, BlendShapeWeightsMoveTheDrawnVertices) {
    RenderTests::RenderWorld world;
    auto mesh = MeshPrimitives::Quad(2, 2);
    // These are offsets per vertex, not positions: vertices 2 and 3, the upper edge, move down by
    // 1 at full weight.
    const std::array<Vector3, 4> squeeze = {Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, -1, 0), Vector3(0, -1, 0)};
    mesh->AddBlendShapeFrame("Squeeze", 100.0f, squeeze);
    auto renderer = GameObject::Create("Pack")->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    EXPECT_TRUE(renderer->DrawnVertices().empty());  // weight 0: the mesh as it is

    renderer->SetBlendShapeWeight(0, 50.0f);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 50.0f);
    auto drawn = renderer->DrawnVertices();
    ASSERT_EQ(drawn.size(), 4u);
    // Weight 50 of a frame at 100 applies half the offset: y goes from 1 to 1 - 0.5 = 0.5. Vertex
    // 0 has a zero offset and stays put.
    EXPECT_EQ(drawn[2], Vector3(-1, 0.5f, 0));
    EXPECT_EQ(drawn[0], Vector3(-1, -1, 0));
    EXPECT_EQ(mesh->vertices()[2], Vector3(-1, 1, 0));  // the asset is untouched

    // A weight for a shape the mesh lacks is kept and moves nothing.
    renderer->SetBlendShapeWeight(0, 0.0f);
    // Shape 0 was set back to 0 first, so an empty DrawnVertices below shows that index 3 alone
    // causes no deformation.
    renderer->SetBlendShapeWeight(3, 100.0f);
    EXPECT_EQ(renderer->GetBlendShapeWeight(3), 100.0f);
    // An index that was not set reads as 0, whereas a negative index is refused when setting.
    EXPECT_EQ(renderer->GetBlendShapeWeight(7), 0.0f);
    EXPECT_TRUE(renderer->DrawnVertices().empty());
    EXPECT_THROW(renderer->SetBlendShapeWeight(-1, 1.0f), Core::ArgumentOutOfRangeException);
}
