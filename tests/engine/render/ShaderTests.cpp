// Shaders by name from the kernel registry, property ids, and global shader values.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderRegistry.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using RenderTests::RenderWorld;

namespace {

// Tests the path from a shader name to a usable shader, and the ids and global values that shaders
// read. A factory registered under a name builds a kernel, Shader::Find wraps it in a shader
// shared by later lookups, and the kernel's pass count shows which factory was used. PassesKernel
// exists for that: it reports the count it was given and draws nothing. Registry and globals are
// process-wide, so tests that change them hold a RenderWorld; the property id tests do without one
// and rely on ids staying the same once given.
class PassesKernel : public ShaderKernel {
public:
    explicit PassesKernel(int passes) : passes(passes) {}
    int passCount() const override { return passes; }
    void Run(const KernelContext&, const PixelBand&) const override {}

private:
    int passes;
};

}  // namespace

TEST(Shader, PropertyIdsAreStableAndDistinct) {
    const int mainTex = Shader::PropertyToID("_MainTex");
    // Valid ids start above 0, which leaves 0 free as an id without a name; PropertyName(0) below
    // gives an empty string.
    EXPECT_GT(mainTex, 0);
    EXPECT_EQ(Shader::PropertyToID("_MainTex"), mainTex);
    // The name is assembled at run time so that the match must come from the characters, not from
    // the address of a literal.
    EXPECT_EQ(Shader::PropertyToID(std::string("_Main") + "Tex"), mainTex);
    EXPECT_NE(Shader::PropertyToID("_MaskR"), mainTex);
    EXPECT_NE(Shader::PropertyToID("_maintex"), mainTex);
    EXPECT_EQ(Shader::PropertyName(mainTex), "_MainTex");
    EXPECT_EQ(Shader::PropertyName(0), "");
    // An id far beyond those handed out also gives an empty name rather than an out-of-range read.
    EXPECT_EQ(Shader::PropertyName(1 << 30), "");
}

TEST(Shader, PropertyIdsAgreeAcrossThreads) {
    constexpr int kThreads = 8;
    constexpr int kNames = 200;
    // Sized in full before the threads start: each thread writes just its own row, so the results
    // need no lock and no vector reallocates meanwhile.
    std::vector<std::vector<int>> seen(kThreads, std::vector<int>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kNames; ++i) {
                // Each thread starts at another name, so first uses race.
                const int n = (i + t * 37) % kNames;
                // The result is stored by name number, not by loop step, so rows can be compared.
                // Thread 2 starts at name 74, and thread 7 at 259 % 200 = 59.
                seen[t][n] = Shader::PropertyToID("_ThreadedProperty" + std::to_string(n));
            }
        });
    }
    // All writes to seen must be finished before the main thread reads it, and a joinable thread
    // must not be destroyed.
    for (std::thread& thread : threads) thread.join();
    std::set<int> distinct;
    for (int n = 0; n < kNames; ++n) {
        distinct.insert(seen[0][n]);
        for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][n], seen[0][n]) << n;
        EXPECT_EQ(seen[0][n], Shader::PropertyToID("_ThreadedProperty" + std::to_string(n)));
    }
    // Agreement alone would also hold if two names shared an id; 200 different ids rule that out.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kNames));
}

TEST(Shader, FindSharesOneShaderPerRegisteredName) {
    RenderWorld world;
    ShaderRegistry::Register("Test/Passes", [] { return std::make_unique<PassesKernel>(3); });
    auto shader = Shader::Find("Test/Passes");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->name(), "Test/Passes");
    EXPECT_EQ(shader->passCount(), 3);
    EXPECT_TRUE(Shader::Find("Test/Passes") == shader);
    EXPECT_FALSE(Shader::Find("Test/Missing"));
    EXPECT_TRUE(Shader::Find(BuiltinShaders::Clear));
    EXPECT_TRUE(Shader::Find(BuiltinShaders::Copy));
}

TEST(Shader, ADestroyedOrReRegisteredShaderIsMadeAgain) {
    RenderWorld world;
    ShaderRegistry::Register("Test/Passes", [] { return std::make_unique<PassesKernel>(1); });
    auto first = Shader::Find("Test/Passes");
    // The lookup that follows must notice that its shared shader is gone and build another from
    // the factory, which is still registered.
    Object::DestroyImmediate(first);
    auto second = Shader::Find("Test/Passes");
    ASSERT_TRUE(second);
    EXPECT_FALSE(second == first);
    // The name has to be free before it is registered again, since a duplicate throws.
    ASSERT_TRUE(ShaderRegistry::Unregister("Test/Passes"));
    EXPECT_FALSE(Shader::Find("Test/Passes"));
    ShaderRegistry::Register("Test/Passes", [] { return std::make_unique<PassesKernel>(2); });
    // Two passes prove that the new factory ran; a shader left over from the first registration
    // would report 1.
    EXPECT_EQ(Shader::Find("Test/Passes")->passCount(), 2);
}

TEST(ShaderRegistry, RejectsDuplicateAndEmptyRegistrations) {
    RenderWorld world;
    auto factory = [] { return std::make_unique<PassesKernel>(1); };
    ShaderRegistry::Register("Test/Once", factory);
    try {
        ShaderRegistry::Register("Test/Once", factory);
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "A shader named 'Test/Once' is already registered.");
        EXPECT_EQ(error.ParamName(), "name");
    }
    EXPECT_THROW(ShaderRegistry::Register("", factory), Core::ArgumentException);
    EXPECT_THROW(ShaderRegistry::Register("Test/Null", nullptr), Core::ArgumentNullException);
    // Built-in names count as taken, and the next line shows that they cannot be removed to make
    // room.
    EXPECT_THROW(ShaderRegistry::Register(BuiltinShaders::Copy, factory), Core::ArgumentException);
    EXPECT_FALSE(ShaderRegistry::Unregister(BuiltinShaders::Copy));
    // The rejected calls left nothing behind: neither the empty name nor "Test/Null" appears in
    // the list.
    EXPECT_EQ(ShaderRegistry::Names(),
              (std::vector<std::string>{BuiltinShaders::Clear, BuiltinShaders::Copy, "Test/Once"}));
    ShaderRegistry::ResetForTests();
    EXPECT_FALSE(ShaderRegistry::IsRegistered("Test/Once"));
}

TEST(Shader, GlobalValuesAndTheEngineTime) {
    RenderWorld world;
    const int speed = Shader::PropertyToID("_GlobalSpeed");
    Shader::SetGlobalFloat("_GlobalSpeed", 2.5f);
    EXPECT_EQ(Shader::GetGlobalFloat(speed), 2.5f);
    // The same stored 2.5 is read as an integer and gives 2.
    EXPECT_EQ(Shader::GetGlobalInt(speed), 2);
    EXPECT_TRUE(ExactlyEqual(Shader::GetGlobalVector(Shader::PropertyToID("_Time")), Vector4::zero));
    Shader::SetGlobalVector("_Time", Vector4(1, 2, 3, 4));
    EXPECT_TRUE(ExactlyEqual(Shader::GetGlobalVector(Shader::PropertyToID("_Time")), Vector4(1, 2, 3, 4)));
    Shader::ClearGlobals();
    // Clearing removes the value but not the id, so the id fetched at the start can still be used
    // and reads 0.
    EXPECT_EQ(Shader::GetGlobalFloat(speed), 0.0f);
}
