// Component searches over a hierarchy, recursive layers and sorting, the material slot and effects played with
// children.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BuiltinKernels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "framework/helpers/MaterialExtension.h"
#include "framework/helpers/SceneObjectAnimationExtension.h"
#include "framework/helpers/SceneObjectExtension.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using namespace Modules::General;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Ref;

namespace {
// Root -> (A -> A1), B; A1 and B carry particle systems, Root one too.
struct Tree {
    Ref<GameObject> root, a, a1, b;
};
// Builds bare objects only; each test adds the components it needs. The order of the SetParent
// calls makes A the first child of Root and B the second, and the depth-first expectations rely on
// it.
Tree MakeTree() {
    Tree tree{GameObject::Create("Root"), GameObject::Create("A"), GameObject::Create("A1"), GameObject::Create("B")};
    tree.a->transform()->SetParent(tree.root->transform());
    tree.a1->transform()->SetParent(tree.a->transform());
    tree.b->transform()->SetParent(tree.root->transform());
    return tree;
}
}  // namespace

// A1 lies deeper than B but is reached first, because the search finishes the whole branch of A
// before it moves on to B.
TEST(SceneObjectExtension, FindsComponentsDepthFirstIncludingInactiveChildren) {
    FrameworkTests::FrameworkTestWorld world;
    auto tree = MakeTree();
    auto deep = tree.a1->AddComponent<ParticleSystem>();
    auto side = tree.b->AddComponent<ParticleSystem>();
    // Switching A off also makes A1 inactive in the hierarchy, so finding the system on A1 shows
    // that the search does not filter by active state.
    tree.a->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<ParticleSystem>(tree.root), deep);
    // An empty root gives an empty result instead of a failure.
    EXPECT_FALSE(SceneObjectExtension::FindComponentInChildren<ParticleSystem>(Ref<GameObject>{}));

    std::vector<Ref<ParticleSystem>> found;
    // Root gets its system last and is still listed first: the result follows the hierarchy,
    // parent before children, and not the order in which components were added.
    auto own = tree.root->AddComponent<ParticleSystem>();
    SceneObjectExtension::FindComponentsInChildren(tree.root, found);
    EXPECT_EQ(found, (std::vector<Ref<ParticleSystem>>{own, deep, side}));

    // B has no children, so this succeeds only because the search counts the starting object
    // itself.
    Ref<ParticleSystem> active;
    EXPECT_TRUE(SceneObjectExtension::TryGetComponentInChildren(tree.b, active));
    EXPECT_EQ(active, side);
}

// FindComponentInParent looks at the object first and then upwards, while GetComponentOnlyInParent
// begins at the parent. With a system on all three levels, A1 gives its own for the first and that
// of A for the second.
TEST(SceneObjectExtension, ParentSearchesStartAtTheObjectOrAtItsActiveAncestors) {
    FrameworkTests::FrameworkTestWorld world;
    auto tree = MakeTree();
    auto onRoot = tree.root->AddComponent<ParticleSystem>();
    auto onA = tree.a->AddComponent<ParticleSystem>();
    auto onA1 = tree.a1->AddComponent<ParticleSystem>();
    EXPECT_EQ(SceneObjectExtension::FindComponentInParent<ParticleSystem>(tree.a1), onA1);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<ParticleSystem>(tree.a1), onA);
    // With A switched off its system is passed over and the search goes on to Root. A1 is inactive
    // in the hierarchy too, which does not stop it from being the starting point.
    tree.a->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<ParticleSystem>(tree.a1), onRoot);
    // Root carries a system but has no parent, so the parent-only search has nowhere to look and
    // returns an empty reference.
    EXPECT_FALSE(SceneObjectExtension::GetComponentOnlyInParent<ParticleSystem>(tree.root));
}

