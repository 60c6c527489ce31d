// The earlier painter's strokes as a picture: a ring of milk, a line of coffee through it, then a twist across
// both, written as PNGs (BREWDOCK_PNG_DIR or the temporary folder) for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/gameplay/EarlierPipelineRig.h"
#include "tests/gameplay/PicturePourRig.h"

namespace {

using Engine::Vector2;
using GameplayTests::EarlierPipelineRig;

constexpr int kSide = 256;

class EarlierStrokes : public ::testing::Test {
protected:
    EarlierStrokes() : rig(kSide) { rig.Frame(); }

    // A stroke of the given frames from along(0) to along(1), then a frame without contact.
    template <class Along>
    void Stroke(int frames, Along along) {
        for (int i = 0; i <= frames; ++i) {
            rig.Touch(along(static_cast<float>(i) / static_cast<float>(frames)));
            rig.Frame();
        }
        rig.Frame();
    }
    // The milk shown, 0 .. 255, at uv.
    int MilkAt(Vector2 uv) const {
        const Engine::RenderTexture& shown = Newest();
        const int x = static_cast<int>(uv.x * kSide);
        const int y = static_cast<int>(uv.y * kSide);
        return shown.colorBuffer()[(static_cast<size_t>(y) * kSide + x) * 4];
    }
    const Engine::RenderTexture& Newest() const {
        return rig.controller->UpdatesCounter() % 2 == 0 ? *rig.rt2 : *rig.rt1;
    }
    // Milk over coffee: the paint's red byte blends crema brown into cream.
    void Write(const std::string& name) const {
        auto picture = Engine::Object::Create<Engine::Texture2D>(kSide, kSide);
        const auto paint = Newest().colorBuffer();
        const Engine::Color crema(0.36f, 0.21f, 0.11f, 1.0f);
        const Engine::Color cream(0.98f, 0.94f, 0.86f, 1.0f);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float milk = paint[(static_cast<size_t>(y) * kSide + x) * 4] / 255.0f;
                picture->SetPixel(x, y, Engine::Color::Lerp(crema, cream, milk));
            }
        }
        const auto file = GameplayTests::PourPngFolder("brewdock-earlier-pipeline") / (name + ".png");
        EXPECT_TRUE(picture->WritePng(file.string()));
    }

    EarlierPipelineRig rig;
};

}  // namespace

TEST_F(EarlierStrokes, MilkThenCoffeeThenATwistDrawAFeatheredRing) {
    const Vector2 centre(0.5f, 0.5f);
    Stroke(90, [&](float t) {
        const float angle = t * 2.0f * 3.14159265f;
        return centre + Vector2(std::cos(angle), std::sin(angle)) * 0.22f;
    });
    Write("earlier_pipeline_1_milk");
    EXPECT_GT(MilkAt(Vector2(0.72f, 0.5f)), 200);
    EXPECT_LT(MilkAt(centre), 20);

    rig.controller->ChangePaint();
    Stroke(40, [](float t) { return Vector2(0.2f + 0.6f * t, 0.5f); });
    Write("earlier_pipeline_2_coffee");
    EXPECT_LT(MilkAt(Vector2(0.72f, 0.5f)), 60);  // coffee poured over the ring
    EXPECT_GT(MilkAt(Vector2(0.5f, 0.72f)), 200);

    const auto before = std::vector<uint8_t>(Newest().colorBuffer().begin(), Newest().colorBuffer().end());
    rig.controller->SetTwisting();
    Stroke(50, [](float t) { return Vector2(0.5f, 0.85f - 0.7f * t); });
    Write("earlier_pipeline_3_twist");
    const auto after = Newest().colorBuffer();
    size_t changed = 0;
    for (size_t i = 0; i < after.size(); i += 4) changed += after[i] != before[i] ? 1 : 0;
    EXPECT_GT(changed, 500u);
    EXPECT_EQ(rig.controller->RenderTextureMaterial, rig.twisting);
}
