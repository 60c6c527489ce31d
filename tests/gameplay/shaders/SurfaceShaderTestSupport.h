// Shared arrangement of the surface shader tests: a clean engine with only the built-in and surface shaders, and
// builders for masks and paint textures filled by a rule per pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/objects/World.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"
#include "gameplay/shaders/SurfaceShaders.h"

namespace SurfaceShaderTests {

// Registers the surface shaders in a fresh engine; leaves only the built-in ones and default threads behind.
class ShaderWorld {
public:
    ShaderWorld() {
        Reset();
        RegisterSurfaceShaders();
    }
    ~ShaderWorld() { Reset(); }
    ShaderWorld(const ShaderWorld&) = delete;
    ShaderWorld& operator=(const ShaderWorld&) = delete;

private:
    static void Reset() {
        Engine::ShaderRegistry::ResetForTests();
        Engine::Shader::ClearGlobals();
        Engine::KernelRunner::SetThreadCount(0);
        Engine::RenderTexture::SetActive({});
    }
    Engine::TestWorld world;
};

// An R8 mask whose byte at (x, y) is value(x, y); row 0 is v = 0.
inline Engine::Ref<Engine::Texture2D> MakeMask(int width, int height, const std::function<uint8_t(int, int)>& value) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bytes[static_cast<size_t>(y) * width + x] = value(x, y);
    }
    auto texture = Engine::Object::Create<Engine::Texture2D>(width, height, Engine::TextureFormat::R8, false);
    texture->LoadRawTextureData(bytes);
    return texture;
}

// A render texture (as the paint textures are) whose channels at (x, y) are rgba(x, y, channel).
inline Engine::Ref<Engine::RenderTexture> MakePaint(int width, int height,
                                                    const std::function<uint8_t(int, int, int)>& rgba) {
    auto texture = Engine::Object::Create<Engine::RenderTexture>(width, height, 0);
    auto pixels = texture->colorBuffer();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 4; ++c) pixels[(static_cast<size_t>(y) * width + x) * 4 + c] = rgba(x, y, c);
        }
    }
    return texture;
}

inline std::vector<uint8_t> Bytes(const Engine::RenderTexture& texture) {
    auto view = texture.colorBuffer();
    return {view.begin(), view.end()};
}

inline std::vector<uint8_t> PixelAt(const Engine::RenderTexture& texture, int x, int y) {
    auto view = texture.colorBuffer();
    const size_t at = (static_cast<size_t>(y) * texture.width() + x) * 4;
    return {view[at], view[at + 1], view[at + 2], view[at + 3]};
}

}  // namespace SurfaceShaderTests
