// Keeps an object turned to a target every frame: looking at it, or facing the way it faces.
#pragma once

#include "core/enums/EnumNames.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

class Billboard : public Engine::SceneComponent {
public:
    enum class BillboardMode : int32_t {
        None = 0,
        Align = 1,   // forward becomes the target's forward
        LookAt = 2,  // looks at the target, world up kept up
    };

    // Set on the template.
    Engine::Ref<Engine::Transform> target;
    BillboardMode mode = BillboardMode::None;
    bool useLateUpdate = false;  // turn after every Update of the frame rather than with them

    void SetMode(BillboardMode value) { mode = value; }
    void SetTarget(Engine::Ref<Engine::Transform> value) { target = std::move(value); }
    // Nothing without a target or in None; any other mode logs "Unsupported BillboardMode: <mode>".
    void RefreshFacing();

protected:
    void Update() override {
        if (!useLateUpdate) RefreshFacing();
    }
    void LateUpdate() override {
        if (useLateUpdate) RefreshFacing();
    }
};

BREWDOCK_ENUM_MEMBERS(Billboard::BillboardMode, None, Align, LookAt)
