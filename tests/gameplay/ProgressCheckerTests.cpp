// Tests of the coverage meter: the counts it decodes, the one-call lag, its set-up from the hubs, disposal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/ProgressChecker.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "tests/gameplay/shaders/SurfaceShaderTestSupport.h"

using SurfaceShaderTests::MakeMask;
using SurfaceShaderTests::MakePaint;

namespace {

// Checks a coverage meter that compares one colour channel of a 512 x 512 paint texture with a
// mask and reports pixel counts and a progress share. A pass condenses the picture into a 16 x 16
// result whose four channels hold shares per cell, and CalculateProgress turns those back into
// pixel counts. Current and Final wrap the two ways to ask: the first answers with the pass
// before, the second measures and answers in one call. The shader registry, the active render
// target and the warn-once state are global, so the fixture resets them on both sides of a test.
class ProgressCheckerTest : public ::testing::Test {
protected:
    ProgressCheckerTest() {
        Engine::ShaderRegistry::ResetForTests();
        Engine::RenderTexture::SetActive({});
        ProgressChecker::ResetWarningsForTests();
        // Has to follow the registry reset above, which would otherwise throw these shaders away
        // again.
        RegisterSurfaceShaders();
        // The left half is mask: 256 x 512 = 131072 pixels, the number most counts below are built
        // from.
        half = MakeMask(512, 512, [](int x, int) { return static_cast<uint8_t>(x < 256 ? 255 : 0); });
    }
    ~ProgressCheckerTest() override {
        Engine::ShaderRegistry::ResetForTests();
        Engine::RenderTexture::SetActive({});
        ProgressChecker::ResetWarningsForTests();
    }

