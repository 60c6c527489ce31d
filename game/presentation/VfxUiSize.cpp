// Scaling an interface effect's particle sizes to its canvas.
#include "game/presentation/VfxUiSize.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"

// Multiplies the start sizes once by the world width of a canvas unit. With a root canvas scaled
// to 0.01, sizes of 16 to 30 become 0.16 to 0.3.
void VfxUiSize::Start() {
    auto canvas = GetComponentInParent<Engine::Canvas>();
    auto root = canvas ? canvas->rootCanvas() : Engine::Ref<Engine::Canvas>();
    const float unit = (root ? root->transform() : transform())->lossyScale().x;
    for (const auto& system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        auto& size = system->main().startSize;
        size.constantMin *= unit;
        size.constantMax *= unit;
        // Scaled along with the constants, so a size given as a curve changes by the same factor.
        size.curveMultiplier *= unit;
    }
}
