// The decoration phase: chooses the toppings (the level's, the player's current one, or one picked on the
// sprinkle choice screen), makes one decoration object per topping, brings the jar in, plays the next topping on
// each tap and, after the last, sends the jar away and finishes the level.
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "gameplay/SprinkleData.h"

class CoffeeSurfaceMesh;
class Cup;
class DecorationObjectBase;
class FinalJar;

class CoffeeDecorator : public Engine::SceneComponent {
public:
    // Seconds between the jar leaving and the level's finish, after a particle topping or any other.
    static constexpr float FinishDelayAfterParticles = 0.8f;
    static constexpr float FinishDelay = 0.4f;

    CoffeeDecorator() = default;
    CoffeeDecorator(const CoffeeDecorator&) = delete;

    // Set on the template.
    Engine::Ref<FinalJar> jar;

    // Goes under root at local zero, brings the jar in and chooses the toppings; see the class comment. A
    // topping type without data throws "No sprinkle with such type"; a topping template that loads nothing is an
    // error naming its path.
    void Initialize(const Engine::Ref<CoffeeSurfaceMesh>& surface, const Engine::Ref<Engine::Transform>& root,
                    const Engine::Ref<Cup>& cup);
    // Hides the text tutorial, starts the current topping and presses the jar.
    void StartDecoration();
    // Every topping, in order.
    void SetTargetObject(const Engine::Ref<CoffeeSurfaceMesh>& surface, const Engine::Ref<Engine::Transform>& root,
                         const Engine::Ref<Cup>& cup);
    void FreezeEffect(bool freeze);

    const std::vector<Engine::Ref<DecorationObjectBase>>& DecorationObjects() const { return decorationObjects; }
    int CurrentDecorationObjectNumber() const { return currentDecorationObjectNumber; }
    bool IsDecorationCompleted() const { return isDecorationCompleted; }
    bool IsJarInitialized() const { return isJarInitialized; }
    bool IsFastStart() const { return isFastStart; }

protected:
    // Taps start the next topping in the decoration state; every topping takes its per-frame step.
    void Update() override;

private:
    void CreateSprinkles(const std::vector<std::shared_ptr<SprinkleData::Info>>& sprinkles);
    void OnDecorationComplete();
    // The jar leaves and the level finishes after delay.
    void Finish(float delay);

    bool isDecorationCompleted = false;
    bool isJarInitialized = false;
    bool isFastStart = false;
    std::vector<Engine::Ref<DecorationObjectBase>> decorationObjects;
    int currentDecorationObjectNumber = 0;
    struct InitialParams {
        Engine::Ref<CoffeeSurfaceMesh> surface;
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Cup> cup;
    } initialParams;
};