    // The score picture's paint: red over the left half, plus the strip x 256..287 of the lower half.
    static Engine::Ref<Engine::RenderTexture> ScorePaint() {
        return MakePaint(512, 512, [](int x, int y, int c) {
            return static_cast<uint8_t>(c == 0 && (x < 256 || (x < 288 && y < 256)) ? 255 : 0);
        });
    }
    static void Clear(const Engine::Ref<Engine::RenderTexture>& paint) {
        // Wipes the paint between two calls, so a test can tell which state of the picture a count
        // was taken from.
        paint->Clear(false, true, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }

    GameplayTests::ContentWorld content;
    Engine::Ref<Engine::Texture2D> half;
};

struct Counts {
    // No count can be -1, so an output the checker fails to write stands out. After Current,
    // outOut keeps its -1, because GetCurrentProgress does not report it.
    int mask = -1, inmask = -1, outmask = -1, outOut = -1;
    float progress = -1.0f;
};

// Each call also starts the next measurement, so calling it changes what the following call
// returns.
Counts Current(ProgressChecker& checker) {
    Counts c;
    c.progress = checker.GetCurrentProgress(c.mask, c.inmask, c.outmask);
    return c;
}

Counts Final(ProgressChecker& checker) {
    Counts c;
    c.progress = checker.GetFinalProgress(c.mask, c.inmask, c.outmask, c.outOut);
    return c;
}

}  // namespace

// Progress is painted mask pixels over mask pixels, 131072 / 131072, so the 8192 spilled outside
// do not lower it. outOut counts the pixels outside the mask whether painted or not: 262144 -
// 131072 = 131072.
TEST_F(ProgressCheckerTest, FinalCountsOfTheScorePicture) {
    auto paint = ScorePaint();
    ProgressChecker checker(paint, half, half, RGBChannelType::R);
    const Counts c = Final(checker);
    EXPECT_EQ(c.mask, 131072);
    EXPECT_EQ(c.inmask, 131072);
    EXPECT_EQ(c.outmask, 8192);  // 32 x 256
    EXPECT_EQ(c.outOut, 131072);
    EXPECT_FLOAT_EQ(c.progress, 1.0f);
}

TEST_F(ProgressCheckerTest, CurrentProgressAnswersThePreviousPass) {
    auto paint = ScorePaint();
    ProgressChecker checker(paint, half, half, RGBChannelType::R);
    // A fresh checker has no pass yet: everything 0; this call measures the painted picture.
    Counts first = Current(checker);
    EXPECT_EQ(first.mask, 0);
    EXPECT_EQ(first.inmask, 0);
    EXPECT_EQ(first.outmask, 0);
    EXPECT_FLOAT_EQ(first.progress, 0.0f);

    // Wiped before the second call. That call must still report the painted picture, which shows
    // that its numbers were fixed by the first pass.
    Clear(paint);
    Counts second = Current(checker);  // the painted picture, measured by the first call
    EXPECT_EQ(second.mask, 131072);
    EXPECT_EQ(second.inmask, 131072);
    EXPECT_EQ(second.outmask, 8192);
    EXPECT_FLOAT_EQ(second.progress, 1.0f);

    Counts third = Current(checker);  // the cleared picture, measured by the second call
    // The mask texture was not wiped, so its count stays while the painted counts fall to 0.
    EXPECT_EQ(third.mask, 131072);
    EXPECT_EQ(third.inmask, 0);
    EXPECT_EQ(third.outmask, 0);
    EXPECT_FLOAT_EQ(third.progress, 0.0f);
}

TEST_F(ProgressCheckerTest, AFreshPaintTextureReadsNothingPainted) {
    auto fresh = Engine::Object::Create<Engine::RenderTexture>(512, 512, 0);  // never created
    ProgressChecker checker(fresh, half, half, RGBChannelType::G);
    // The answer is dropped, as it comes from before any pass; the next call returns what this one
    // measured.
    Current(checker);
    const Counts c = Current(checker);
    EXPECT_EQ(c.mask, 131072);
    EXPECT_EQ(c.inmask, 0);
    EXPECT_EQ(c.outmask, 0);
    EXPECT_FLOAT_EQ(c.progress, 0.0f);
}

// The painted strip is 64 x 512 = 32768 pixels, a quarter of 131072. Its paint of 200 is about
// 0.78, above the border of 0.5, and such a pixel counts as a whole one, not as 0.78 of one.
TEST_F(ProgressCheckerTest, ProgressIsTheCoveredShareOfTheMask) {
    // A quarter of the mask painted: x < 64 of the left half.
    auto paint =
        MakePaint(512, 512, [](int x, int, int c) { return static_cast<uint8_t>(c == 2 && x < 64 ? 200 : 0); });
    ProgressChecker checker(paint, half, half, RGBChannelType::B);
    const Counts c = Final(checker);
    EXPECT_EQ(c.inmask, 32768);
    EXPECT_EQ(c.outmask, 0);
    EXPECT_FLOAT_EQ(c.progress, 0.25f);
}

// A mask value of 242, about 0.95, still does not count as mask. With a mask count of 0 there is
// nothing to divide by, and progress must come out as 0. Everything painted, 131072 + 8192, then
// lies outside.
TEST_F(ProgressCheckerTest, MaskWithoutPixelsGivesProgressZero) {
    auto paint = ScorePaint();
    auto empty = MakeMask(512, 512, [](int, int) { return static_cast<uint8_t>(242); });
    ProgressChecker checker(paint, empty, empty, RGBChannelType::R);
    const Counts c = Final(checker);
    EXPECT_EQ(c.mask, 0);
    EXPECT_EQ(c.inmask, 0);
    EXPECT_EQ(c.outmask, 131072 + 8192);
    EXPECT_EQ(c.outOut, 262144);
    EXPECT_FLOAT_EQ(c.progress, 0.0f);
}

// Feeds the decoder hand-made bytes in place of a measured picture. One of the 16 x 16 cells
// stands for 32 x 32 = 1024 pixels. The 0.5 is needed because a byte rarely holds a share exactly:
// 127 / 255 x 1024 is 509.99, which plain truncation would turn into 509 instead of 510.
TEST_F(ProgressCheckerTest, DecodeSumsEachShareRoundedOverTheCells) {
    struct Case {
        uint8_t share;
        int count;  // (int)(share / 255 x 1024 + 0.5) for one cell
    };
    const Case cases[] = {{0, 0}, {1, 4}, {2, 8}, {127, 510}, {128, 514}, {254, 1020}, {255, 1024}};
    auto paint = ScorePaint();
    ProgressChecker checker(paint, half, half, RGBChannelType::R);
    for (const Case& c : cases) {
        // Cast to int, as a uint8_t would be printed as a character.
        SCOPED_TRACE(int{c.share});
        // Cell 0 holds the share in every channel, cell 255 holds 255 in red only, the rest 0.
        std::vector<uint8_t> raw(16 * 16 * 4, 0);
        raw[0] = raw[1] = raw[2] = raw[3] = c.share;
        // A full last cell adds 1024 to the mask count alone. It proves that the sum reaches the
        // final cell, and keeps the mask count above 0 when the share is 0.
        raw[255 * 4] = 255;
        checker.ResultTexture()->LoadRawTextureData(raw);
        int mask = 0, inmask = 0, outmask = 0, outOut = 0;
        const float progress = checker.CalculateProgress(mask, inmask, outmask, outOut);
        EXPECT_EQ(mask, c.count + 1024);
        EXPECT_EQ(inmask, c.count);
        EXPECT_EQ(outmask, c.count);
        EXPECT_EQ(outOut, c.count);
        // For a share of 255 this is 1024 / 2048 = 0.5, for a share of 0 it is 0 / 1024.
        EXPECT_FLOAT_EQ(progress, static_cast<float>(c.count) / static_cast<float>(c.count + 1024));
    }
    // More painted than the mask holds (a worn mask) is clamped to 1.
    std::vector<uint8_t> raw(16 * 16 * 4, 0);
    // The mask count is 40 (10 / 255 x 1024 = 40.16) against 1024 painted, a ratio of 25.6 before
    // the clamp.
    raw[0] = 10;
    raw[1] = 255;
    checker.ResultTexture()->LoadRawTextureData(raw);
    int mask = 0, inmask = 0, outmask = 0, outOut = 0;
    EXPECT_FLOAT_EQ(checker.CalculateProgress(mask, inmask, outmask, outOut), 1.0f);
}

// Without a channel there is no material to measure with, so even the mask count is 0. The outputs
// are still written: they read 0, not the -1 they start from.
TEST_F(ProgressCheckerTest, ChannelNoneMeasuresNothing) {
    auto paint = ScorePaint();
    ProgressChecker checker(paint, half, half, RGBChannelType::None);
    EXPECT_FALSE(checker.BlitMaterial());
    EXPECT_EQ(checker.ReadChannel(), RGBChannelType::None);
    // Uses up the empty first answer, so the zeros below are not merely those of a fresh checker.
    Current(checker);
    const Counts c = Final(checker);
    EXPECT_EQ(c.mask, 0);
    EXPECT_EQ(c.inmask, 0);
    EXPECT_EQ(c.outmask, 0);
    EXPECT_EQ(c.outOut, 0);
    EXPECT_FLOAT_EQ(c.progress, 0.0f);
}

TEST_F(ProgressCheckerTest, MaterialBindsTheTexturesAndTheDeclaredDefaults) {
    auto paint = ScorePaint();
    // Differs from the half mask, so swapping the two mask bindings would be noticed.
    auto full = MakeMask(512, 512, [](int, int) { return static_cast<uint8_t>(255); });
    ProgressChecker checker(paint, half, full, RGBChannelType::G);
    auto material = checker.BlitMaterial();
    // Fatal, because the lines below dereference the material.
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader()->name(), "ProgressCheckerGreenShader");
    EXPECT_TRUE(material->GetTexture("_CurrentStateTexture") == paint);
    EXPECT_TRUE(material->GetTexture("_MaskTexture") == half);
    EXPECT_TRUE(material->GetTexture("_FullMaskTexture") == full);
    EXPECT_FLOAT_EQ(material->GetFloat("_CurrentPixelMultiplier"), 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_PixelAlphaBorderValue"), 0.5f);
    EXPECT_EQ(checker.ResultRenderingTexture()->width(), 16);
    EXPECT_EQ(checker.ResultRenderingTexture()->depth(), 0);
    EXPECT_EQ(checker.ResultRenderingTexture()->antiAliasing(), 1);
    EXPECT_EQ(checker.ResultTexture()->format(), Engine::TextureFormat::ARGB32);
    EXPECT_EQ(checker.ResultTexture()->filterMode(), Engine::FilterMode::Point);
    EXPECT_EQ(checker.ReadChannel(), RGBChannelType::G);
}

TEST_F(ProgressCheckerTest, MissingDistortionSettingsWarnOnceAndUseOne) {
    // Capturing starts before the first checker is built, since building it may already log the
    // warning.
    Engine::LogCapture log;
    auto paint = ScorePaint();
    ProgressChecker first(paint, half, half, RGBChannelType::R);
    // A surface asset without a settings asset has no entry either.
    Data::SetCoffeeSurface(Engine::ScriptableObject::CreateInstance<CoffeeSurfaceData>());
    // The second checker meets the same lack by another route and on another channel, yet adds no
    // warning: the warn-once state is shared between checkers, not kept in each.
    ProgressChecker second(paint, half, half, RGBChannelType::G);
    EXPECT_FLOAT_EQ(first.BlitMaterial()->GetFloat("_CurrentPixelMultiplier"), 1.0f);
    EXPECT_FLOAT_EQ(second.BlitMaterial()->GetFloat("_CurrentPixelMultiplier"), 1.0f);
    const auto warnings = log.Entries(Engine::LogType::Warning);
    // Fatal, so that the entry is not indexed when the list is empty.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].message,
              "ProgressChecker: no distortion settings for the current distortion type; the pixel multiplier is 1.");
}

