// The engine layers and layer masks the game addresses by name, resolved once on first use and kept for the run.
#pragma once

#include <string_view>

class LayerManager {
public:
    LayerManager() = delete;

    static constexpr std::string_view L_IGNORE_RAYCAST = "Ignore Raycast";
    static constexpr std::string_view L_WATER = "Water";
    static constexpr std::string_view L_ENVIRONMENT = "Environment";
    static constexpr std::string_view L_DEFAULT = "Default";
    static constexpr std::string_view L_NON_COLLIDABLE = "Non-Collidable";
    static constexpr std::string_view L_GROUND = "Ground";
    static constexpr std::string_view L_GROUND_OBSTACLE = "GroundObstacle";
    static constexpr std::string_view L_UI = "UI";
    static constexpr std::string_view L_INPUT = "Input";
    static constexpr std::string_view L_CHARACTER = "Character";
    static constexpr std::string_view L_RESULT = "Result";
    static constexpr std::string_view L_SURFACE_COLLIDER = "SurfaceCollider";
    static constexpr std::string_view L_KEY = "Key";

    // Masks: bit i set for each named layer i the project defines (0 when it defines none of them).
    static int IgnoreRaycastMask();  // "Ignore Raycast", "Water", "Non-Collidable"
    static int EnvironmentMask();    // "Environment", "Ground"
    static int DefaultMask();
    static int GroundMask();
    static int KeyMask();
    static int GroundObstacle();
    static int Ui();
    // Indexes: the layer's number, -1 when the project has no layer of that name.
    static int SurfaceColliderLayer();
    static int NonCollidableLayer();
    static int DefaultLayer();
    static int UiLayer();
    static int CharacterLayer();
    static int ResultLayer();
    static int InputLayer();

    // Each setter replaces its value for the rest of the run (resolving the table first if nobody has yet).
    static void SetIgnoreRaycastMask(int value);
    static void SetEnvironmentMask(int value);
    static void SetDefaultMask(int value);
    static void SetGroundMask(int value);
    static void SetKeyMask(int value);
    static void SetGroundObstacle(int value);
    static void SetUi(int value);
    static void SetSurfaceColliderLayer(int value);
    static void SetNonCollidableLayer(int value);
    static void SetDefaultLayer(int value);
    static void SetUiLayer(int value);
    static void SetCharacterLayer(int value);
    static void SetResultLayer(int value);
    static void SetInputLayer(int value);

    // Forgets the table, so the next use resolves the names again (tests only: the game resolves once).
    static void ResetForTests();
};