TEST(SceneObjectExtension, GetRequiredComponentFillsTheSlotAddingWhenMissing) {
    FrameworkTests::FrameworkTestWorld world;
    auto object = GameObject::Create("Cup");
    Ref<ParticleSystem> slot;
    // The slot is empty and the object has no such component, so the call adds one, stores it in
    // the slot and returns it. The repeat below must give the same component, and the count of one
    // shows that it added no second.
    auto made = SceneObjectExtension::GetRequiredComponent(object, slot);
    ASSERT_TRUE(made);
    EXPECT_EQ(slot, made);
    EXPECT_EQ(SceneObjectExtension::GetRequiredComponent(object, slot), made);
    EXPECT_EQ(object->GetComponents<ParticleSystem>().size(), 1u);
}

TEST(SceneObjectExtension, SetsLayersAndSortingLayersThroughTheWholeTree) {
    FrameworkTests::FrameworkTestWorld world;
    auto tree = MakeTree();
    auto renderer = tree.a1->AddComponent<Engine::MeshRenderer>();
    // A distinct order is set beforehand so that the test can tell whether a later call touched
    // it.
    renderer->SetSortingOrder(9);
    SceneObjectExtension::SetLayerRecursively(tree.root, 5);
    for (const auto& object : {tree.root, tree.a, tree.a1, tree.b}) EXPECT_EQ(object->layer(), 5);
    // Without a third argument only the sorting layer changes and the order stays 9. The call
    // further down passes 2 as well, and then the order is overwritten.
    SceneObjectExtension::SetSortingLayerRecursively(tree.root, 3);
    EXPECT_EQ(renderer->sortingLayerID(), 3);
    EXPECT_EQ(renderer->sortingOrder(), 9);
    SceneObjectExtension::SetSortingLayerRecursively(tree.root, 4, 2);
    EXPECT_EQ(renderer->sortingOrder(), 2);
    // An empty root is accepted and does nothing.
    EXPECT_NO_THROW(SceneObjectExtension::SetLayerRecursively({}, 1));
}

// Canvases keep their own sorting layer and order apart from renderers, so the recursive setter
// has to handle both kinds of component.
TEST(SceneObjectExtension, SortingLayersReachTheCanvasesOfTheTreeToo) {
    FrameworkTests::FrameworkTestWorld world;
    auto tree = MakeTree();
    auto root = tree.root->AddComponent<Engine::Canvas>();
    auto nested = tree.a1->AddComponent<Engine::Canvas>();
    nested->SetSortingOrder(7);
    SceneObjectExtension::SetSortingLayerRecursively(tree.root, 3);
    EXPECT_EQ(root->sortingLayerID(), 3);
    EXPECT_EQ(nested->sortingLayerID(), 3);
    EXPECT_EQ(nested->sortingOrder(), 7);
    // Starting at A limits the change to that branch: the canvas on A1 moves to layer 4 and order
    // 2, while the one on Root keeps layer 3 from the earlier call.
    SceneObjectExtension::SetSortingLayerRecursively(tree.a, 4, 2);
    EXPECT_EQ(root->sortingLayerID(), 3);
    EXPECT_EQ(nested->sortingLayerID(), 4);
    EXPECT_EQ(nested->sortingOrder(), 2);
}

TEST(SceneObjectAnimationExtension, EffectsPlayAndStopWithTheirChildSystems) {
    FrameworkTests::FrameworkTestWorld world;
    auto tree = MakeTree();
    auto parent = tree.root->AddComponent<ParticleSystem>();
    auto child = tree.a1->AddComponent<ParticleSystem>();
    // A, between Root and A1, has no particle system, so the call must reach through an object
    // without one to start the child.
    SceneObjectAnimationExtension::PlayFX(tree.root);
    EXPECT_TRUE(parent->isEmitting());
    EXPECT_TRUE(child->isEmitting());

    // Five live particles make the two ways of stopping distinguishable: stopping without cleanup
    // ends emission but leaves them alive.
    child->Emit(5);
    SceneObjectAnimationExtension::StopFX(tree.root, false);
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(child->particleCount(), 5);  // without cleanup the live particles run out on their own

    // The effect is started again because the previous stop ended emission. Stopping with cleanup
    // must then remove whatever is alive, old or new, which is why the count drops to 0.
    SceneObjectAnimationExtension::PlayFX(tree.root);
    child->Emit(3);
    SceneObjectAnimationExtension::StopFX(tree.root, true);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isStopped());
    EXPECT_TRUE(parent->isStopped());

    // Only Root is passed, yet the speed is read from the child, so the setting has to spread down
    // the tree as play and stop do.
    SceneObjectAnimationExtension::SpeedFX(tree.root, 2.5f);
    EXPECT_FLOAT_EQ(child->main().simulationSpeed, 2.5f);
}

