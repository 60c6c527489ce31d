// One scripted pitcher or stick path drawn in the design scene, mirroring a path part of the automatic-pitcher
// data: its liquid, tool, twist values, gesture and pauses, with the path component on the same object. Its
// waypoints are kept in the surface's plane (the parent's height) and the path starts at this object.
#pragma once

#include <optional>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/TweenPathComponent.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/LiquidType.h"
#include "ui/screens/GesturePattern.h"

class PitcherTrajectoryElement : public Engine::SceneComponent {
public:
    // A pause on arrival at a waypoint.
    struct PointDelay {
        int indexPoint = 0;  // the waypoint, counted from 1
        float delay = 0.0f;  // seconds
        int GetIndexPoint() const { return indexPoint - 1; }
    };

    // ---- Set in the editor.
    ::LiquidType liquidType = ::LiquidType::Milk;
    CoffeeToolType toolType = CoffeeToolType::Liquid;
    float twistPower = 1.0f;
    float twistRadius = 7.0f;
    float twistSpeed = 7.0f;
    Engine::Ref<::GesturePattern> gesturePattern;
    std::optional<std::vector<PointDelay>> pointDelays;  // none until the author adds one

    ::LiquidType LiquidType() const { return liquidType; }
    CoffeeToolType ToolType() const { return toolType; }
    float TwistPower() const { return twistPower; }
    float TwistRadius() const { return twistRadius; }
    float TwistSpeed() const { return twistSpeed; }
    Engine::Ref<::GesturePattern> GesturePattern() const { return gesturePattern; }
    // The path component on this object, found on first use; none without one.
    Engine::Ref<Engine::TweenPathComponent> TweenPath();
    // The stored pauses, or a new empty list.
    std::vector<PointDelay> PointDelays() const { return pointDelays.value_or(std::vector<PointDelay>{}); }

    // Inspector hooks and the preview button: the parent's trajectory shows this element's liquid mask.
    void LiquidChanged() { SetMask(); }
    void ToolChanged() { SetMask(); }
    void SetMask();

protected:
    // Every waypoint's height becomes the parent's world height; the first waypoint moves to this object.
    void Update() override;

private:
    Engine::Ref<Engine::TweenPathComponent> tweenPath;
};
