// The take-away copy of the finished drink: a cup of the drink's kind on its own stand at the counter's take
// roots, showing a device copy of the drawing at the height the liquid stood, with the toppings moved onto it; and
// its hand-over into the served customer's hand while the stand slides away and the player's cup and tray return.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "gameplay/CupType.h"
#include "gameplay/ThemeType.h"

class CafeService;
class CoffeeDecorator;
class CoffeeSurfaceController;
class CoffeeSurfacePreviewController;
struct LevelInfo;

class CafeTakeCupHelper {
public:
    static constexpr float CupToHandSeconds = 0.3f;
    static constexpr float StandAwaySeconds = 0.5f;
    // How far the take-away liquid's rim shading reaches above its surface.
    static constexpr float PerimeterReach = 0.55f;

    explicit CafeTakeCupHelper(CafeService& owner) : cafeService(owner) {}
    CafeTakeCupHelper(const CafeTakeCupHelper&) = delete;
    CafeTakeCupHelper& operator=(const CafeTakeCupHelper&) = delete;

    // Replaces the previous take-away cup and picture copy with a copy of this drink at CafeRoots.TakeCupRoot, its
    // stand (keeping the level's theme) at TakeTrayRoot, and the decorator's toppings on it when there is a
    // decorator. Needs a cup template for the cup type and the picture data of the level's picture (the UA
    // overrides apply to the picture and surface kind).
    void CreateTakeableCup(CupType cupType, ThemeType theme, const LevelInfo& level,
                           const Engine::Ref<CoffeeSurfaceController>& surface,
                           const Engine::Ref<CoffeeDecorator>& decorator);

    // From its start (with "customer_cup_put_up"), the cup goes under the hand without moving and slides into it
    // in 0.3 s, while the stand slides to CafeRoots.TrayHiddenRoot in 0.5 s and, arrived, brings the player's cup
    // and tray back and is destroyed. Needs CreateTakeableCup before it.
    Engine::Sequence MoveCupToHand(const Engine::Ref<Engine::Transform>& handCupRoot);

    // None before CreateTakeableCup; the cup leaves with its customer.
    Engine::Ref<Engine::GameObject> TakeCup() const { return takeCup; }
    Engine::Ref<Engine::GameObject> TakeTray() const { return takeTray; }
    Engine::Ref<Engine::Texture2D> CachedLastCreatedTexture() const { return cachedLastCreatedTexture; }

    // The perimeter value of the take-away surface for a liquid height and the cup's border, and the height the
    // surface stands at: the liquid height, never above the border.
    static float SurfaceHeight(float liquidHeight, float border);
    static float PerimeterCoeff(float surfaceHeight);

private:
    Engine::Ref<Engine::Texture2D> CopyDrawing(const Engine::Ref<Engine::Material>& result);
    Engine::Ref<CoffeeSurfacePreviewController> CreateSurface(const Engine::Ref<Engine::GameObject>& cup,
                                                              const LevelInfo& level,
                                                              const Engine::Ref<CoffeeSurfaceController>& surface);
    void CreateStand(ThemeType theme);

    CafeService& cafeService;
    Engine::Ref<Engine::GameObject> takeCup;
    Engine::Ref<Engine::GameObject> takeTray;
    Engine::Ref<Engine::Texture2D> cachedLastCreatedTexture;
};
