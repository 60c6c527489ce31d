// The pour and stick kernels: idle frames, deposit, restriction, clamping at the picture's edge, twist, wash-out.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ShaderRegistry.h"
#include "gameplay/shaders/PaintKernel.h"
#include "gameplay/shaders/PaintShaders.h"
#include "tests/gameplay/shaders/PaintTestSupport.h"

namespace {

using namespace PaintTests;

// Runs the paint shaders frame by frame on a PaintSurface and checks the bytes they leave. A test
// fills the surface or leaves it blank, takes a material from it, sets masks, colour and switches,
// places the contact with SetStroke or ResetStroke, and calls Frame. Each frame works on the
// result of the one before, so deposits, pushes and wash-out add up over a loop. Several tests
// pair strict per-pixel checks with a minimum count of changed pixels, because a kernel that did
// nothing would pass the strict part alone.
const char* const kAllPaintShaders[] = {PaintShaders::MilkUnhinderedSpread, PaintShaders::MilkClampedSpread,
                                        PaintShaders::Coffee, PaintShaders::Twist};
// The twist is left out here because it adds no liquid and has its own tests below.
const char* const kPourShaders[] = {PaintShaders::MilkUnhinderedSpread, PaintShaders::MilkClampedSpread,
                                    PaintShaders::Coffee};

// A disc of about 70,700 pixels, leaving some 191,000 outside. The comparison is strict, so a
// pixel exactly 150 away counts as outside; tests that measure the distance from the picture
// subtract the same 150.
bool InDisc(int x, int y) { return std::hypot(x - 256.0f, y - 256.0f) < 150.0f; }

}  // namespace

// The second call meets names that are already registered, and each must still resolve both in the
// registry and through Shader::Find.
TEST(PaintShaders, RegisterTwiceKeepsTheFourKernels) {
    Engine::TestWorld world;
    RegisterPaintShaders();
    RegisterPaintShaders();
    for (const char* name : kAllPaintShaders) {
        EXPECT_TRUE(Engine::ShaderRegistry::IsRegistered(name)) << name;
        EXPECT_TRUE(Engine::Shader::Find(name)) << name;
    }
}

// Reads the properties before the test sets anything, so these are the values a material starts
// with. Other tests lean on them: one that leaves out _IsDrawing gets 0 for milk but 1 for coffee.
TEST(PaintKernel, DeclaresTheShippedValues) {
    PaintSurface surface;
    for (const char* name : kAllPaintShaders) {
        auto material = surface.Material(name);
        // Going through std::string compares the characters of the names, not the pointers.
        const bool twist = std::string(name) == PaintShaders::Twist;
        const bool coffee = std::string(name) == PaintShaders::Coffee;
        // The contact starts a hundred picture widths away from the 0 to 1 range of uv, so no
        // pixel lies within its reach until a stroke is set.
        EXPECT_EQ(material->GetVector("_DistOut0"), Engine::Vector4(-100.0f, -100.0f, 0.0f, 0.0f)) << name;
        EXPECT_FLOAT_EQ(material->GetFloat("_BrushScale"), 0.5f) << name;
        EXPECT_FLOAT_EQ(material->GetFloat("_TimeScale"), 110.0f) << name;
        EXPECT_FLOAT_EQ(material->GetFloat("_WashOutSpeed"), 0.0f) << name;
        EXPECT_FLOAT_EQ(material->GetFloat("_DistortionRadius"), twist ? 7.0f : 3.0f) << name;
        EXPECT_FLOAT_EQ(material->GetFloat("_DistortionSpeed"), twist ? 7.0f : 12.0f) << name;
        EXPECT_EQ(material->GetInt("_MilkCanBlowOut"), twist ? 1 : 0) << name;
        EXPECT_EQ(material->GetInt("_IsDrawing"), coffee ? 1 : 0) << name;
    }
}

