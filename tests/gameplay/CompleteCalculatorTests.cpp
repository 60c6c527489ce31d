// The earlier painter's coverage meter: the mask's own count, the painted share, refused sizes, the cadence of
// Calculate and a missing compute shader.
#include <gtest/gtest.h>

#include <string>

#include "core/errors/Exception.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/CompleteCalculator.h"
#include "tests/gameplay/EarlierPipelineRig.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using GameplayTests::MaskOf;

class Calculators : public ::testing::Test {
protected:
    Calculators() { Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources"); }

    // A paint texture of size whose pixels are white where painted(x, y) holds.
    static Engine::Ref<Engine::RenderTexture> Paint(int size, const std::function<bool(int, int)>& painted) {
        auto texture = Engine::Object::Create<Engine::RenderTexture>(size, size, 0);
        auto pixels = texture->colorBuffer();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint8_t value = painted(x, y) ? 255 : 0;
                for (int c = 0; c < 3; ++c) pixels[(static_cast<size_t>(y) * size + x) * 4 + c] = value;
            }
        }
        return texture;
    }

    GameplayTests::ContentWorld content;
};

// The left half of a 64-pixel mask is white (one column a byte short of white, so it stays outside).
Engine::Ref<Engine::Texture2D> LeftHalfMask() {
    return MaskOf(64, [](int x, int) -> uint8_t { return x < 31 ? 255 : (x == 31 ? 242 : (x == 32 ? 241 : 0)); });
}

}  // namespace

TEST_F(Calculators, TheMaskCountsItsOwnWhitePixelsAndAHalfPaintedMaskReadsOneHalf) {
    auto paint = Paint(64, [](int x, int y) { return x < 32 && y < 32; });
    CompleteCalculator calculator(paint, LeftHalfMask());
    EXPECT_EQ(calculator.TotalWhitePixelsOnMask(), 32 * 64);
    EXPECT_FLOAT_EQ(calculator.GetCurrentProgress(), 0.5f);
    // Painting outside the mask adds nothing.
    CompleteCalculator full(Paint(64, [](int, int) { return true; }), LeftHalfMask());
    EXPECT_FLOAT_EQ(full.GetCurrentProgress(), 1.0f);
}

TEST_F(Calculators, AMaskWithoutAWhitePixelReadsNothingRatherThanDividingByZero) {
    CompleteCalculator calculator(Paint(64, [](int, int) { return true; }),
                                  MaskOf(64, [](int, int) -> uint8_t { return 0; }));
    EXPECT_EQ(calculator.TotalWhitePixelsOnMask(), 0);
    EXPECT_EQ(calculator.GetCurrentProgress(), 0.0f);
}

TEST_F(Calculators, MasksOfAnotherWidthOrHeightAreRefused) {
    struct Case {
        int width;
        int height;
    };
    for (const Case& size : {Case{32, 64}, Case{64, 32}}) {
        auto mask =
            Engine::Object::Create<Engine::Texture2D>(size.width, size.height, Engine::TextureFormat::R8, false);
        try {
            CompleteCalculator calculator(Paint(64, [](int, int) { return false; }), mask);
            ADD_FAILURE() << size.width << " x " << size.height << " accepted";
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.Message(), "Mask and RenderTexture must has equal sizes!");
        }
    }
}

TEST_F(Calculators, CalculateMeasuresOnItsThirtyFirstCallAndThenEveryThirtiethBlendingATenth) {
    auto paint = Paint(64, [](int x, int y) { return x < 32 && y < 32; });
    CompleteCalculator calculator(paint, LeftHalfMask());
    float expected = 0.0f;
    float measured = 0.0f;
    for (int call = 1; call <= 61; ++call) {
        if (call == 31) measured = 0.5f;
        if (call == 61) measured = 0.0f;
        expected = measured * 0.1f + expected * 0.9f;
        ASSERT_FLOAT_EQ(calculator.Calculate(), expected) << "call " << call;
        if (call == 31) {
            EXPECT_EQ(calculator.Steps(), 0);
            // Paint wiped after a measurement is not seen until the next one.
            for (uint8_t& byte : paint->colorBuffer()) byte = 0;
        }
    }
    EXPECT_EQ(calculator.LastProgress(), 0.0f);  // the 61st call saw the wiped paint
    EXPECT_EQ(calculator.Steps(), 0);
}

TEST_F(Calculators, AMissingComputeShaderFailsTheConstructorByName) {
    content.ForgetLoadedFiles();  // the temporary content root, without the shader
    try {
        CompleteCalculator calculator(Paint(64, [](int, int) { return false; }), LeftHalfMask());
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_NE(error.Message().find("CompleteComputingShader"), std::string::npos) << error.Message();
    }
}

TEST_F(Calculators, ReleasedBuffersReadNothing) {
    CompleteCalculator calculator(Paint(64, [](int, int) { return true; }), LeftHalfMask());
    calculator.DisposeBuffers();
    calculator.DisposeBuffers();
    EXPECT_FALSE(calculator.HasBuffers());
    EXPECT_EQ(calculator.GetCurrentProgress(), 0.0f);
}
