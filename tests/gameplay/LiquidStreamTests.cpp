// The liquid stream: particles fall a fixed step per frame, land at the drink's height, paint there and look for
// the key above it; its tube, its detached pieces, and frames that allocate nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/LayerManager.h"
#include "gameplay/LiquidStream.h"
#include "tests/gameplay/AllocationCounter.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"

namespace {

using Engine::Vector3;
using GameplayTests::SurfaceRig;

// The stream's frame steps, run by the test in the frame loop's order (the component itself is disabled).
class StreamProbe : public LiquidStream {
public:
    using LiquidStream::LateUpdate;
    using LiquidStream::Update;
};

// Drives a pouring stream by hand, one phase at a time, over a real coffee surface. MakeStream
// adds a particle at the spout, Update lands particles and builds the tube, and LateUpdate lets
// them fall, so a test can stop between phases and look. The front list of Streams() is the one
// attached to the spout and the lists behind it are detached pieces. Where a test needs to know
// what was painted, it runs rig.Frame() after Update and then reads PitcherPosition() from the
// controller.
class Streams : public ::testing::Test {
protected:
    // The stream is disabled before the first rig.Frame(), so the frame loop does not run its
    // Update and LateUpdate on top of the calls the tests make; otherwise particles would fall
    // further than a test counts. The tool, liquid and game state are set first, so the surface is
    // already in its drawing state when the stream is initialized with its controller.
    Streams() {
        rig.coffee->SetCurrentToolType(CoffeeToolType::Liquid);
        rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
        rig.State(GameStateType::CoffeeDraw);
        auto object = Engine::GameObject::Create("Stream");
        auto filter = object->AddComponent<Engine::MeshFilter>();
        stream = object->AddComponent<StreamProbe>();
        stream->mFilter = filter;
        stream->SetEnabled(false);
        stream->Initialize(rig.controller);
        rig.Frame();
    }

    float Height() const { return rig.controller->CoffeeSurfaceMesh()->transform()->position().y; }
    Vector3 Centre() const { return rig.controller->CoffeeSurfaceMesh()->transform()->position(); }

    // One frame of a pitcher pouring at spout (or not pouring, without one), then the surface's frame.
    void Step(std::optional<Vector3> spout) {
        // Without a spout no particle is added, and Update takes that as the end of the pour and
        // detaches what is falling. Tests that want the surface's answer call rig.Frame()
        // themselves afterwards.
        if (spout) stream->MakeStream(*spout);
        stream->Update();
        stream->LateUpdate();
    }
    // A thin box on layer whose top is at height top.
    Engine::Ref<Engine::GameObject> Slab(Vector3 at, float top, int layer) {
        // Only x and z of the position are used; the height comes from top. The box is 0.002 thick
        // and centred 0.001 below top, so its upper face lies exactly there and a ray from above
        // hits at that height.
        auto slab = Engine::GameObject::Create("Slab");
        slab->SetLayer(layer);
        slab->transform()->SetPosition(Vector3(at.x, top - 0.001f, at.z));
        slab->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 0.002f, 1.0f));
        return slab;
    }
    static int KeyLayer() { return Engine::LayerMask::NameToLayer("Key"); }

    // Declared before the stream, so it is built first and destroyed last; the constructor needs
    // its controller to initialize the stream.
    SurfaceRig rig;
    Engine::Ref<StreamProbe> stream;
};

TEST_F(Streams, FromFiveAboveTheDrinkTheOldestParticleHasFallenFourAfterFourStepsAndLandsAfterTheFifth) {
    const Vector3 spout = Centre() + Vector3(0.0f, 5.0f, 0.0f);
    for (int frame = 0; frame < 4; ++frame) Step(spout);
    // New particles go in at the front, so back() is the oldest and lowest. The reference is held
    // over the following frames, which works while this pour stays attached to the spout.
    const auto& attached = stream->Streams().front();
    EXPECT_NEAR(attached.back().Position().y, spout.y - 4.0f, 1e-5f);
    stream->MakeStream(spout);
    stream->Update();
    // Update alone does not move anything: the list has grown to five, but the oldest particle is
    // still four below the spout, as it was after the fourth LateUpdate.
    EXPECT_EQ(attached.size(), 5u);  // nothing landed
    EXPECT_NEAR(attached.back().Position().y, spout.y - 4.0f, 1e-5f);
    stream->LateUpdate();
    EXPECT_NEAR(attached.back().Position().y, spout.y - 6.0f, 1e-5f);
    stream->MakeStream(spout);
    stream->Update();
    // Landing sets the particle to the drink's height exactly, hence the comparison without
    // tolerance. It is still in the list after this Update, which is why six particles are counted
    // with the newest one included.
    EXPECT_EQ(attached.back().Position().y, Height());
    EXPECT_EQ(attached.size(), 6u);
    rig.Frame();
    ASSERT_TRUE(rig.controller->PitcherPosition().has_value());
    EXPECT_NEAR(rig.controller->PitcherPosition()->x, spout.x, 1e-4f);
}

