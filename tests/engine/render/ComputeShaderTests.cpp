// Compute shaders: programs of named kernels loaded from a JSON asset, values bound per kernel, dispatch over
// thread groups, and the integer buffers they write.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/render/ComputeProgramRegistry.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/resources/JsonAssetTestSupport.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

using namespace Engine;

namespace {

// "Groups" writes, for each group, its flattened index into "Out" at the slot x + 3 y + 6 z, plus "Offset";
// "Corner" copies the red byte of the bottom-left texel of "Source" into "Out"[0].
class Programs : public ::testing::Test {
protected:
    // The registry is global, so it is emptied before the test program goes in. The kernels
    // capture the property ids by value, because the registry keeps them after this constructor
    // has returned. Their order here decides their indexes: "Groups" is 0 and "Corner" is 1, which
    // tests below rely on.
    Programs() {
        ComputeProgramRegistry::ResetForTests();
        const int out = Shader::PropertyToID("Out");
        const int offset = Shader::PropertyToID("Offset");
        const int source = Shader::PropertyToID("Source");
        ComputeProgramRegistry::Register("Test/Program", {{"Groups",
                                                           [=](const ComputeContext& context, ThreadGroupId group) {
                                                               // The buffer is looked up by the property id on each
                                                               // call, so the kernel sees whatever the shader has
                                                               // bound at the time of the dispatch.
                                                               std::span<int> values = context.Buffer(out);
                                                               // The factors fit a dispatch of 3 x 2 x 2 groups: 3
                                                               // slots per row and 3 * 2 = 6 per layer, so the last
                                                               // group (2, 1, 1) lands in slot 2 + 3 + 6 = 11.
                                                               const int slot = group.x + 3 * group.y + 6 * group.z;
                                                               // The guard skips groups beyond the end of a smaller
                                                               // buffer. What gets stored is the running number of
                                                               // the call plus the offset, so a slot tells when its
                                                               // group ran.
                                                               if (slot < static_cast<int>(values.size()))
                                                                   values[static_cast<size_t>(slot)] =
                                                                       ++calls + context.GetInt(offset);
                                                           }},
                                                          {"Corner", [=](const ComputeContext& context, ThreadGroupId) {
                                                               std::span<int> values = context.Buffer(out);
                                                               // The sampler tests false when no texture is bound,
                                                               // and the kernel then writes -1, a value no byte can
                                                               // have, so a test can tell "unbound" from black.
                                                               const TextureSampler texture = context.Texture(source);
                                                               if (!values.empty())
                                                                   values[0] = texture ? texture.Row(0)[0] : -1;
                                                           }}});
        ComputeShader::RegisterAsset();
    }
    // The registry outlives the fixture, so it is emptied again for the tests that follow.
    ~Programs() override { ComputeProgramRegistry::ResetForTests(); }

    // Inside the fixture a call to Shader() finds this helper, which hides the engine class of
    // that name. Shader::PropertyToID in the constructor still works, because a name in front of
    // :: is looked up among types and namespaces and ignores functions.
    Ref<ComputeShader> Shader(const char* program = "Test/Program") {
        auto shader = Object::Create<ComputeShader>();
        shader->SetProgram(program);
        return shader;
    }

    ResourcesTests::ResourcesWorld resources;
    // Static, so the kernels can count without capturing the fixture. The value carries over from
    // one test to the next, so a test that checks it must set it to 0 first.
    inline static int calls = 0;
};

}  // namespace

TEST_F(Programs, DispatchRunsTheKernelOncePerGroupInXThenYThenZOrder) {
    calls = 0;
    auto shader = Shader();
    const int kernel = shader->FindKernel("Groups");
    // One slot for each of the 3 * 2 * 2 groups, so the kernel's bounds guard skips none of them.
    auto buffer = std::make_shared<ComputeBuffer>(12);
    shader->SetBuffer(kernel, "Out", buffer);
    shader->SetInt("Offset", 100);
    shader->Dispatch(kernel, 3, 2, 2);
    std::vector<int> values(12);
    buffer->GetData(values);
    // Rising values mean that call order equals slot order, which holds just when x runs fastest,
    // then y, then z. Group (0, 1, 0) is the fourth call and owns slot 3, hence 104.
    EXPECT_EQ(values, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}));
}

