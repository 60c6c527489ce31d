// Asset links, resources, streaming assets and the asset queue: path rules and loading.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/errors/Exception.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/resources/TextAsset.h"
#include "framework/storage/AssetLink.h"
#include "framework/storage/AssetQueue.h"
#include "framework/storage/AssetResource.h"
#include "framework/storage/AssetStreaming.h"
#include "framework/storage/GUIDMapper.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using namespace Modules::General;

namespace {

// The request reads its file on a worker thread: give it a moment between frames.
void StepFrameAfterAPause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Engine::FrameLoop::Step(0.02f);
}
// Created at the top of each test in place of a gtest fixture, so setup and cleanup follow the
// scope of the local variable. The GUID mapper's state is static and is therefore reset on both
// sides, to keep tests from seeing each other's entries.
class AssetWorld {
public:
    // Members are constructed before this body runs, so world.root can be used here although world
    // is declared last.
    AssetWorld() {
        GUIDMapper::ResetForTests();
        Engine::Application::SetStreamingAssetsPath((world.root / "StreamingAssets").string());
    }
    // Runs before world is destroyed, so the mapper is reset while the test's folder object still
    // exists.
    ~AssetWorld() { GUIDMapper::ResetForTests(); }
    FrameworkTests::FrameworkTestWorld world;
};
}  // namespace

TEST(AssetLink, ExtensionsAreCutFromTheLastComponentOnly) {
    AssetWorld fixture;
    // The folder has a dot of its own. Cutting at the first dot of the path would give "Tex",
    // while the right result keeps "Tex.v2" and drops only ".png".
    AssetLink dotted("Assets/Resources/Tex.v2/Foo.png");
    EXPECT_EQ(dotted.ResourcePath(), "Tex.v2/Foo");
    EXPECT_EQ(dotted.Name(), "Foo");
    AssetLink bare("Assets/Resources/Tex/Foo");
    EXPECT_EQ(bare.ResourcePath(), "Tex/Foo");
    EXPECT_EQ(bare.Name(), "Foo");
}

TEST(AssetLink, AnObjectLinkStaysEmptyInThePlayer) {
    AssetWorld fixture;
    AssetLink link(Engine::Ref<Engine::Object>{});
    EXPECT_FALSE(link.IsAssetExists());
    bool called = false;
    // The callback is not invoked at all for such a link, not even to report a failure, so a
    // caller must not wait for it.
    link.LoadAsync([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(link.Unload());
}

TEST(AssetLink, LoadsAResourceAndUnloadsIt) {
    AssetWorld fixture;
    fixture.world.WriteResource("Tex/Note.txt", "hello");
    AssetLink link("Assets/Resources/Tex/Note.txt");
    // No Load call comes first: GetAsset loads on demand. The file keeps its extension on disk,
    // while the link looks for it as "Tex/Note".
    auto asset = link.GetAsset();
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset.As<Engine::TextAsset>()->text(), "hello");
    EXPECT_TRUE(link.IsLoaded());
    EXPECT_TRUE(link.Unload());
    EXPECT_FALSE(link.IsLoaded());
    // Unload reports whether it released something, so the second call returns false.
    EXPECT_FALSE(link.Unload());
}

TEST(AssetLink, FetchesAStreamingAssetSynchronously) {
    AssetWorld fixture;
    // The path is relative to the world's root, which puts the file in the folder that AssetWorld
    // set as the streaming assets path.
    fixture.world.WriteResource("StreamingAssets/Img/bar.txt", "bytes");
    AssetLink link("Assets/StreamingAssets/Img/bar.txt");
    // No frame is stepped in this test, so the call has to finish the request by itself before it
    // returns.
    auto request = link.GetWWW();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->downloadHandler()->text(), "bytes");
    EXPECT_TRUE(link.Unload());
    EXPECT_FALSE(link.IsLoaded());
}

TEST(AssetLink, AMissingStreamingAssetStaysUnloaded) {
    AssetWorld fixture;
    AssetLink link("Assets/StreamingAssets/none.txt");
    // A file that does not exist gives a null request and no exception, and the link can still be
    // asked for its state.
    EXPECT_EQ(link.GetWWW(), nullptr);
    EXPECT_FALSE(link.IsLoaded());
}

