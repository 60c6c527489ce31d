// The engine's own components in a copied object: each copy takes part in the engine as the original does and
// owns what the original owns alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/resources/Instantiate.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;

TEST(EngineComponentCopy, ACopiedCameraRendersWithTheOriginalsSettings) {
    TestWorld world;
    auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3.0f);
    camera->SetFieldOfView(40.0f);

    // Copying through the component handle copies its whole object and hands back the Camera of
    // the copy, so the settings can be read straight from the result.
    auto copy = Instantiate(camera);
    EXPECT_TRUE(copy->orthographic());
    EXPECT_FLOAT_EQ(copy->orthographicSize(), 3.0f);
    EXPECT_FLOAT_EQ(copy->fieldOfView(), 40.0f);
    // One original and one copy make 2, so the copy has joined the engine's list of cameras.
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST(EngineComponentCopy, RaycastsHitACopiedCollider) {
    PhysicsTests::PhysicsWorld world;
    auto box = PhysicsTests::AddBox("Box", Vector3::zero);

    // The copy stands ten units along x, so the ray cast down at x = 10 misses the original at the
    // origin. A hit there shows that the copy has a collider of its own in the physics world.
    auto copy = Instantiate(box, Vector3(10.0f, 0.0f, 0.0f), Quaternion::identity);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(10.0f, 5.0f, 0.0f), Vector3::down, hit));
    EXPECT_TRUE(hit.collider == copy);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
}

TEST(EngineComponentCopy, ACopiedRendererDrawsTheOriginalsMaterialButMakesItsOwnInstance) {
    TestWorld world;
    auto object = GameObject::Create("Cup");
    object->AddComponent<MeshFilter>();
    auto renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Object::Create<Material>(MeshUnlitKernel::SharedShader()));
    renderer->SetSortingOrder(4);
    // Asking for the material makes an instance for this renderer, which then takes the place of
    // the shared one. That is why the copy below is expected to start with this instance.
    auto instance = renderer->material();

    auto copy = Instantiate(renderer);
    EXPECT_TRUE(copy->sharedMaterial() == instance);
    EXPECT_EQ(copy->sortingOrder(), 4);
    // The copy must make a second instance here. If it kept the first, a change to one renderer's
    // material would show on both.
    auto own = copy->material();
    EXPECT_FALSE(own == instance);
    EXPECT_TRUE(renderer->material() == instance);
    EXPECT_EQ(std::count(Detail::AllRenderers().begin(), Detail::AllRenderers().end(), copy.Get()), 1);
}

TEST(EngineComponentCopy, ACopiedAudioSourceKeepsItsSettingsAndStartsStopped) {
    TestWorld world;
    auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // The copy takes this setting over too, so it has no reason to play when it awakes.
    source->SetPlayOnAwake(false);
    // 44100 * 4 samples at 44100 a second last four seconds, so the source is still playing after
    // the half-second step.
    source->SetClip(AudioClip::Create("hum", 44100 * 4, 1, 44100));
    source->SetVolume(0.25f);
    source->SetLoop(true);
    source->Play();
    FrameLoop::Step(0.5f);
    ASSERT_TRUE(source->isPlaying());

    auto copy = Instantiate(source);
    EXPECT_TRUE(copy->clip() == source->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_FLOAT_EQ(copy->time(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST(EngineComponentCopy, ACopiedAnimationHasStatesOfItsOwn) {
    TestWorld world;
    auto animation = GameObject::Create("Lever")->AddComponent<Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(EngineTests::RiseClip("rise", 1.0f, 4.0f), "Press");
    animation->GetState("Press")->speed = 2.0f;

    auto copy = Instantiate(animation);
    ASSERT_EQ(copy->GetClipCount(), 1);
    ASSERT_NE(copy->GetState("Press"), nullptr);
    EXPECT_NE(copy->GetState("Press"), animation->GetState("Press"));
    EXPECT_FLOAT_EQ(copy->GetState("Press")->speed, 2.0f);
    // Were the state shared, this write would turn the original's 2 into 5.
    copy->GetState("Press")->speed = 5.0f;
    EXPECT_FLOAT_EQ(animation->GetState("Press")->speed, 2.0f);
}