// Without contact nothing inside the picture may change: perfect fill and the score compare bytes.
TEST(PaintKernel, IdleFrameLeavesThePictureByteForByte) {
    for (const char* name : kAllPaintShaders) {
        for (float wash : {0.0f, 2.0f}) {
            SCOPED_TRACE(std::string(name) + " wash " + std::to_string(wash));
            PaintSurface surface;
            Noise(surface);
            const std::vector<uint8_t> before = surface.Pixels();
            auto material = surface.Material(name);
            // The disc splits the picture into an inside that must stay untouched and an outside
            // that the wash may change.
            material->SetTexture("_FullMask", Mask(InDisc));
            material->SetColor("_Color", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
            // Coffee declares 1 here, so the idle state has to be set explicitly.
            material->SetInt("_IsDrawing", 0);
            material->SetFloat("_WashOutSpeed", wash);
            ResetStroke(*material);
            surface.Frame(material);
            const std::vector<uint8_t> after = surface.Pixels();
            int changedInside = 0;
            int changedOutside = 0;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const size_t i = (static_cast<size_t>(y) * kSide + x) * 4;
                    // Compares all four bytes, so a change in alpha alone counts too.
                    const bool same = std::equal(&before[i], &before[i] + 4, &after[i]);
                    // Both operands are int variables, so the conditional yields the chosen
                    // counter itself and the increment lands on it.
                    if (!same) ++(InDisc(x, y) ? changedInside : changedOutside);
                }
            }
            EXPECT_EQ(changedInside, 0);
            if (wash == 0.0f) {
                EXPECT_EQ(changedOutside, 0);
            } else {
                // The wash has to work in the twist as well as in the pours. The limit also proves
                // that the material is live, which the zero counts alone could not.
                EXPECT_GT(changedOutside, 10000);
            }
        }
    }
}

// A reset contact at the first stroke frame (drawing already 1) paints nothing either.
TEST(PaintKernel, ResetVectorsDepositNothingWhileDrawing) {
    for (const char* name : kPourShaders) {
        PaintSurface surface;
        auto material = surface.Material(name);
        material->SetColor("_Color", Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
        material->SetInt("_IsDrawing", 1);
        ResetStroke(*material);
        surface.Frame(material);
        const std::vector<uint8_t> after = surface.Pixels();
        // The surface was never painted and starts with zero in each byte, so alpha is covered by
        // this check as well.
        EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](uint8_t b) { return b == 0; })) << name;
    }
}

TEST(PaintKernel, DepositsOnlyItsChannelWithinTheBrush) {
    struct Case {
        const char* shader;
        Engine::Color color;
        // Index of the colour component that is 1, which is also the byte of the pixel that may
        // rise.
        int channel;
    };
    const Case cases[] = {
        {PaintShaders::MilkUnhinderedSpread, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 0},
        {PaintShaders::MilkClampedSpread, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f), 1},
        {PaintShaders::Coffee, Engine::Color(0.0f, 0.0f, 1.0f, 1.0f), 2},
    };
    const float ax = 0.40f, ay = 0.5f, bx = 0.43f, by = 0.52f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        PaintSurface surface;
        auto material = surface.Material(c.shader);
        // With the full mask open everywhere, clamping cannot cut the brush and the distance check
        // sees its whole shape.
        material->SetTexture("_FullMask", Mask([](int, int) { return true; }));
        material->SetColor("_Color", c.color);
        material->SetInt("_IsDrawing", 1);
        SetStroke(*material, ax, ay, bx, by);
        surface.Frame(material);
        // The brush radius in pixels: the strength 0.15 times the shipped _BrushScale of 0.5 and
        // the kernel's own factor, scaled from uv to the picture's side. If the declared scale
        // changes, the 0.5 here must follow.
        const float brushPixels = 0.15f * 0.5f * PaintKernel::kBrushRadiusPerScale * kSide;
        int painted = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const uint8_t* p = surface.At(x, y);
                for (int k = 0; k < 3; ++k) {
                    if (k != c.channel) {
                        // A fatal check ends the test at the first bad pixel instead of reporting
                        // each of a quarter of a million.
                        ASSERT_EQ(p[k], 0) << x << "," << y;
                    }
                }
                if (p[c.channel] == 0) continue;
                ++painted;
                // Distance is taken to the whole segment, since the brush sweeps from a to b
                // within one frame. One pixel of slack covers rounding at the rim.
                ASSERT_LT(PixelsToSegment(x, y, ax, ay, bx, by), brushPixels + 1.0f) << x << "," << y;
            }
        }
        // Guards the loop above, which a blank picture would pass.
        EXPECT_GT(painted, 500);
        // The middle of the segment, (0.415, 0.51), which falls on pixel (212, 261). The deposit
        // should be strong there.
        const uint8_t* centre = surface.At(static_cast<int>(0.415f * kSide), static_cast<int>(0.51f * kSide));
        EXPECT_GT(centre[c.channel], 40);
    }
}

