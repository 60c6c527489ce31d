// Texture loading: from the streaming assets without a loader, through a recording loader with one.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "framework/storage/TextureManager.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Modules::General::ITextureLoader;
using Modules::General::TextureManager;
using Handle = TextureManager::NativeHandle;

namespace {

// The request reads its file on a worker thread: give it a moment between frames.
void StepFrameAfterAPause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Engine::FrameLoop::Step(0.02f);
}

// TextureManager keeps static state, so it is reset on both sides of a test. The destructor's
// reset runs before the world member is destroyed, while its files are still there.
class TextureWorld {
public:
    TextureWorld() {
        TextureManager::ResetForTests();
        Engine::Application::SetStreamingAssetsPath((world.root / "StreamingAssets").string());
    }
    ~TextureWorld() { TextureManager::ResetForTests(); }
    // A 3 x 2 red image under StreamingAssets/Img/red.png.
    std::string WriteRedPng() const {
        auto image = Engine::Object::Create<Engine::Texture2D>(3, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) image->SetPixel(x, y, Engine::Color(1, 0, 0, 1));
        }
        const auto bytes = image->EncodeToPNG();
        world.WriteResource("StreamingAssets/Img/red.png", std::string(bytes.begin(), bytes.end()));
        // The project-style path, not the place on disk. The manager has to map
        // "Assets/StreamingAssets" to the folder set in the constructor to find the file.
        return "Assets/StreamingAssets/Img/red.png";
    }
    FrameworkTests::FrameworkTestWorld world;
};

// Stands in for a native loader. It loads nothing, returns fixed handles, 100 for synchronous and
// 200 for asynchronous loads, and counts what the manager asks of it.
class RecordingLoader final : public ITextureLoader {
public:
    void Init(TextureManager::TextureCallback load, TextureManager::TextureCallback fail) override {
        ++inits;
        // Keeping the callbacks lets a test decide when, and with which handles, a load finishes
        // or fails.
        onLoad = std::move(load);
        onFail = std::move(fail);
    }
    TextureManager::TextureInfo GetInfo(const std::string& path) override {
        // One path has a size; any other gets the default info, which the manager treats as an
        // unknown image.
        return path == "known" ? TextureManager::TextureInfo{true, 16, 8} : TextureManager::TextureInfo{};
    }
    Handle LoadTexture(const std::string&, bool) override { return 100; }
    Handle LoadTextureAsync(const std::string&, bool) override { return 200; }
    void ReleaseTexture(Handle handle) override { released.push_back(handle); }
    void Deinit() override { ++deinits; }

    int inits = 0, deinits = 0;
    std::vector<Handle> released;
    TextureManager::TextureCallback onLoad, onFail;
};

// The setup expected of a texture however it was loaded. ASSERT_TRUE leaves this helper alone, not
// the calling test.
void ExpectSetUp(const Engine::Ref<Engine::Texture2D>& texture) {
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    // Masked, so that further flags on the texture do not matter.
    EXPECT_EQ(texture->hideFlags() & Engine::HideFlags::DontSave, Engine::HideFlags::DontSave);
}

}  // namespace

TEST(TextureManager, LoadsAStreamingImageSynchronouslyIntoAFreshTexture) {
    TextureWorld fixture;
    const auto path = fixture.WriteRedPng();
    auto texture = TextureManager::LoadTexture(path, false);
    ExpectSetUp(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    // The texture must be an object of its own and not the engine's built-in black one, which
    // other code may also be showing.
    EXPECT_NE(texture, Engine::Texture2D::blackTexture());
    EXPECT_FLOAT_EQ(texture->GetPixel(1, 1).r, 1.0f);
}

TEST(TextureManager, AMissingImageGivesAnEmptyFourByFourTexture) {
    TextureWorld fixture;
    // A missing file is no error for the caller, who still gets a usable texture of the fallback
    // size.
    auto texture = TextureManager::LoadTexture("Assets/StreamingAssets/none.png", false);
    ExpectSetUp(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 4);
}

TEST(TextureManager, AsyncReturnsThePreloadSizeAtOnceThenTheImageReplacesIt) {
    TextureWorld fixture;
    const auto path = fixture.WriteRedPng();
    auto texture = TextureManager::LoadTextureAsync(path, false, 8, 6);
    ExpectSetUp(texture);
    // The size passed in holds until the image arrives, so layout can rely on it from the first
    // frame.
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 6);
    EXPECT_NE(texture, Engine::Texture2D::blackTexture());
    EXPECT_TRUE(TextureManager::IsLoading(texture));
    // Completion needs frames to pass as well as the worker to finish. The bound makes a load that
    // never ends fail the check below instead of hanging, after at least five seconds of pauses.
    for (int frame = 0; frame < 5000 && TextureManager::IsLoading(texture); ++frame) StepFrameAfterAPause();
    EXPECT_FALSE(TextureManager::IsLoading(texture));
    // The same texture object changes from 8 x 6 to the image's 3 x 2, so code that already holds
    // it shows the image without fetching it again.
    EXPECT_EQ(texture->width(), 3);
    EXPECT_FLOAT_EQ(texture->GetPixel(0, 0).r, 1.0f);
}