// A paint of 64 is 0.251; doubled it is 0.502 and just passes the border of 0.5. The other
// multiplier, 1.5, would give 0.376 and count nothing, so the counts also show which of the two is
// used.
TEST_F(ProgressCheckerTest, MultiplierComesFromTheCurrentDistortionSettings) {
    content.WriteAsset<CommonDistortionSettings>("Settings/Distortion.json", R"({"settings": {
        "ClampedSpread": {"progressPixelMultiplier": 2.0, "resultPixelMultiplier": 1.5}}})");
    content.WriteAsset<CoffeeSurfaceData>("Data/Surface.json",
                                          R"({"settings": "Settings/Distortion", "distortionType": "ClampedSpread"})");
    Data::SetCoffeeSurface(Engine::Resources::Load<CoffeeSurfaceData>("Data/Surface"));
    // Stops here if the asset did not load, before the fallback multiplier of 1 could blur the
    // cause.
    ASSERT_TRUE(Data::CoffeeSurface());
    // Paint 64 / 255 reaches the border 0.5 only once doubled.
    auto paint = MakePaint(512, 512, [](int, int, int c) { return static_cast<uint8_t>(c == 0 ? 64 : 0); });
    Engine::LogCapture log;
    ProgressChecker checker(paint, half, half, RGBChannelType::R);
    EXPECT_FLOAT_EQ(checker.BlitMaterial()->GetFloat("_CurrentPixelMultiplier"), 2.0f);
    EXPECT_TRUE(log.Entries(Engine::LogType::Warning).empty());
    const Counts c = Final(checker);
    EXPECT_EQ(c.inmask, 131072);
    // The paint covers the whole picture, so the half outside the mask counts as fully painted
    // too.
    EXPECT_EQ(c.outmask, 131072);
}

