// The scene's roots published for everyone: the five references and the safe area of that moment.
#include <gtest/gtest.h>

#include "engine/loop/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "game/flow/GameRoots.h"

// The component's fields are filled by hand, as the scene would do it, and one Initialize call
// publishes them through static getters that need no instance.
TEST(GameRoots, InitializeCopiesTheSceneReferencesIntoTheStaticProperties) {
    // Declared first, so the world is there before the objects are created and goes after the
    // local references to them.
    Engine::TestWorld world;
    auto manager = Engine::GameObject::Create("GameManager");
    auto roots = manager->AddComponent<GameRoots>();
    roots->gameCamera = Engine::GameObject::Create("GameCamera")->AddComponent<Engine::Camera>();
    roots->guiCamera = Engine::GameObject::Create("GuiCamera")->AddComponent<Engine::Camera>();
    roots->gameRoot = Engine::GameObject::Create("GameRoot")->transform();
    roots->guiRoot = Engine::GameObject::Create("GuiRoot")->transform();
    roots->canvasScaler = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::CanvasScaler>();

    // Copies what the fields hold now; a reference assigned to the component afterwards would need
    // another call to be published.
    roots->Initialize();
    EXPECT_EQ(GameRoots::GameCamera(), roots->gameCamera);
    EXPECT_EQ(GameRoots::GuiCamera(), roots->guiCamera);
    EXPECT_EQ(GameRoots::GameRoot(), roots->gameRoot);
    EXPECT_EQ(GameRoots::GuiRoot(), roots->guiRoot);
    EXPECT_EQ(GameRoots::CanvasScaler(), roots->canvasScaler);
    EXPECT_EQ(GameRoots::SafeArea(), Engine::Screen::safeArea());
}
