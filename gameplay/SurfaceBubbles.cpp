// Spawning bubbles at the configured rate, places, sizes and lifetimes.
#include "gameplay/SurfaceBubbles.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "game/presentation/TemplateTools.h"

// Turns elapsed time into a steady flow of bubbles, each copied from one hidden template and given
// a random place, size and lifetime.
void SurfaceBubbles::Start() {
    if (originalBubble) originalBubble->gameObject()->SetActive(false);
}

void SurfaceBubbles::Update() {
    spentTime += Engine::Time::deltaTime() * intensity;
    while (spentTime > 1.0f) {
        // The fraction is carried over, which keeps the rate right at any frame length: intensity
        // 5 over 0.5 s adds 2.5, making two bubbles and leaving 0.5.
        spentTime -= 1.0f;
        SpawnBubble();
    }
}

void SurfaceBubbles::SpawnBubble() {
    if (!originalBubble) return;
    const float radius = Engine::Random::Range(minRadius, maxRadius);
    const float angle = Engine::Random::Range(0.0f, 2.0f * Engine::Mathf::PI);
    auto bubble = TemplateTools::Instantiate(transform(), originalBubble,
                                             Engine::Vector3(radius * std::cos(angle), 0.5f, radius * std::sin(angle)));
    const float size = Engine::Random::Range(minSize, maxSize);
    const float life = Engine::Random::Range(minLifetime, maxLifetime);
    // Init also activates the copy, which is needed because the template was hidden in Start.
    if (bubble) bubble->Init(life, size);
}
