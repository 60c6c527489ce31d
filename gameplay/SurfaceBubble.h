// One bubble on the drink: grows from nothing to its size over its lifetime, then removes its object.
#pragma once

#include "engine/objects/SceneComponent.h"

class SurfaceBubble : public Engine::SceneComponent {
public:
    // Stores the lifetime (seconds) and final scale, applies the scale of age 0 and shows the object.
    void Init(float lifeTime, float size);

    float SpentTime() const { return spentTime; }
    float LifeTime() const { return lifeTime; }
    float Size() const { return size; }

protected:
    void Update() override;

private:
    void ApplyScale();

    float spentTime = 0.0f;
    float lifeTime = 0.0f;
    float size = 0.0f;
};