TEST_F(ProgressCheckerTest, BorderComesFromTheUaOverrideOnlyWhileItIsOn) {
    auto ua = std::make_shared<UaService>();
    Services::SetUa(ua);
    // Sets the value without switching the override on; the first checker must therefore keep the
    // border of 0.5, which a paint of 200 (0.784) passes.
    ua->SetSurfaceParameter(UaService::SurfaceParameter::PixelTransp, 0.9f);
    auto paint = MakePaint(512, 512, [](int, int, int c) { return static_cast<uint8_t>(c == 0 ? 200 : 0); });
    ProgressChecker off(paint, half, half, RGBChannelType::R);
    EXPECT_FLOAT_EQ(off.BlitMaterial()->GetFloat("_PixelAlphaBorderValue"), 0.5f);
    EXPECT_EQ(Final(off).inmask, 131072);

    ua->SetSurfaceParameterEnabled(UaService::SurfaceParameter::PixelTransp, true);
    // A new checker is built after the switch, so its material is set up with the override on.
    ProgressChecker on(paint, half, half, RGBChannelType::R);
    EXPECT_FLOAT_EQ(on.BlitMaterial()->GetFloat("_PixelAlphaBorderValue"), 0.9f);
    EXPECT_EQ(Final(on).inmask, 0);  // 200 / 255 is below 0.9
}

