// One colour per column, repeated down the rows.
#include "devtools/devmenu/ShaderUtils.h"

#include <vector>

namespace ShaderUtils {

// Samples the gradient once per column, copies that colour down the column in a buffer, then hands
// the whole buffer to the texture. At width 256 the last sample is 255/256, so the value at
// exactly 1 is not used.
Engine::Ref<Engine::Texture2D> GenerateTextureFromGradient(const Engine::Gradient& gradient, int width, int height) {
    auto texture = Engine::Object::Create<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    texture->SetAnisoLevel(8);
    std::vector<Engine::Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int x = 0; x < width; ++x) {
        const Engine::Color color = gradient.Evaluate(static_cast<float>(x) / static_cast<float>(width));
        // Pixels lie row after row: at width 256, column 3 of row 2 is 2 * 256 + 3 = 515.
        for (int y = 0; y < height; ++y) pixels[static_cast<size_t>(y) * width + x] = color;
    }
    texture->SetPixels(pixels);
    texture->Apply(false);
    return texture;
}

}  // namespace ShaderUtils