TEST_F(Programs, TexturesAndBuffersBelongToOneKernelAndIntegersToTheShader) {
    auto shader = Shader();
    const int corner = shader->FindKernel("Corner");
    auto texture = Object::Create<Texture2D>(2, 2, TextureFormat::R8, false);
    // One byte per texel with the bottom row first, so 77 is the bottom-left texel that the kernel
    // reads.
    texture->LoadRawTextureData(std::vector<uint8_t>{77, 0, 0, 0});
    auto buffer = std::make_shared<ComputeBuffer>(1);
    // Bound once: the buffer stays with the kernel through all three dispatches below, and just
    // the texture binding changes.
    shader->SetBuffer(corner, "Out", buffer);
    shader->Dispatch(corner, 1, 1, 1);
    int value = 0;
    buffer->GetData(std::span<int>(&value, 1));
    EXPECT_EQ(value, -1);  // nothing bound to "Source"

    shader->SetTexture(shader->FindKernel("Groups"), "Source", texture);
    shader->Dispatch(corner, 1, 1, 1);
    buffer->GetData(std::span<int>(&value, 1));
    EXPECT_EQ(value, -1);  // bound to the other kernel

    shader->SetTexture(corner, "Source", texture);
    shader->Dispatch(corner, 1, 1, 1);
    buffer->GetData(std::span<int>(&value, 1));
    // The same texture under the same name is seen once it is bound to the kernel that is
    // dispatched.
    EXPECT_EQ(value, 77);
}

TEST_F(Programs, UnknownKernelsIndexesAndCountsAreRefused) {
    auto shader = Shader();
    EXPECT_TRUE(shader->HasKernel("Corner"));
    EXPECT_FALSE(shader->HasKernel("Missing"));
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        (void)shader->FindKernel("Missing");
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Kernel 'Missing' not found.");
    }
    // The program has kernels 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(shader->Dispatch(2, 1, 1, 1), Core::ArgumentOutOfRangeException);
    // The index is refused even though there is no buffer to bind.
    EXPECT_THROW(shader->SetBuffer(-1, "Out", nullptr), Core::ArgumentOutOfRangeException);
    // A negative group count is an error, whereas a count of 0 on the next line is a valid
    // dispatch that does nothing.
    EXPECT_THROW(shader->Dispatch(0, -1, 1, 1), Core::ArgumentOutOfRangeException);
    shader->Dispatch(0, 0, 1, 1);  // nothing to run
    auto empty = Object::Create<ComputeShader>();
    EXPECT_THROW(empty->SetProgram("Nobody/Registered"), Core::ArgumentException);
    // The refused name leaves the shader without kernels and not in some half-set state.
    EXPECT_EQ(empty->kernelCount(), 0);
}

TEST_F(Programs, AnAssetNamingARegisteredProgramLoadsAndOneNamingNoneIsRefused) {
    resources.Write("Good.json", ResourcesTests::TypedJson<ComputeShader>(R"({"program": "Test/Program"})"));
    resources.Write("Bad.json", ResourcesTests::TypedJson<ComputeShader>(R"({"program": "Nobody/Registered"})"));
    auto good = Resources::Load<ComputeShader>("Good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->program(), "Test/Program");
    // Index 1 shows that the kernels keep the order of registration; sorted by name, "Corner"
    // would come first.
    EXPECT_EQ(good->FindKernel("Corner"), 1);

    // Capturing starts after the good asset has loaded, so the count below belongs to the bad one
    // alone.
    LogCapture log;
    EXPECT_FALSE(Resources::Load<ComputeShader>("Bad"));
    // A refused program does not throw out of Load: the caller gets null and one error is logged.
    EXPECT_EQ(log.Entries(LogType::Error).size(), 1u);
    EXPECT_FALSE(Resources::Load<ComputeShader>("Missing"));
}

TEST(ComputeBuffer, HoldsItsCountOfIntegersUntilReleased) {
    ComputeBuffer buffer(4);
    EXPECT_EQ(buffer.count(), 4);
    const std::vector<int> written{5, 6};
    buffer.SetData(written);
    // Filled with -1 so that the zeros expected below must come from the buffer and not from a
    // fresh vector.
    std::vector<int> read(4, -1);
    buffer.GetData(read);
    // A shorter write is accepted and changes the leading elements; the other two are still at
    // their initial 0.
    EXPECT_EQ(read, (std::vector<int>{5, 6, 0, 0}));
    // Five values do not fit a count of four. The call is refused as a whole, and reading more
    // than the count is refused in the same way.
    EXPECT_THROW(buffer.SetData(std::vector<int>(5)), Core::ArgumentException);
    std::vector<int> tooMany(5);
    EXPECT_THROW(buffer.GetData(tooMany), Core::ArgumentException);

    buffer.Release();
    // Releasing twice is allowed, so an owner need not keep track of whether it has done so.
    buffer.Release();
    EXPECT_FALSE(buffer.IsValid());
    EXPECT_EQ(buffer.count(), 0);
    EXPECT_TRUE(buffer.Elements().empty());
    // Being released is reported as a wrong state, not as a wrong argument, although the span is
    // now larger than the count of 0.
    EXPECT_THROW(buffer.GetData(read), Core::InvalidOperationException);
    EXPECT_THROW(ComputeBuffer(0), Core::ArgumentOutOfRangeException);
}