// The new liquid displaces what lies there: its channel rises, the others fall, the sum stays within 1.
TEST(PaintKernel, DepositTakesFromTheOtherChannels) {
    PaintSurface surface;
    // The surface starts full of red, so green can only rise if red gives way.
    surface.Paint([](int, int, uint8_t* p) {
        p[0] = 255;
        p[1] = p[2] = 0;
        p[3] = 255;
    });
    auto material = surface.Material(PaintShaders::MilkUnhinderedSpread);
    material->SetColor("_Color", Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    material->SetInt("_IsDrawing", 1);
    for (int frame = 0; frame < 4; ++frame) {
        // Both ends are the same point: a contact held still, which must still deposit.
        SetStroke(*material, 0.5f, 0.5f, 0.5f, 0.5f);
        surface.Frame(material);
    }
    const uint8_t* centre = surface.At(256, 256);
    EXPECT_GT(centre[1], 128);
    EXPECT_LT(centre[0], 128);
    // Alpha is no liquid and must not be displaced with the red.
    EXPECT_EQ(centre[3], 255);
    for (int y = 200; y < 312; ++y) {
        for (int x = 200; x < 312; ++x) {
            const uint8_t* p = surface.At(x, y);
            // 256 instead of 255 leaves one byte for channels that are rounded separately, such as
            // 127.5 and 127.5 both going up to 128.
            ASSERT_LE(p[0] + p[1] + p[2], 256) << x << "," << y;
        }
    }
}

TEST(PaintKernel, DepositsNothingWithoutAChannelOrWhenRestrictedOutOfMask) {
    struct Case {
        const char* what;
        Engine::Color color;
        // The two flags block the deposit only together. The last two rows set one of them each
        // and must still paint.
        int isDrawing, restrict, outOfMask;
        bool paints;
    };
    const Case cases[] = {
        {"no mask colour", Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 1, 0, 0, false},
        {"restricted and out of mask", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 1, 1, 1, false},
        {"not drawing", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 0, 0, 0, false},
        {"restricted inside the mask", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 1, 1, 0, true},
        {"out of mask unrestricted", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintSurface surface;
        auto material = surface.Material(PaintShaders::MilkClampedSpread);
        material->SetColor("_Color", c.color);
        material->SetInt("_IsDrawing", c.isDrawing);
        material->SetInt("_RestrictOutOfMask", c.restrict);
        material->SetInt("_IsOutOfMask", c.outOfMask);
        // A short step of about 10 pixels, the same in each case, so the switches alone decide the
        // outcome.
        SetStroke(*material, 0.3f, 0.3f, 0.32f, 0.3f);
        surface.Frame(material);
        const std::vector<uint8_t> after = surface.Pixels();
        int painted = 0;
        // Joins the three colour bytes and adds 1 if one of them is set; alpha is left out so it
        // cannot count as paint.
        for (size_t i = 0; i < after.size(); i += 4) painted += (after[i] | after[i + 1] | after[i + 2]) != 0;
        if (c.paints) {
            EXPECT_GT(painted, 500);
        } else {
            EXPECT_EQ(painted, 0);
        }
    }
}

// Paint near the picture's edge, pushed by strokes beside it: clamped milk with outer 0 keeps every pixel
// outside the full mask as it was; unclamped milk spills over.
TEST(PaintKernel, ClampedSpreadKeepsPaintInsideTheFullMask) {
    // The picture ends between columns 255 and 256. The red band painted below covers columns 200
    // to 255 and so touches that edge.
    auto leftHalf = [](int x, int) { return x < 256; };
    for (const char* name :
         {PaintShaders::MilkClampedSpread, PaintShaders::Coffee, PaintShaders::MilkUnhinderedSpread}) {
        SCOPED_TRACE(name);
        PaintSurface surface;
        surface.Paint([](int x, int, uint8_t* p) {
            p[0] = (x >= 200 && x < 256) ? 255 : 0;
            p[1] = p[2] = 0;
            p[3] = 255;
        });
        auto material = surface.Material(name);
        material->SetTexture("_FullMask", Mask(leftHalf));
        // With 0 the clamped forms may let nothing across; the next test covers the values above
        // it.
        material->SetFloat("_DistortionOuter", 0.0f);
        // No deposit, so red found beyond the edge must have been pushed there. Coffee needs the
        // explicit 0 because it declares 1.
        material->SetInt("_IsDrawing", 0);
        for (int frame = 0; frame < 30; ++frame) {
            const float v = 0.3f + 0.01f * static_cast<float>(frame);
            // Each step runs from column 235.5 to 240.6, towards the edge, and a little further
            // along it. Over 30 frames the contact moves from v 0.3 to 0.6 while u starts afresh
            // at 0.46.
            SetStroke(*material, 0.46f, v, 0.47f, v + 0.01f);
            surface.Frame(material);
        }
        int spilled = 0;
        for (int y = 0; y < kSide; ++y) {
            // Even a single byte step of red counts as spilled here, which is stricter than the
            // half strength used in the next test.
            for (int x = 256; x < kSide; ++x) spilled += surface.At(x, y)[0] != 0;
        }
        if (std::string(name) == PaintShaders::MilkUnhinderedSpread) {
            // The control: the same strokes do carry paint over the edge when nothing clamps them,
            // so the zero for the other two comes from the clamp.
            EXPECT_GT(spilled, 200);
        } else {
            EXPECT_EQ(spilled, 0);
        }
    }
}

TEST(PaintKernel, DistortionOuterLetsTheClampedFormSpillPartly) {
    auto leftHalf = [](int x, int) { return x < 256; };
    int spilled[2] = {0, 0};
    // Between the closed 0 of the test above and fully open; the spill must grow with the value.
    const float outers[2] = {0.5f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        PaintSurface surface;
        surface.Paint([](int x, int, uint8_t* p) {
            p[0] = (x >= 200 && x < 256) ? 255 : 0;
            p[1] = p[2] = 0;
            p[3] = 255;
        });
        // _IsDrawing is not set because this shader declares 0, so the strokes push the red band
        // without adding to it.
        auto material = surface.Material(PaintShaders::MilkClampedSpread);
        material->SetTexture("_FullMask", Mask(leftHalf));
        material->SetFloat("_DistortionOuter", outers[i]);
        for (int frame = 0; frame < 30; ++frame) {
            const float v = 0.3f + 0.01f * static_cast<float>(frame);
            SetStroke(*material, 0.46f, v, 0.47f, v + 0.01f);
            surface.Frame(material);
        }
        for (int y = 0; y < kSide; ++y) {
            // Counts pixels at more than half strength, so a faint trace beyond the edge is not
            // enough.
            for (int x = 256; x < kSide; ++x) spilled[i] += surface.At(x, y)[0] > 127;
        }
    }
    EXPECT_GT(spilled[0], 0);
    EXPECT_GT(spilled[1], spilled[0]);
}

TEST(TwistKernel, SwirlsExistingPaintAndAddsNone) {
    PaintSurface surface;
    // Vertical stripes of red, 8 pixels wide.
    surface.Paint([](int x, int, uint8_t* p) {
        p[0] = (x / 8) % 2 ? 255 : 0;
        p[1] = p[2] = 0;
        p[3] = 255;
    });
    const std::vector<uint8_t> before = surface.Pixels();
    auto material = surface.Material(PaintShaders::Twist);
    material->SetColor("_Color", Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Drawing is on and the colour is green on purpose: if the twist deposited, green would show
    // up and fail the check on byte 1 below.
    material->SetInt("_IsDrawing", 1);
    for (int frame = 0; frame < 10; ++frame) {
        SetStroke(*material, 0.5f, 0.5f, 0.5f, 0.5f);
        surface.Frame(material);
    }
    const std::vector<uint8_t> after = surface.Pixels();
    int changedNear = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const size_t i = (static_cast<size_t>(y) * kSide + x) * 4;
            ASSERT_EQ(after[i + 1], 0);
            ASSERT_EQ(after[i + 2], 0);
            const bool changed = after[i] != before[i];
            const float d = std::hypot(Centre(x) - 0.5f, Centre(y) - 0.5f);
            // The contact's reach is 0.15 uv, about 77 pixels, plus one pixel of margin. Beyond it
            // the stripes must be untouched.
            if (d >= 0.15f + 1.0f / kSide) {
                ASSERT_FALSE(changed) << x << "," << y;
            }
            // The core within 0.03 uv holds about 740 pixels, so the limit of 200 below asks for
            // more than a quarter of them to change.
            if (d < 0.03f) changedNear += changed;
        }
    }
    EXPECT_GT(changedNear, 200);
    // Lifting the stick must stop the swirl at once: the next frame runs on the same material and
    // may not change a byte, so no motion carries over.
    ResetStroke(*material);
    const std::vector<uint8_t> swirled = surface.Pixels();
    surface.Frame(material);
    EXPECT_EQ(surface.Pixels(), swirled);
}

TEST(TwistKernel, DragsPaintAlongTheStick) {
    PaintSurface surface;
    // A red square left of the stick's path.
    surface.Paint([](int x, int y, uint8_t* p) {
        p[0] = (x >= 236 && x < 256 && y >= 246 && y < 266) ? 255 : 0;
        p[1] = p[2] = 0;
        p[3] = 255;
    });
    auto material = surface.Material(PaintShaders::Twist);
    // With the swirl turned off, what moves the square has to be the stick's own travel.
    material->SetFloat("_TwistingPower", 0.0f);
    for (int frame = 0; frame < 6; ++frame) {
        const float u = 0.48f + 0.02f * static_cast<float>(frame);
        // The steps join end to end, from column 245.8, within the square, to 307.2, about 10
        // pixels a frame.
        SetStroke(*material, u, 0.5f, u + 0.02f, 0.5f);
        surface.Frame(material);
    }
    int right = 0;
    for (int y = 240; y < 272; ++y) {
        // Starts four pixels beyond the square's right side, which ends at column 255, so paint
        // that stayed put is not counted. The square holds 400 pixels, and more than 20 must
        // arrive at over half strength.
        for (int x = 260; x < 330; ++x) right += surface.At(x, y)[0] > 127;
    }
    EXPECT_GT(right, 20);
}

// Paint spilled near the picture fades; paint farther out (a flood of the cup) stays to count against the score.
TEST(PaintKernel, WashOutReducesPaintOnlyInABandAroundTheFullMask) {
    struct Case {
        float speed;
        int frames;
        // Speed times frames at 60 per second, limited by the paint there is: 3 * 1 / 60 = 0.05
        // and 0.1 * 60 / 60 = 0.1, but 6 * 20 / 60 = 2 stops at the red of 128 / 255, about 0.5.
        float expectedLoss;  // channel units after the frames
    };
    // 0.1 per second is a fifth of a byte step per frame: the dithered rounding must still wash it out.
    const Case cases[] = {{3.0f, 1, 0.05f}, {0.1f, 60, 0.1f}, {6.0f, 20, 0.5f}};
    // One milk brush wide at the shipped brush 0.5 (0.075 uv), fading over a quarter more; a pixel of margin.
    const float band = 0.075f * kSide - 1.0f;
    // 49 pixels, against 37.4 for the band. The ring between them is where the wash fades out; it
    // is left unmeasured because its loss is only partial.
    const float beyond = 0.075f * 1.25f * kSide + 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        PaintSurface surface;
        surface.Paint([](int, int, uint8_t* p) {
            p[0] = 128;
            p[1] = 64;
            p[2] = 0;
            p[3] = 255;
        });
        const std::vector<uint8_t> before = surface.Pixels();
        auto material = surface.Material(PaintShaders::MilkUnhinderedSpread);
        material->SetTexture("_FullMask", Mask(InDisc));
        material->SetFloat("_WashOutSpeed", c.speed);
        // No stroke is set, so the contact stays at its far-off start and the wash alone acts.
        for (int frame = 0; frame < c.frames; ++frame) surface.Frame(material);
        const std::vector<uint8_t> after = surface.Pixels();
        double lossR = 0.0, lossG = 0.0;
        int near = 0, far = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const size_t i = (static_cast<size_t>(y) * kSide + x) * 4;
                const float fromPicture = std::hypot(x - 256.0f, y - 256.0f) - 150.0f;
                if (InDisc(x, y) || fromPicture >= beyond) {
                    // The picture itself and the far field follow the same rule: byte for byte
                    // unchanged.
                    ASSERT_TRUE(std::equal(&before[i], &before[i] + 4, &after[i])) << x << "," << y;
                    far += !InDisc(x, y);
                    continue;
                }
                if (fromPicture > band) continue;
                ++near;
                // Losses are summed and averaged over the band, since dithering lets neighbouring
                // pixels lose different amounts in one frame.
                lossR += (before[i] - after[i]) / 255.0;
                lossG += (before[i + 1] - after[i + 1]) / 255.0;
                // Blue starts at 0 and must stop there, not wrap round to a high value.
                ASSERT_EQ(after[i + 2], 0);
                ASSERT_EQ(after[i + 3], 255);
            }
        }
        // The band holds roughly 39,600 pixels and the far field about 137,700, so both limits
        // catch a loop that sorted pixels wrongly.
        EXPECT_GT(near, 30000);
        EXPECT_GT(far, 30000);
        EXPECT_NEAR(lossR / near, c.expectedLoss, 0.01);
        // Green starts at 64, about 0.25, so in the third case it runs out before red does.
        EXPECT_NEAR(lossG / near, std::min(c.expectedLoss, 64.0f / 255.0f), 0.01);
    }
}

