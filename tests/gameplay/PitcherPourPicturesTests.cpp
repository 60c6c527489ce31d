// A pour seen through the game camera, written as PNG frames to look at ($BREWDOCK_PNG_DIR, else the temporary
// folder's "brewdock-pitcher"): the pitcher at rest over the pin, tilting, the stream falling and landing, a
// stroke, the cross outside the mask, and the stream's tail after release.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/LiquidStream.h"
#include "tests/gameplay/PicturePourRig.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using Engine::Vector3;
using GameplayTests::PitcherRig;

TEST(PitcherPourPictures, APourThroughTheGameCamera) {
    PitcherRig rig;
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    Data::Pitchers()->SetPourHelp(PourHelpType::ShowOutOfMask);
    Services::Ua()->SetShouldShowMask(true);
    rig.controller->SetSurfaceTheme(*Data::CoffeeSurface()->GetSurfaceByType(CoffeeSurfaceType::Brown));
    rig.StartDrawing();
    rig.Frames(3);

    const auto folder = GameplayTests::PourPngFolder("brewdock-pitcher");
    GameplayTests::ContactSheet sheet(4, PitcherRig::kScreen);
    int shot = 0;
    auto take = [&](const std::string& what) {
        const auto& picture = rig.Render();
        sheet.Add(picture);
        const auto file = folder / ("pour_" + std::to_string(shot++) + "_" + what + ".png");
        auto copy = Engine::Object::Create<Engine::Texture2D>(picture.width(), picture.height());
        const auto bytes = picture.colorBuffer();
        copy->LoadRawTextureData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_TRUE(copy->WritePng(file.string()));
        Engine::Object::DestroyImmediate(copy);
    };

    const Vector3 centre = rig.SurfaceCentre();
    take("rest_pin");
    EXPECT_EQ(rig.aim->CurrentState(), CoffeeAim::State::Pin);
    PitcherRig::Press(rig.PixelOf(centre));
    rig.Frames(6);
    take("tilting");
    rig.Frames(8);
    take("falling");
    EXPECT_TRUE(rig.pitcher->IsPouring());
    rig.Frames(8);
    EXPECT_TRUE(rig.controller->HasStream());
    take("landed");
    for (int step = 1; step <= 30; ++step) {
        PitcherRig::MoveTo(rig.PixelOf(centre + Vector3(0.05f * static_cast<float>(step), 0.0f, 0.0f)));
        rig.Frames(1);
    }
    take("stroke");
    PitcherRig::Release();
    rig.Frames(3);
    take("released_tail");
    rig.Frames(30);
    // Over the rim of the drink, far from the heart: the cross.
    PitcherRig::Press(rig.PixelOf(centre + Vector3(1.5f, 0.0f, 0.0f)));
    rig.Frames(1);
    PitcherRig::MoveTo(rig.PixelOf(centre + Vector3(-2.5f, 0.0f, -2.5f)));
    rig.Frames(1);
    PitcherRig::Release();
    rig.Frames(12);
    EXPECT_EQ(rig.aim->CurrentState(), CoffeeAim::State::Cross);
    take("cross");
    PitcherRig::Press(rig.PixelOf(centre + Vector3(-2.5f, 0.0f, -2.5f)));
    rig.Frames(25);
    EXPECT_EQ(rig.aim->CurrentState(), CoffeeAim::State::Circle);
    take("circle_pouring_outside");
    PitcherRig::Release();
    rig.Frames(1);
    EXPECT_TRUE(sheet.Write(folder / "pour_sheet.png"));
}

}  // namespace
