// A bubble's growth along a quarter sine and its end.
#include "gameplay/SurfaceBubble.h"

#include <cmath>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

void SurfaceBubble::Init(float life, float finalSize) {
    lifeTime = life;
    size = finalSize;
    ApplyScale();
    gameObject()->SetActive(true);
}

void SurfaceBubble::Update() {
    spentTime += Engine::Time::deltaTime();
    ApplyScale();
}

void SurfaceBubble::ApplyScale() {
    // A bubble without a lifetime is full grown at once and gone on the next frame.
    float age =
        lifeTime > 0.0f ? spentTime / lifeTime : (spentTime > 0.0f ? std::numeric_limits<float>::infinity() : 1.0f);
    if (std::isfinite(age)) {
        const float scale = size * std::sin(age * Engine::Mathf::PI / 2.0f);
        transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    }
    if (!(age <= 1.0f)) Engine::Object::Destroy(gameObject());
}
