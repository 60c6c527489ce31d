// The start-up loader: the splash over its black back at once, its fade-out and its report, and the splash handed
// back when it goes; a picture of it on a phone-shaped screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/loop/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/screens/LoaderScreen.h"
#include "ui/screens/StartUpOverlays.h"

namespace {

using Engine::Ref;
using Engine::Texture2D;
using Engine::Vector2;

// Gives a splash texture of its choosing at a fixed size and records what comes back.
class FakeSplash : public Modules::General::ISplashHelper {
public:
    // Holds a reference to the caller's list, not a copy, so the fixture can still read what was
    // handed back after the loader has taken ownership of the helper.
    FakeSplash(Ref<Texture2D> texture, Vector2 size, std::vector<Ref<Texture2D>>& unloaded)
        : texture(std::move(texture)), size(size), unloaded(unloaded) {}
    // Without a texture the size is zero whatever the test passed in, so the loader gets no usable
    // size along with no picture.
    Vector2 SplashSize() const override { return texture ? size : Vector2::zero; }
    Ref<Texture2D> LoadSplash() override { return texture; }
    void UnloadSplash(const Ref<Texture2D>& splash) override { unloaded.push_back(splash); }

private:
    Ref<Texture2D> texture;
    Vector2 size;
    std::vector<Ref<Texture2D>>& unloaded;
};

// Each loader is built by the start-up overlays, given a fake splash helper and then shown. The
// helper has to be set before Show, which takes the texture and its size from it. Hiding is
// followed through OnLoaderHide and the alpha of the two images, and destruction through the list
// of textures that came back.
class Loader : public UiTests::UiWorld {
protected:
    // An empty texture stands for a package without a splash. The loader owns the helper from here
    // on.
    Ref<LoaderScreen> Build(Ref<Texture2D> texture, Vector2 size = Vector2(400, 200)) {
        auto loader = StartUpOverlays::BuildLoader();
        loader->SetSplashHelper(std::make_unique<FakeSplash>(std::move(texture), size, unloaded));
        return loader;
    }
    static Ref<Texture2D> Texture(int width, int height) { return Engine::Object::Create<Texture2D>(width, height); }

