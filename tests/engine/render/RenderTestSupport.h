// Shared arrangements of the render tests: a clean engine and shader state, small texture builders and the
// comparison with golden pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/objects/World.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"

namespace RenderTests {

// A fresh world, only the built-in shaders, no globals and the default thread count, before and after.
class RenderWorld {
public:
    RenderWorld() { Reset(); }
    ~RenderWorld() { Reset(); }
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

private:
    static void Reset() {
        Engine::ShaderRegistry::ResetForTests();
        Engine::Shader::ClearGlobals();
        Engine::KernelRunner::SetThreadCount(0);
        Engine::RenderTexture::SetActive({});
    }
    Engine::TestWorld world;
};

// A readable texture holding the given bytes (row 0 first) in the given layout.
inline Engine::Ref<Engine::Texture2D> MakeTexture(int width, int height, Engine::TextureFormat format,
                                                  const std::vector<uint8_t>& bytes) {
    auto texture = Engine::Object::Create<Engine::Texture2D>(width, height, format, false);
    texture->LoadRawTextureData(bytes);
    return texture;
}

// Bytes that differ from pixel to pixel and channel to channel, reproducibly.
inline std::vector<uint8_t> NoiseBytes(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    uint32_t state = seed;
    for (uint8_t& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

inline std::vector<uint8_t> Bytes(const Engine::RenderTexture& texture) {
    auto view = texture.colorBuffer();
    return {view.begin(), view.end()};
}

// Expects the texture's pixels to equal, byte for byte, the PNG of that name in the golden folder. With
// BREWDOCK_WRITE_GOLDEN set it writes the PNG from the texture instead and skips the test.
inline void ExpectMatchesGoldenIn(const std::filesystem::path& folder, const Engine::RenderTexture& texture,
                                  const char* name) {
    const auto path = folder / name;
    if (std::getenv("BREWDOCK_WRITE_GOLDEN")) {
        ASSERT_TRUE(texture.WritePng(path.string()));
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Engine::Detail::DecodedImage golden;
    std::string error;
    ASSERT_TRUE(Engine::Detail::DecodeImage(bytes, golden, error)) << path << ": " << error;
    ASSERT_EQ(golden.width, texture.width());
    ASSERT_EQ(golden.height, texture.height());
    const auto pixels = texture.colorBuffer();
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), golden.rgba.begin(), golden.rgba.end())) << path;
}

// The same with the render tests' own folder, tests/engine/render/golden.
inline void ExpectMatchesGolden(const Engine::RenderTexture& texture, const char* name) {
    ExpectMatchesGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", texture, name);
}

}  // namespace RenderTests