// The band follows the brush: a wider brush forgives a wider spill.
TEST(PaintKernel, WashOutBandWidensWithTheBrush) {
    int washed[2] = {};
    for (int run = 0; run < 2; ++run) {
        PaintSurface surface;
        surface.Paint([](int, int, uint8_t* p) {
            p[0] = 200;
            p[1] = p[2] = 0;
            p[3] = 255;
        });
        auto material = surface.Material(PaintShaders::MilkClampedSpread);
        material->SetTexture("_FullMask", Mask(InDisc));
        material->SetFloat("_WashOutSpeed", 6.0f);
        // Doubling the scale doubles the band. The wider one reaches 150 + 96 = 246 pixels from
        // the centre, still inside the 256 available, so the border does not cut it.
        material->SetFloat("_BrushScale", run == 0 ? 0.5f : 1.0f);
        surface.Frame(material);
        // Row 256 runs through the disc's centre and crosses the band once on each side. One frame
        // at speed 6 takes about 25 of the 200, so washed pixels stand out.
        for (int x = 0; x < kSide; ++x) washed[run] += surface.At(x, 256)[0] < 200;
    }
    // Both sides of the disc along one row, with the fade: about 2 x 48 pixels, then about 2 x 96.
    EXPECT_NEAR(washed[0], 2 * 0.075f * 1.25f * kSide, 6);
    EXPECT_NEAR(washed[1], 2 * 0.15f * 1.25f * kSide, 6);
}

