// The layer table: thirteen names resolved once into indexes and masks.
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "engine/physics/LayerMask.h"
#include "gameplay/LayerManager.h"

namespace {

using Engine::LayerMask;

// The table is static and outlives a test, so both the engine's names and the resolved values are
// cleared before and after each one. Clearing only the names would leave the values resolved by an
// earlier test in place.
class LayerManagerTable : public ::testing::Test {
protected:
    void SetUp() override {
        LayerMask::ResetLayerNames();
        LayerManager::ResetForTests();
        // The project's layer set; the built-ins are 0 Default, 2 Ignore Raycast, 4 Water, 5 UI.
        LayerMask::SetLayerName(8, "Environment");
        LayerMask::SetLayerName(9, "Non-Collidable");
        LayerMask::SetLayerName(10, "Ground");
        LayerMask::SetLayerName(11, "GroundObstacle");
        LayerMask::SetLayerName(12, "Input");
        LayerMask::SetLayerName(13, "Character");
        LayerMask::SetLayerName(14, "Result");
        LayerMask::SetLayerName(15, "SurfaceCollider");
        LayerMask::SetLayerName(16, "Key");
        LayerMask::SetLayerName(17, "ResultScreenShot");
    }
    void TearDown() override {
        LayerMask::ResetLayerNames();
        LayerManager::ResetForTests();
    }
};

TEST_F(LayerManagerTable, NamesResolveToTheirIndexesAndMasks) {
    struct Case {
        const char* property;
        int actual;
        int expected;
    };
    // GroundObstacle and Ui give masks although their names do not say so: Ui is 1 << 5 = 32,
    // while UiLayer is the index 5. Combined masks join several layers, so IgnoreRaycastMask is 4
    // + 16 + 512 = 532 from layers 2, 4 and 9.
    const Case cases[] = {
        {"IgnoreRaycastMask", LayerManager::IgnoreRaycastMask(), (1 << 2) | (1 << 4) | (1 << 9)},
        {"EnvironmentMask", LayerManager::EnvironmentMask(), (1 << 8) | (1 << 10)},
        {"DefaultMask", LayerManager::DefaultMask(), 1 << 0},
        {"GroundMask", LayerManager::GroundMask(), 1 << 10},
        {"KeyMask", LayerManager::KeyMask(), 1 << 16},
        {"GroundObstacle", LayerManager::GroundObstacle(), 1 << 11},
        {"Ui", LayerManager::Ui(), 1 << 5},
        {"SurfaceColliderLayer", LayerManager::SurfaceColliderLayer(), 15},
        {"NonCollidableLayer", LayerManager::NonCollidableLayer(), 9},
        {"DefaultLayer", LayerManager::DefaultLayer(), 0},
        {"UiLayer", LayerManager::UiLayer(), 5},
        {"CharacterLayer", LayerManager::CharacterLayer(), 13},
        {"ResultLayer", LayerManager::ResultLayer(), 14},
        {"InputLayer", LayerManager::InputLayer(), 12},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.property;
}

// The constants must match the engine's names to the letter, spaces and hyphens included, because
// layers are looked up by name.
TEST_F(LayerManagerTable, NameConstantsAreTheEngineLayerNames) {
    EXPECT_EQ(LayerManager::L_IGNORE_RAYCAST, "Ignore Raycast");
    EXPECT_EQ(LayerManager::L_NON_COLLIDABLE, "Non-Collidable");
    EXPECT_EQ(LayerManager::L_GROUND_OBSTACLE, "GroundObstacle");
    EXPECT_EQ(LayerManager::L_SURFACE_COLLIDER, "SurfaceCollider");
    EXPECT_EQ(LayerManager::L_UI, "UI");
    EXPECT_EQ(LayerManager::L_KEY, "Key");
}

// The first read resolves the whole table, not just the value asked for. KeyMask is first read
// after its layer has lost its name and still gives 1 << 16.
TEST_F(LayerManagerTable, IsResolvedOnceAndKeepsItsValuesWhenTheEngineNamesChange) {
    EXPECT_EQ(LayerManager::ResultLayer(), 14);
    LayerMask::SetLayerName(14, "");
    LayerMask::SetLayerName(20, "Result");
    LayerMask::SetLayerName(16, "");
    EXPECT_EQ(LayerManager::ResultLayer(), 14);
    EXPECT_EQ(LayerManager::KeyMask(), 1 << 16);
}

// Clearing the names here works because nothing has read the table since SetUp. A missing layer
// has the index -1, which must not be used as a shift count, so it adds no bit to a mask.
// IgnoreRaycastMask keeps 4 + 16 = 20 and loses only the bit of layer 9.
TEST_F(LayerManagerTable, MissingLayersGiveMinusOneAndEmptyMasks) {
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerManager::ResultLayer(), -1);
    EXPECT_EQ(LayerManager::KeyMask(), 0);
    EXPECT_EQ(LayerManager::EnvironmentMask(), 0);
    // The built-in layers are always there.
    EXPECT_EQ(LayerManager::IgnoreRaycastMask(), (1 << 2) | (1 << 4));
}

// The setters run before anything has read the table, so this also checks that resolving the other
// values does not overwrite the ones just set. Result stays 3 although the engine has that name at
// 14.
TEST_F(LayerManagerTable, SettersReplaceAValueForTheRestOfTheRun) {
    LayerManager::SetResultLayer(3);
    LayerManager::SetKeyMask(1 << 30);
    EXPECT_EQ(LayerManager::ResultLayer(), 3);
    EXPECT_EQ(LayerManager::KeyMask(), 1 << 30);
    EXPECT_EQ(LayerManager::InputLayer(), 12);  // the rest was resolved as usual
}

}  // namespace
