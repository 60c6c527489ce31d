// The pitcher's height above the drink: its "Move_up_root" follows the surface as the drink rises, and the liquid
// inside the pitcher tells its material where its level is.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"

class PitcherController;

class PitcherMoveUpController : public Engine::SceneComponent {
public:
    PitcherMoveUpController() = default;
    PitcherMoveUpController(const PitcherMoveUpController&) = delete;

    // ---- Set on the template: a node on the liquid level inside the pitcher.
    Engine::Ref<Engine::Transform> _milkLevelPoint;

    // offsetHeightMove becomes the absolute value of the cup data's surface offset; the height is refreshed.
    void Initialize(const Engine::Ref<PitcherController>& pitcher, const Engine::Ref<Engine::Transform>& surface,
                    const Engine::Ref<Engine::Material>& material);
    // "Move_up_root" at offsetHeightMove above the surface node's local height (the other coordinates kept).
    void RefreshPosition();
    // "Move_up_root" back to local zero, identity rotation and unit scale.
    void ResetPosition();

    float OffsetHeightMove() const { return offsetHeightMove; }

protected:
    // While drawing and holding: the pitcher rises with the filling drink, on every physics step.
    void FixedUpdate() override;
    // While drawing: "_SourcePointY" of the pitcher's liquid material = the world height of _milkLevelPoint.
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> MoveUpRoot() const;

    Engine::Ref<PitcherController> pitcherController;
    Engine::Ref<Engine::Material> milkSurfaceMaterial;
    Engine::Ref<Engine::Transform> surfaceRoot;
    float offsetHeightMove = 0.0f;
};
