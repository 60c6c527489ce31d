// Tests of the surface shaders' registration: every name found, a second registration harmless.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshKernel.h"
#include "engine/render/ShaderRegistry.h"
#include "gameplay/shaders/SurfaceShaders.h"
#include "tests/gameplay/shaders/SurfaceShaderTestSupport.h"

// Each world-based case builds a ShaderWorld, which clears the registry, registers the surface
// shaders and clears again on destruction, so no case sees another's registrations. The cases then
// ask the registry by name, or look at the type of the kernel a found shader holds. The name
// mapping needs no engine and is tested without a world.
TEST(SurfaceShaders, RegistersEveryKernelUnderItsName) {
    SurfaceShaderTests::ShaderWorld world;
    for (const char* name : {"InitBlack", "Coffee/PerfectFill", "Coffee/SurfaceResult", "ProgressCheckerRedShader",
                             "ProgressCheckerGreenShader", "ProgressCheckerBlueShader"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Engine::ShaderRegistry::IsRegistered(name));
        EXPECT_TRUE(Engine::Shader::Find(name));
    }
}

// The ShaderWorld constructor has already registered once, so the explicit call here is the
// second, and the names are captured between the two.
TEST(SurfaceShaders, SecondRegistrationChangesNothing) {
    SurfaceShaderTests::ShaderWorld world;
    const auto before = Engine::ShaderRegistry::Names();
    EXPECT_NO_THROW(RegisterSurfaceShaders());
    EXPECT_EQ(Engine::ShaderRegistry::Names(), before);
}

// A pointer dynamic_cast gives null when the kernel is of another type, so InitBlack serves as the
// counterexample to the mesh-drawing result shader.
TEST(SurfaceShaders, OnlyTheResultShaderDrawsMeshes) {
    SurfaceShaderTests::ShaderWorld world;
    EXPECT_NE(dynamic_cast<Engine::MeshKernel*>(&Engine::Shader::Find(SurfaceShaders::SurfaceResult)->kernel()),
              nullptr);
    EXPECT_EQ(dynamic_cast<Engine::MeshKernel*>(&Engine::Shader::Find(SurfaceShaders::InitBlack)->kernel()), nullptr);
}

TEST(SurfaceShaders, ProgressCheckerNamesFollowTheChannel) {
    EXPECT_STREQ(SurfaceShaders::ProgressCheckerName(RGBChannelType::R), "ProgressCheckerRedShader");
    EXPECT_STREQ(SurfaceShaders::ProgressCheckerName(RGBChannelType::G), "ProgressCheckerGreenShader");
    EXPECT_STREQ(SurfaceShaders::ProgressCheckerName(RGBChannelType::B), "ProgressCheckerBlueShader");
    // None has no checker and gives a null pointer, not an empty string, so a caller must test for
    // it before using the name.
    EXPECT_EQ(SurfaceShaders::ProgressCheckerName(RGBChannelType::None), nullptr);
}
