// The GUID map read from the streaming assets, by file or by file:// request, and the asset links it feeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "framework/storage/AssetLink.h"
#include "framework/storage/GUIDMapper.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Modules::General::AssetLink;
using Modules::General::GUIDMapper;

namespace {

// One asset lies under Resources and the other under StreamingAssets, so a single map covers both
// kinds of link.
const char* const Fixture = R"({"g1":"Assets/Resources/Tex/Foo.png","g2":"Assets/StreamingAssets/Img/bar.png"})";

// GUIDMapper keeps its map in static state, so it is reset on entry and again on exit; otherwise
// one test's map would answer the lookups of the next.
class GuidWorld {
public:
    GuidWorld() {
        GUIDMapper::ResetForTests();
        Engine::Application::SetStreamingAssetsPath((world.root / "StreamingAssets").string());
    }
    ~GuidWorld() { GUIDMapper::ResetForTests(); }
    // Has to be called before the first lookup or parse, because the mapper reads the file once
    // and then keeps the result.
    void WriteGuids(const std::string& text) const { world.WriteResource("StreamingAssets/guids", text); }
    FrameworkTests::FrameworkTestWorld world;
};

}  // namespace

TEST(GUIDMapper, WithoutAGuidsFileEveryLookupIsEmptyAndLinksAreNeitherKind) {
    GuidWorld fixture;
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("g1"), "");
    // The lookup itself triggered the parse, and a missing file still counts as parsed.
    EXPECT_TRUE(GUIDMapper::isParsed());
    auto link = AssetLink::FromGuid("g1");
    EXPECT_EQ(link->FullPath(), "");
    EXPECT_FALSE(link->IsAssetExists());
    EXPECT_FALSE(link->IsResource());
    EXPECT_FALSE(link->IsStreamingAsset());
    // Loading a link without a path does nothing: it neither throws nor marks the link as loaded.
    link->Load();
    EXPECT_FALSE(link->IsLoaded());
}

TEST(GUIDMapper, AFailedLoadIsNotRetried) {
    GuidWorld fixture;
    GUIDMapper::Parse();
    // The file arrives after the failed parse. The lookup stays empty because the attempt is
    // remembered, which spares later lookups from going back to the disk.
    fixture.WriteGuids(Fixture);
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("g1"), "");
}

TEST(GUIDMapper, ReadsTheFixtureFileAndDerivesLinkPaths) {
    GuidWorld fixture;
    fixture.WriteGuids(Fixture);
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("g1"), "Assets/Resources/Tex/Foo.png");
    EXPECT_EQ(GUIDMapper::Count(), 2u);
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("unknown"), "");

    auto resource = AssetLink::FromGuid("g1");
    // The resource path loses both the Assets/Resources/ prefix and the extension, so
    // Assets/Resources/Tex/Foo.png gives Tex/Foo.
    EXPECT_EQ(resource->ResourcePath(), "Tex/Foo");
    EXPECT_EQ(resource->Name(), "Foo");
    EXPECT_TRUE(resource->IsResource());
    EXPECT_FALSE(resource->IsStreamingAsset());

    auto streaming = AssetLink::FromGuid("g2");
    EXPECT_FALSE(streaming->IsResource());
    // For a streaming asset the prefix is exchanged for the configured folder, and the extension
    // is kept because this is the path of a real file.
    EXPECT_EQ(streaming->StreamingAssetPath(), (fixture.world.root / "StreamingAssets" / "Img/bar.png").string());
    EXPECT_TRUE(streaming->StreamingAssetPath().ends_with("Img/bar.png"));
    EXPECT_EQ(streaming->Name(), "bar");
}

TEST(GUIDMapper, ReadsThroughAFileRequestWhenTheStreamingAssetsAreAUrl) {
    GuidWorld fixture;
    fixture.WriteGuids(Fixture);
    // Points at the same folder as the fixture did, but as a URL, which makes the mapper fetch the
    // file by request instead of opening it.
    Engine::Application::SetStreamingAssetsPath("file://" + (fixture.world.root / "StreamingAssets").string());
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("g2"), "Assets/StreamingAssets/Img/bar.png");
}

TEST(GUIDMapper, AMissingFileBehindAUrlLeavesTheMapEmpty) {
    GuidWorld fixture;
    // The failed request must end as a missing file does: an empty map, marked as parsed.
    Engine::Application::SetStreamingAssetsPath("file://" + (fixture.world.root / "Nowhere").string());
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("g1"), "");
    EXPECT_TRUE(GUIDMapper::isParsed());
}

TEST(GUIDMapper, AMalformedFileLeavesTheMapEmptyInsteadOfThrowing) {
    GuidWorld fixture;
    // The text breaks off before the value of g1, so no part of the entry may end up in the map.
    fixture.WriteGuids("{\"g1\": ");
    EXPECT_NO_THROW(GUIDMapper::Parse());
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("g1"), "");
}

TEST(GUIDMapper, RegistersAStartHookThatParsesOnce) {
    GuidWorld fixture;
    fixture.WriteGuids(Fixture);
    GUIDMapper::RegisterEngineStartHooks();
    const auto names = Engine::EngineHooks::StartHookNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "GUIDMapper.RuntimeInitialize"), names.end());
    GUIDMapper::RuntimeInitialize();
    EXPECT_EQ(GUIDMapper::Count(), 2u);
    // The file now describes an empty map. If the second call read it again the count would drop
    // to 0, so staying at 2 proves that the hook does its work once.
    fixture.WriteGuids("{}");
    GUIDMapper::RuntimeInitialize();
    EXPECT_EQ(GUIDMapper::Count(), 2u);
}