// The landing test is strict: a particle at height + 0.001 keeps falling, and the next smaller
// float lands. LateUpdate is left out so the heights stay exactly as given. StopStream between the
// two pours puts them in separate lists, so the landing of one cannot be confused with the other.
TEST_F(Streams, AParticleExactlyAThousandthAboveTheDrinkHasNotLandedOneJustBelowHas) {
    const float edge = Height() + 0.001f;
    stream->MakeStream(Vector3(0.0f, edge, 0.0f));
    stream->Update();
    ASSERT_EQ(stream->Streams().front().size(), 1u);
    EXPECT_EQ(stream->Streams().front().front().Position().y, edge);
    stream->StopStream();
    stream->MakeStream(Vector3(0.0f, std::nextafter(edge, -std::numeric_limits<float>::infinity()), 0.0f));
    stream->Update();
    // The newest particle landed alone: its list is done and recycled, the older one still falls.
    ASSERT_EQ(stream->Streams().size(), 1u);
    EXPECT_EQ(stream->Streams().front().size(), 1u);
    EXPECT_EQ(stream->Streams().front().front().Position().y, edge);
}

// Brackets both ends of both rays with slabs a hundredth to either side. The paint ray runs from 1
// above the landing to 1 - 15 = -14, the key ray from 6 above to 6 - 15 = -9. A slab with its top
// at -13.99 is therefore painted and one at -14.01 is not.
TEST_F(Streams, ThePaintRayStartsOneAndTheKeyRaySixAboveTheLandingEachFifteenLong) {
    struct Case {
        const char* name;
        bool key;
        float top;  // of the slab, above the landing point
        bool hit;
    };
    const Case cases[] = {
        {"paint: just below its start", false, 1.0f - 0.01f, true},
        {"paint: just above its start", false, 1.0f + 0.01f, false},
        {"paint: just within its length", false, 1.0f - 15.0f + 0.01f, true},
        {"paint: just past its length", false, 1.0f - 15.0f - 0.01f, false},
        {"key: just below its start", true, 6.0f - 0.01f, true},
        {"key: just above its start", true, 6.0f + 0.01f, false},
        {"key: just within its length", true, 6.0f - 15.0f + 0.01f, true},
        {"key: just past its length", true, 6.0f - 15.0f - 0.01f, false},
    };
    // Far from the drink, so only the slab can answer.
    const Vector3 landing(100.0f, Height(), 0.0f);
    auto& keys = Services::Level()->KeyHelper();
    for (const Case& c : cases) {
        auto slab = Slab(landing, landing.y + c.top, c.key ? KeyLayer() : LayerManager::ResultLayer());
        if (c.key) keys.SetActiveKey(slab);
        // Starting half a unit below the drink makes the particle land in the very next Update. It
        // is lifted to the drink's height, so the rays are measured from landing and not from the
        // spout.
        stream->MakeStream(landing + Vector3(0.0f, -0.5f, 0.0f));
        stream->Update();
        rig.Frame();
        if (c.key) {
            EXPECT_EQ(!keys.ExistsInGameKey(), c.hit) << c.name;
            // A key that is hit is destroyed as well as taken out of play, so the reference to its
            // slab turns false.
            EXPECT_EQ(!slab, c.hit) << c.name;
            // A missed key is still active here and has to be cleared, or it would carry over into
            // the next case.
            keys.SetActiveKey({});
        } else {
            EXPECT_EQ(rig.controller->PitcherPosition().has_value(), c.hit) << c.name;
            if (c.hit) {
                EXPECT_NEAR(rig.controller->PitcherPosition()->y, landing.y + c.top, 1e-4f) << c.name;
            }
        }
        // Slabs that were not taken as keys still stand at the shared landing point, where a later
        // case's ray could hit them.
        if (slab) Engine::Object::DestroyImmediate(slab);
    }
}

// At x = 100 there is no drink below, so the paint ray finds nothing. The key's top is 3 above the
// landing, inside the key ray's span from 6 above to 9 below, so it is taken all the same: the key
// search must not depend on the paint hit.
TEST_F(Streams, APaintRayThatMissesReportsNothingButTheKeyRayIsStillCast) {
    const Vector3 landing(100.0f, Height(), 0.0f);
    auto key = Slab(landing, landing.y + 3.0f, KeyLayer());
    Services::Level()->KeyHelper().SetActiveKey(key);
    stream->MakeStream(landing + Vector3(0.0f, -0.5f, 0.0f));
    stream->Update();
    rig.Frame();
    EXPECT_FALSE(rig.controller->PitcherPosition().has_value());
    EXPECT_FALSE(key);
    // Taken once: a second landing finds no key in play.
    stream->MakeStream(landing + Vector3(0.0f, -0.5f, 0.0f));
    EXPECT_NO_THROW(stream->Update());
}

