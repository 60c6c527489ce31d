// One turn of the paint textures.
#include "gameplay/PaintTurns.h"

#include "engine/render/Graphics.h"

namespace PaintTurns {

// Picks by step number which texture is read and which is written, and returns the one just
// written. Step 0 only prepares rt1, which step 1 then reads.
Engine::Ref<Engine::RenderTexture> Render(int counter, const Engine::Ref<Engine::RenderTexture>& rt1,
                                          const Engine::Ref<Engine::RenderTexture>& rt2,
                                          const Engine::Ref<Engine::Material>& clear,
                                          const Engine::Ref<Engine::Material>& paint) {
    if (counter == 0) {
        if (clear) Engine::Graphics::Blit(rt1, rt1, clear);
        return rt1;
    }
    // Counter 3 reads rt1 and writes rt2, counter 4 the reverse, so a counter rising by one builds
    // on the previous result.
    const bool odd = counter % 2 == 1;
    const Engine::Ref<Engine::RenderTexture>& source = odd ? rt1 : rt2;
    const Engine::Ref<Engine::RenderTexture>& target = odd ? rt2 : rt1;
    if (paint) {
        Engine::Graphics::Blit(source, target, paint);
    } else {
        Engine::Graphics::Blit(source, target);
    }
    return target;
}

}  // namespace PaintTurns
