// Tests of the paint textures' clear.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "gameplay/shaders/InitBlackKernel.h"
#include "tests/gameplay/shaders/SurfaceShaderTestSupport.h"

using namespace SurfaceShaderTests;

// Blits a paint texture onto itself with the InitBlack shader and compares the result with zeros,
// once on a small patterned texture and once on a large uniform one.
TEST(InitBlackKernel, SelfBlitClearsEveryChannelOfEveryPixel) {
    ShaderWorld world;
    // The four bytes of a pixel are consecutive values, so at most one of them wraps to 0 and a
    // channel the clear left alone would show.
    auto paint = MakePaint(37, 19, [](int x, int y, int c) { return static_cast<uint8_t>(x * 7 + y * 3 + c + 1); });
    auto material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(SurfaceShaders::InitBlack));
    // A colour on the material does not matter: the clear is always black and transparent.
    material->SetColor("_Color", Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    Engine::Graphics::Blit(paint, paint, material);
    EXPECT_EQ(Bytes(*paint), std::vector<uint8_t>(37 * 19 * 4, 0));
}

TEST(InitBlackKernel, ClearsALargeTargetOnManyThreads) {
    ShaderWorld world;
    // Every byte starts at 200, so a band of rows left out would show.
    auto paint = MakePaint(512, 512, [](int, int, int) { return static_cast<uint8_t>(200); });
    auto material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(SurfaceShaders::InitBlack));
    Engine::Graphics::Blit(paint, paint, material);
    EXPECT_EQ(Bytes(*paint), std::vector<uint8_t>(512 * 512 * 4, 0));
}
