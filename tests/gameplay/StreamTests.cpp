// The earlier stream: its particles fall one step per physics step, and where they land only the 10-unit paint
// ray reports to the earlier painter.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "gameplay/Stream.h"
#include "tests/gameplay/EarlierPipelineRig.h"

namespace {

using Engine::Vector3;

class EarlierStreams : public ::testing::Test {
protected:
    EarlierStreams() {
        rig.Frame();
        rig.controller->SetEnabled(false);  // its contacts stay stored for the test to read
        auto object = Engine::GameObject::Create("Stream");
        object->SetActive(false);
        stream = object->AddComponent<Stream>();
        stream->mFilter = object->AddComponent<Engine::MeshFilter>();
        stream->_coffee = rig.controller;
        object->SetActive(true);
    }

    // A frame long enough for at least one physics step.
    static void PhysicsFrame() { Engine::FrameLoop::Step(Engine::Time::fixedDeltaTime() * 1.25f); }

    GameplayTests::EarlierPipelineRig rig;
    Engine::Ref<Stream> stream;
};

}  // namespace

TEST_F(EarlierStreams, ParticlesFallOneStepPerPhysicsStepNotPerFrame) {
    const Vector3 spout(0.0f, 20.0f, 0.0f);
    stream->MakeStream(spout);
    Engine::FrameLoop::Step(Engine::Time::fixedDeltaTime() * 3.0f + 0.001f);  // three physics steps
    const auto& attached = stream->Streams().back();
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_NEAR(attached.front().Position().y, 20.0f - (0.4f + 0.8f + 1.2f), 1e-4f);
    EXPECT_EQ(stream->LastSpawnPoint(), spout);
}

TEST_F(EarlierStreams, OnlyThePaintRayOfTenUnitsReachesTheResultLayer) {
    rig.surface->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Default"));
    struct Case {
        float slabTop;  // below the drink at height 0; the ray starts 1 above it
        bool reported;
    };
    for (const Case& c : {Case{-8.5f, true}, Case{-9.5f, false}}) {
        auto slab = Engine::GameObject::Create("Slab");
        slab->SetLayer(Engine::LayerMask::NameToLayer("Result"));
        slab->transform()->SetPosition(Vector3(0.0f, c.slabTop - 0.01f, 0.0f));
        slab->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(4.0f, 0.02f, 4.0f));
        stream->MakeStream(Vector3(0.0f, 0.3f, 0.0f));
        PhysicsFrame();  // it falls below the drink in its physics step and lands in the update
        EXPECT_EQ(rig.controller->StoredHit().has_value(), c.reported) << c.slabTop;
        Engine::Object::DestroyImmediate(slab);
        rig.controller->SetEnabled(true);
        rig.Frame();  // consumed
        rig.controller->SetEnabled(false);
    }
}

TEST_F(EarlierStreams, AStoppedPourDetachesAndIsDroppedOnceLanded) {
    stream->MakeStream(Vector3(0.0f, 10.0f, 0.0f));
    PhysicsFrame();
    stream->MakeStream(Vector3(0.0f, 10.0f, 0.0f));
    PhysicsFrame();
    PhysicsFrame();  // no pour: the attached stream becomes a piece
    ASSERT_EQ(stream->Streams().size(), 2u);
    EXPECT_TRUE(stream->Streams().front().empty());
    EXPECT_EQ(stream->Streams().back().size(), 2u);
    for (int frame = 0; frame < 12; ++frame) PhysicsFrame();
    EXPECT_EQ(stream->Streams().size(), 1u);
    EXPECT_TRUE(stream->Streams().front().empty());
}