TEST(PaintKernel, MovedPaintAtTheSameBytesOnOneThreadOrMany) {
    std::vector<uint8_t> results[2];
    for (int run = 0; run < 2; ++run) {
        // Must come before the frames it is meant to affect. Both runs then do the same work from
        // the same noise.
        Engine::KernelRunner::SetThreadCount(run == 0 ? 1 : 8);
        PaintSurface surface;
        Noise(surface);
        auto material = surface.Material(PaintShaders::MilkUnhinderedSpread);
        material->SetColor("_Color", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        material->SetInt("_IsDrawing", 1);
        material->SetFloat("_WashOutSpeed", 0.5f);
        material->SetTexture("_FullMask", Mask(InDisc));
        // Deposit, push and wash all act in each of the five frames, and a difference in one frame
        // would feed into the next.
        for (int frame = 0; frame < 5; ++frame) {
            const float u = 0.4f + 0.02f * static_cast<float>(frame);
            SetStroke(*material, u, 0.45f, u + 0.02f, 0.47f);
            surface.Frame(material);
        }
        results[run] = surface.Pixels();
    }
    // The count is set outside the surface and would stay at 8 for later tests, so it is put back
    // before the comparison.
    Engine::KernelRunner::SetThreadCount(0);
    EXPECT_EQ(results[0], results[1]);
}
