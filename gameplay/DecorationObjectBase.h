// One topping of a decoration: started by the decorator, it calls its completion when it is done, follows the
// drink onto the take-away cup and can be frozen while the finished drink is looked at.
#pragma once

#include <functional>
#include <memory>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "gameplay/SprinkleData.h"

class CoffeeSurfaceMesh;
class Cup;

class DecorationObjectBase : public Engine::SceneComponent {
public:
    DecorationObjectBase() = default;
    DecorationObjectBase(const DecorationObjectBase&) = delete;

    virtual SprinkleData::SprinkleActionType SprinkleActionType() const {
        return SprinkleData::SprinkleActionType::None;
    }
    // Stores the topping's data and the decorator's completion handler.
    void Initialize(std::shared_ptr<SprinkleData::Info> value, std::function<void()> completeAction) {
        info = std::move(value);
        onComplete = std::move(completeAction);
    }
    virtual void StartDecoration() {}
    // The decorator's per-frame step while it decorates.
    virtual void CustomUpdate(float deltaTime) { (void)deltaTime; }
    virtual void SetTargetObject(const Engine::Ref<CoffeeSurfaceMesh>& surface,
                                 const Engine::Ref<Engine::Transform>& root, const Engine::Ref<Cup>& cup) {
        (void)surface;
        (void)root;
        (void)cup;
    }
    virtual void FreezeSelf(bool freeze) { (void)freeze; }

    const std::shared_ptr<SprinkleData::Info>& Info() const { return info; }

protected:
    void Complete() {
        if (onComplete) onComplete();
    }

    std::function<void()> onComplete;
    std::shared_ptr<SprinkleData::Info> info;
};
