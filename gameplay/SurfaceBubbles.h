// Scatters bubbles over the drink: copies of a template bubble at random places within a ring, intensity per second.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "gameplay/SurfaceBubble.h"

class SurfaceBubbles : public Engine::SceneComponent {
public:
    // Set on the template: the bubble every new one is copied from, as it stands (a hidden object under this
    // component, or a bubble template).
    Engine::Ref<SurfaceBubble> originalBubble;
    float minRadius = 0.0f;  // local units from the centre
    float maxRadius = 0.0f;
    float minSize = 0.0f;  // final scale
    float maxSize = 0.0f;
    float minLifetime = 0.0f;  // seconds
    float maxLifetime = 0.0f;
    float intensity = 0.0f;  // bubbles per second

    float SpentTime() const { return spentTime; }

protected:
    // Hides the template bubble.
    void Start() override;
    // As many new bubbles as whole units the accumulated time has passed: a long frame makes several.
    void Update() override;

private:
    void SpawnBubble();

    float spentTime = 0.0f;
};