TEST_F(ProgressCheckerTest, UnregisteredShaderIsAProgrammingMistake) {
    // Undoes the registration made by the fixture; the blue channel then asks for a shader that is
    // no longer there.
    Engine::ShaderRegistry::ResetForTests();
    auto paint = ScorePaint();
    try {
        ProgressChecker checker(paint, half, half, RGBChannelType::B);
        // Reached only if the constructor did not throw. An exception of another type is not
        // caught here and fails the test as well.
        FAIL() << "no exception";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "Shader 'ProgressCheckerBlueShader' is not registered; RegisterSurfaceShaders runs at start-up.");
    }
}

TEST_F(ProgressCheckerTest, DisposeReleasesEverythingAndLaterCallsReadZero) {
    auto paint = ScorePaint();
    ProgressChecker checker(paint, half, half, RGBChannelType::R);
    // Gives the checker real counts first, so the zeros after disposal show that they were
    // dropped.
    Final(checker);
    auto material = checker.BlitMaterial();
    auto target = checker.ResultRenderingTexture();
    auto copy = checker.ResultTexture();
    checker.DisposeBuffers();
    // These refs were taken before disposal and turn false once their object is destroyed; holding
    // one does not keep it alive.
    EXPECT_FALSE(material);
    EXPECT_FALSE(target);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(checker.BlitMaterial());
    const Counts current = Current(checker);
    const Counts final = Final(checker);
    EXPECT_EQ(current.mask, 0);
    EXPECT_EQ(final.mask, 0);
    EXPECT_EQ(final.outOut, 0);
    EXPECT_FLOAT_EQ(final.progress, 0.0f);
    // A second disposal must do nothing, as the destructor releases the buffers again when the
    // checker leaves scope.
    EXPECT_NO_THROW(checker.DisposeBuffers());
    // The shader itself is shared with the other checkers of its channel and stays.
    EXPECT_TRUE(Engine::Shader::Find(SurfaceShaders::ProgressCheckerRed));
}

TEST_F(ProgressCheckerTest, DestructorReleasesTheBuffers) {
    auto paint = ScorePaint();
    Engine::Ref<Engine::RenderTexture> target;
    {
        ProgressChecker checker(paint, half, half, RGBChannelType::R);
        target = checker.ResultRenderingTexture();
        // Shows that the target existed inside the block, so the false ref after it can only mean
        // that the destructor released it.
        ASSERT_TRUE(target);
    }
    EXPECT_FALSE(target);
}

TEST_F(ProgressCheckerTest, ReadingLeavesNoActiveRenderTarget) {
    auto paint = ScorePaint();
    ProgressChecker checker(paint, half, half, RGBChannelType::R);
    Final(checker);
    // The fixture began with no active target, so one found here would have been left by the
    // checker, and later drawing or reading could hit it by mistake.
    EXPECT_FALSE(Engine::RenderTexture::active());
}