TEST(AssetLink, AsyncGettersCallBackWithTheRequestAfterFrames) {
    AssetWorld fixture;
    fixture.world.WriteResource("StreamingAssets/a.txt", "A");
    AssetLink link("Assets/StreamingAssets/a.txt");
    std::string text;
    int calls = 0;
    link.GetWWWAsync([&](std::shared_ptr<Engine::WebRequest> request) {
        ++calls;
        // A failed request may arrive as null. Then text stays empty and the comparison below
        // fails, instead of the test crashing.
        if (request) text = request->downloadHandler()->text();
    });
    // Stops at the first callback. The limit keeps a lost callback from hanging the test: 5000
    // frames with a pause of at least 1 ms each give the worker five seconds or more.
    for (int frame = 0; frame < 5000 && calls == 0; ++frame) StepFrameAfterAPause();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, "A");
    link.GetWWWAsync([&](std::shared_ptr<Engine::WebRequest>) { ++calls; });  // loaded: at once
    EXPECT_EQ(calls, 2);
}

// Only what follows the resources folder counts when that folder is in the path. Without it there
// is nothing to cut off, so both spellings lead to "Tex/Note".
TEST(AssetResource, APathWithoutTheResourcesFolderIsUsedAsItIs) {
    AssetWorld fixture;
    AssetResource plain("Tex/Note");
    EXPECT_EQ(plain.ResourcePath(), "Tex/Note");
    EXPECT_EQ(plain.name, "Note");
    AssetResource full("Assets/Resources/Tex/Note.txt");
    EXPECT_EQ(full.ResourcePath(), "Tex/Note");
    EXPECT_EQ(AssetResource().FullPath(), "");
}

TEST(AssetStreaming, APathWithoutTheFolderIsUsedAsItIsThenPrefixed) {
    AssetWorld fixture;
    fixture.world.WriteResource("loose.txt", "L");
    AssetStreaming loose((fixture.world.root / "loose.txt").string());
    EXPECT_EQ(loose.StreamingAssetPath(), (fixture.world.root / "loose.txt").string());
    auto request = loose.GetWWW();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->downloadHandler()->text(), "L");
    // Only the path is computed, so the file need not exist. Unlike a resource path it keeps its
    // extension: "x/y.png" is appended to the streaming assets folder.
    AssetStreaming mapped("Assets/StreamingAssets/x/y.png");
    EXPECT_EQ(mapped.StreamingAssetPath(), (fixture.world.root / "StreamingAssets/x/y.png").string());
}

TEST(AssetQueue, IsFirstInFirstOutAndReadyWhenTheFirstEntryLoaded) {
    AssetWorld fixture;
    fixture.world.WriteResource("StreamingAssets/a.txt", "A");
    AssetQueue queue(2);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.IsReady());
    auto first = std::make_shared<AssetStreaming>("Assets/StreamingAssets/a.txt");
    // This file is never written. The second entry stays unloaded throughout, so readiness can
    // only come from the first.
    auto second = std::make_shared<AssetStreaming>("Assets/StreamingAssets/b.txt");
    queue.Enqueue(first);
    queue.Enqueue(second);
    EXPECT_EQ(queue.Count(), 2);
    // Having entries is not enough: the one at the front must have loaded.
    EXPECT_FALSE(queue.IsReady());
    first->Load();
    EXPECT_TRUE(queue.IsReady());
    EXPECT_EQ(queue.Dequeue(), first);
    // Dequeue does not ask whether an entry is ready. It hands out the unloaded second one as
    // well, so callers check IsReady themselves.
    EXPECT_EQ(queue.Dequeue(), second);
    EXPECT_TRUE(queue.IsEmpty());
    try {
        // An empty queue throws and does not return null. The parameter name is part of the
        // contract being checked.
        queue.Dequeue();
        FAIL() << "expected an index error";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "index");
    }
}

TEST(AssetQueue, ANegativeCapacityNamesTheArgument) {
    try {
        AssetQueue queue(-1);
        FAIL() << "expected an argument error";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "capacity");
    }
}