TEST(TextureManager, AnUnloadedAsyncTextureIsNotFilledLater) {
    TextureWorld fixture;
    const auto path = fixture.WriteRedPng();
    // Without a preload size the placeholder is 4 x 4.
    auto texture = TextureManager::LoadTextureAsync(path, false);
    // Unloaded before any frame has run, so the request is still pending at this point.
    TextureManager::UnloadTexture(texture);
    EXPECT_FALSE(TextureManager::IsLoading(texture));
    for (int frame = 0; frame < 20; ++frame) Engine::FrameLoop::Step(0.02f);
    // The image is 3 wide, so a late fill would show as a changed width.
    EXPECT_EQ(texture->width(), 4);
}

TEST(TextureManager, AnExternalLoaderWrapsItsHandleInATextureOfTheImageSize) {
    TextureWorld fixture;
    auto loader = std::make_shared<RecordingLoader>();
    TextureManager::RegisterLoader(loader);
    auto texture = TextureManager::LoadTexture("known", true);
    ExpectSetUp(texture);
    EXPECT_EQ(loader->inits, 1);
    // The size comes from GetInfo and the handle from LoadTexture; the manager joins the two in
    // one texture.
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(TextureManager::NativeHandleOf(texture), 100u);
    // Without info from the loader the size falls back to 4 x 4, as for a missing file.
    auto unknown = TextureManager::LoadTexture("unknown", true);
    EXPECT_EQ(unknown->width(), 4);
    TextureManager::UnloadTexture(texture);
    // Comparing the whole list also proves that the handle was released once and not twice.
    EXPECT_EQ(loader->released, std::vector<Handle>{100});
}

TEST(TextureManager, TheLoaderReportsTheAsyncImageByItsId) {
    TextureWorld fixture;
    auto loader = std::make_shared<RecordingLoader>();
    TextureManager::RegisterLoader(loader);
    auto texture = TextureManager::LoadTextureAsync("known", false);
    EXPECT_TRUE(TextureManager::IsLoading(texture));
    loader->onLoad(200, 0);  // a null image changes nothing
    EXPECT_TRUE(TextureManager::IsLoading(texture));
    // The first argument is the id that LoadTextureAsync returned, which finds the waiting
    // texture; the second is the finished image's handle, which replaces the one the texture had.
    loader->onLoad(200, 300);
    EXPECT_FALSE(TextureManager::IsLoading(texture));
    EXPECT_EQ(TextureManager::NativeHandleOf(texture), 300u);

    // The loader hands out 200 again. That is unambiguous here because the first load with this id
    // has already finished.
    auto failed = TextureManager::LoadTextureAsync("known", false);
    // A failure ends the loading state too, so code that waits on IsLoading does not wait forever.
    loader->onFail(200, 0);
    EXPECT_FALSE(TextureManager::IsLoading(failed));
}

TEST(TextureManager, RegisteringALoaderDeinitialisesTheActiveOneAndIgnoresNone) {
    TextureWorld fixture;
    auto first = std::make_shared<RecordingLoader>();
    auto second = std::make_shared<RecordingLoader>();
    TextureManager::RegisterLoader(first);
    // Using the first loader makes it the active one, which is what calls for a Deinit when it is
    // replaced.
    TextureManager::LoadTexture("known", false);
    // Null does not mean "no loader": the call is ignored and the first one stays in place.
    TextureManager::RegisterLoader(nullptr);
    EXPECT_EQ(first->deinits, 0);
    TextureManager::RegisterLoader(second);
    EXPECT_EQ(first->deinits, 1);
    TextureManager::LoadTexture("known", false);
    EXPECT_EQ(second->inits, 1);
}
