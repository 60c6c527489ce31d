/*
 * Registers the project's layers twice on a cleared name table, then requires each layer name
 * listed from LayerManager to resolve to an index of zero or more. The name table outlives a
 * single test, so it is reset both before and after.
 */
#include "game/flow/ProjectLayers.h"

#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "gameplay/LayerManager.h"

TEST(ProjectLayers, EveryNameTheLayerTableUsesExists) {
    Engine::LayerMask::ResetLayerNames();
    RegisterProjectLayers();
    RegisterProjectLayers();  // a second start-up in the same process changes nothing
    for (std::string_view name :
         {LayerManager::L_IGNORE_RAYCAST, LayerManager::L_WATER, LayerManager::L_ENVIRONMENT, LayerManager::L_DEFAULT,
          LayerManager::L_NON_COLLIDABLE, LayerManager::L_GROUND, LayerManager::L_GROUND_OBSTACLE, LayerManager::L_UI,
          LayerManager::L_INPUT, LayerManager::L_CHARACTER, LayerManager::L_RESULT, LayerManager::L_SURFACE_COLLIDER,
          LayerManager::L_KEY}) {
        EXPECT_GE(Engine::LayerMask::NameToLayer(std::string(name)), 0) << name;
    }
    EXPECT_EQ(Engine::LayerMask::NameToLayer("ResultScreenShot"), 17);
    Engine::LayerMask::ResetLayerNames();
}