    std::vector<Ref<Texture2D>> unloaded;
};

TEST_F(Loader, ShowsTheSplashAtItsSizeOverAnOpaqueBlackBackTheSizeOfTheScreen) {
    // Set before Show, because the back takes its layout size from the screen at that point.
    Engine::Screen::SetSize(720, 1280);
    auto splash = Texture(100, 50);
    auto loader = Build(splash);
    // Transparent and inactive on purpose: Show has to restore the colour and switch the image on,
    // not rely on the state it finds.
    loader->loaderImage->SetColor(Engine::Color(1, 1, 1, 0));
    loader->loaderImage->gameObject()->SetActive(false);
    loader->Show();
    EXPECT_TRUE(loader->loaderImage->gameObject()->activeSelf());
    EXPECT_EQ(loader->loaderImage->texture(), splash);
    EXPECT_EQ(loader->loaderImage->color(), Engine::Color::white);
    EXPECT_EQ(loader->loaderLayoutElement->preferredWidth(), 400.0f);
    EXPECT_EQ(loader->loaderLayoutElement->preferredHeight(), 200.0f);
    EXPECT_EQ(loader->backImage->color(), Engine::Color::black);
    EXPECT_EQ(loader->backLayoutElement->preferredWidth(), 720.0f);
    EXPECT_EQ(loader->backLayoutElement->preferredHeight(), 1280.0f);
}

TEST_F(Loader, WithoutASplashTheSplashKeepsItsLayoutSizeAndTheBackStillCovers) {
    auto loader = Build({});
    // A marker value: it would be lost if Show applied the helper's zero size.
    loader->loaderLayoutElement->SetPreferredWidth(300);
    loader->Show();
    EXPECT_FALSE(loader->loaderImage->texture());
    EXPECT_EQ(loader->loaderLayoutElement->preferredWidth(), 300.0f);
    EXPECT_EQ(loader->backImage->color(), Engine::Color::black);
    // This test sets no screen size, so 1080 is the width already in force.
    EXPECT_EQ(loader->backLayoutElement->preferredWidth(), 1080.0f);
}

TEST_F(Loader, HideWithoutAFadeReportsBeforeItReturns) {
    // Zero and a negative duration both mean no fade, so there is nothing to wait for.
    for (float duration : {0.0f, -1.0f}) {
        auto loader = Build(Texture(4, 4));
        loader->fadeDuration = duration;
        loader->Show();
        int hidden = 0;
        // Subscribed before Hide: without a fade the event is raised inside that call, and a later
        // subscriber would miss it.
        loader->OnLoaderHide.Subscribe([&] { ++hidden; });
        loader->Hide();
        EXPECT_EQ(hidden, 1) << duration;
        EXPECT_FALSE(loader->loaderImage->gameObject()->activeSelf());
        EXPECT_FALSE(loader->backImage->gameObject()->activeSelf());
    }
}

TEST_F(Loader, HideFadesBothImagesOutAndReportsAtTheEnd) {
    auto loader = Build(Texture(4, 4));
    loader->fadeDuration = 0.5f;
    loader->Show();
    int hidden = 0;
    loader->OnLoaderHide.Subscribe([&] { ++hidden; });
    loader->Hide();
    // Half of the 0.5 s fade, so both alphas have gone from 1 to about 0.5 and nothing has been
    // reported yet.
    UiTests::Seconds(0.25f);
    EXPECT_EQ(hidden, 0);
    EXPECT_NEAR(loader->backImage->color().a, 0.5f, 0.01f);
    EXPECT_NEAR(loader->loaderImage->color().a, 0.5f, 0.01f);
    UiTests::Seconds(0.25f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(loader->backImage->gameObject()->activeSelf());
    // Runs on past the end to catch a second report.
    UiTests::Seconds(0.5f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(Loader, DestroyingItHandsItsSplashTextureToTheHelper) {
    auto splash = Texture(8, 8);
    auto loader = Build(splash);
    loader->Show();
    // Destroyed immediately, so the hand-back has happened by the next line.
    Engine::Object::DestroyImmediate(loader->gameObject());
    ASSERT_EQ(unloaded.size(), 1u);
    EXPECT_EQ(unloaded[0], splash);

    auto bare = Build({});
    bare->Show();
    Engine::Object::DestroyImmediate(bare->gameObject());
    EXPECT_EQ(unloaded.size(), 1u) << "no texture, nothing to hand back";
}

TEST_F(Loader, PictureOfTheSplashOverItsBlackBack) {
    constexpr int Width = 540, Height = 1170;
    Engine::Screen::SetSize(Width, Height);
    // Binary mode keeps the PNG's bytes as they are on platforms where text mode would translate
    // line ends.
    std::ifstream file(std::string(BREWDOCK_ASSETS_DIR) + "/res/drawable/brewdock_static_splash.png", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto splash = Texture(4, 4);
    // Stops here if the picture cannot be decoded, because the proportions below are taken from
    // the loaded texture.
    ASSERT_TRUE(splash->LoadImage(bytes));
    // Shown at 80 % of the screen's width, as the package's fit-inside setting would for a narrow phone.
    const float width = Width * 0.8f;
    // The height keeps the splash's proportions: at 540 pixels the width is 432, so a square
    // picture would also be 432 high. The width is a float, so the ratio is not cut by integer
    // division.
    const Vector2 size(width, width * splash->height() / splash->width());
    auto loader = Build(splash, size);
    loader->Show();
    // No frame runs between Show and the drawing, so the layout has to be brought up to date by
    // hand.
    Engine::Canvas::ForceUpdateCanvases();
    auto picture = Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24);
    Engine::UI::CanvasRendering::DrawOverlays(picture);
    ASSERT_TRUE(picture->WritePng((UiTests::PngFolder() / "loader_over_black_back.png").string()));

    EXPECT_EQ(UiTests::PixelAt(*picture, 4, 4), (std::array<int, 4>{0, 0, 0, 255})) << "the back covers the corners";
    // The channels can add up to 765, so more than 60 is a loose bound that just tells the splash
    // from the black back.
    const auto middle = UiTests::PixelAt(*picture, Width / 2, Height / 2);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 60) << "the splash shows in the middle";
}

}  // namespace