TEST_F(Streams, AOneFramePourMakesNoTrianglesDetachesAndStillPaints) {
    const Vector3 spout = Centre() + Vector3(1.0f, 5.0f, 0.0f);
    Step(spout);
    EXPECT_TRUE(stream->StreamMesh()->triangles().empty());
    Step(std::nullopt);
    // The frame without a spout moved the single particle to a detached list at the back and left
    // an empty attached list at the front, ready for the next pour.
    ASSERT_EQ(stream->Streams().size(), 2u);
    EXPECT_TRUE(stream->Streams().front().empty());
    EXPECT_EQ(stream->Streams().back().size(), 1u);
    EXPECT_TRUE(stream->StreamMesh()->triangles().empty());
    bool painted = false;
    // Ten frames is an upper bound, not the expected time of fall; the loop ends at the first
    // contact. The mesh is checked on the way because a lone particle must not produce a tube at
    // any height.
    for (int frame = 0; frame < 10 && !painted; ++frame) {
        Step(std::nullopt);
        EXPECT_TRUE(stream->StreamMesh()->triangles().empty());
        rig.Frame();
        painted = rig.controller->PitcherPosition().has_value();
    }
    EXPECT_TRUE(painted);
    // Recycled once landed.
    EXPECT_EQ(stream->Streams().size(), 1u);
}

TEST_F(Streams, ThePouringStreamIsAConeFromTheSpoutIntoATubeOfItsRadius) {
    stream->radius = 0.1f;
    const Vector3 spout = Centre() + Vector3(0.0f, 5.0f, 0.0f);
    for (int frame = 0; frame < 3; ++frame) Step(spout);
    // The fourth frame stops after Update, because LateUpdate would move the particles away from
    // the positions the mesh was built from. Four particles and the spout give 5 rings: 50
    // vertices and 4 * 20 * 3 = 240 indices.
    stream->MakeStream(spout);
    stream->Update();
    const auto& mesh = *stream->StreamMesh();
    // The spout ring, then one ring per particle; ten vertices each and twenty triangles between rings.
    const size_t rings = stream->Streams().front().size() + 1;
    ASSERT_EQ(mesh.vertexCount(), static_cast<int>(rings * 10));
    EXPECT_EQ(mesh.triangles().size(), (rings - 1) * 20 * 3);
    // The first ring starts at the spout point itself, which is what closes the tube to a cone.
    // Vertex 10 opens the second ring, around the newest particle, and lies one radius from its
    // centre.
    EXPECT_EQ(mesh.vertices()[0], spout);
    EXPECT_NEAR((mesh.vertices()[10] - stream->Streams().front().front().Position()).magnitude(), 0.1f, 1e-5f);
}

// The controller holds one contact, so with two landings in a frame one has to win, and it is the
// detached piece's. The landings are 3 apart in x and the key slab is 1 wide, so the attached
// stream's landing cannot have taken the key.
TEST_F(Streams, WhenTheAttachedStreamAndADetachedPieceLandInOneFrameThePieceIsPaintedAndSearchedForTheKey) {
    const Vector3 first = Centre() + Vector3(-1.5f, 5.0f, 0.0f);
    // Eight frames are enough for a pour from 5 above to reach the drink, so the piece cut off by
    // StopStream has a particle ready to land in the Update below.
    for (int frame = 0; frame < 8; ++frame) Step(first);
    stream->StopStream();
    auto key = Slab(Vector3(first.x, 0.0f, first.z), Height() + 3.0f, KeyLayer());
    Services::Level()->KeyHelper().SetActiveKey(key);
    // The new attached stream lands at once, elsewhere.
    stream->MakeStream(Centre() + Vector3(1.5f, -0.5f, 0.0f));
    stream->Update();
    rig.Frame();
    ASSERT_TRUE(rig.controller->PitcherPosition().has_value());
    EXPECT_NEAR(rig.controller->PitcherPosition()->x, first.x, 1e-4f);
    EXPECT_FALSE(key);
}

TEST_F(Streams, AfterTheFirstFrameAPourItsDetachingAndLandingAndASecondPourAllocateNothing) {
    const Vector3 spout = Centre() + Vector3(0.0f, 5.0f, 0.0f);
    auto& keys = Services::Level()->KeyHelper();
    keys.SetActiveKey({});
    // This first frame stays outside the count, which begins when the counter is built.
    // rig.Frame() is not called while counting, so the figure covers the stream's own steps.
    Step(spout);
    GameplayTests::AllocationCounter counter;
    for (int frame = 0; frame < 60; ++frame) Step(spout);
    // The pause lets the cut-off pour fall and land, so the second pour, one unit to the side,
    // starts after a full cycle of detaching and recycling.
    for (int frame = 0; frame < 20; ++frame) Step(std::nullopt);
    for (int frame = 0; frame < 60; ++frame) Step(spout + Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(counter.Count(), 0u);
    // The stream really poured, landed and rebuilt its tube meanwhile.
    stream->MakeStream(spout + Vector3(1.0f, 0.0f, 0.0f));
    stream->Update();
    EXPECT_GT(stream->StreamMesh()->triangles().size(), 0u);
    EXPECT_EQ(stream->Streams().front().back().Position().y, Height());
}

}  // namespace