TEST(SceneObjectAnimationExtension, ResetAnimationToStartShowsTheFirstFrameStopped) {
    FrameworkTests::FrameworkTestWorld world;
    auto object = GameObject::Create("Jar");
    auto animation = object->AddComponent<Engine::Animation>();
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    // The curve takes the local y position from 2 at time 0 to 6 at time 1, so the first frame is
    // y = 2.
    clip->SetCurve("", Engine::AnimatedProperty::LocalPositionY, Engine::AnimationCurve::Linear(0, 2, 1, 6));
    animation->SetClip(clip);
    // The start height of 9 lies outside the curve's range of 2 to 6. Reading 2 after the reset
    // therefore proves that the first frame was applied, and not just that playback stopped.
    object->transform()->SetLocalPosition(Engine::Vector3(0, 9, 0));

    SceneObjectAnimationExtension::ResetAnimationToStart(object);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 2.0f);
    EXPECT_FALSE(animation->isPlaying());

    // The same three effect calls also drive an Animation component, not only particle systems.
    SceneObjectAnimationExtension::PlayFX(object);
    EXPECT_TRUE(animation->isPlaying());
    SceneObjectAnimationExtension::SpeedFX(object, 3.0f);
    // An Animation takes its speed per state, so SpeedFX has to write it to each of them.
    for (auto& state : animation->states()) EXPECT_FLOAT_EQ(state.speed, 3.0f);
    SceneObjectAnimationExtension::StopFX(object, false);
    EXPECT_FALSE(animation->isPlaying());
}

TEST(MaterialExtension, TheLightmapSlotPrefersLightmapThenAO) {
    FrameworkTests::FrameworkTestWorld world;
    // Nothing is drawn in this test; the kernel is registered only so that Shader::Find has a
    // shader to return for the materials.
    Engine::ShaderRegistry::Register("Test/LightmapSlot", [] { return std::make_unique<Engine::CopyKernel>(); });
    auto shader = Engine::Shader::Find("Test/LightmapSlot");
    auto texture = Engine::Object::Create<Engine::Texture2D>(2, 2);
    auto plain = Engine::Object::Create<Engine::Material>(shader);
    EXPECT_FALSE(MaterialExtension::IsAOMaterial(plain));
    // This material has neither slot, so the texture is dropped without an error and reading it
    // back gives an empty reference.
    MaterialExtension::SetLightmapTexture(plain, texture);
    EXPECT_FALSE(MaterialExtension::GetLightmapTexture(plain));

    auto ao = Engine::Object::Create<Engine::Material>(shader);
    // Setting an empty texture is enough to give the material the property. The helper asks
    // whether the slot exists, not whether a texture is bound to it.
    ao->SetTexture("_AO", {});
    EXPECT_TRUE(MaterialExtension::IsAOMaterial(ao));
    MaterialExtension::SetLightmapTexture(ao, texture);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(ao), texture);

    auto both = Engine::Object::Create<Engine::Material>(shader);
    both->SetTexture("_AO", {});
    both->SetTexture("_Lightmap", {});
    // With both slots present the write goes to _Lightmap alone, and _AO stays empty. _AO is used
    // only when _Lightmap is absent, as in the case above.
    MaterialExtension::SetLightmapTexture(both, texture);
    EXPECT_EQ(both->GetTexture("_Lightmap"), texture);
    EXPECT_FALSE(both->GetTexture("_AO"));
}
