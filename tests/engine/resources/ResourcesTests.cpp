// Loading by resource path: typed hits and misses, rejected paths, the cache, JSON data and settings assets,
// textures, sounds, and unloading what nobody holds.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/audio/WavTestSupport.h"
#include "tests/engine/resources/JsonAssetTestSupport.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

using namespace Engine;
using ResourcesTests::ResourcesWorld;
using ResourcesTests::TypedJson;

namespace {

// Loads real files through Resources and checks the typed result, its identity in the cache and
// the lines logged. ResourcesWorld comes first in a test: its constructor resets the resource
// table and sets an empty temporary content root, so files are written and loaders registered
// after it. Paths are given without extension; the requested type decides whether a file is read
// as text, JSON, image or sound. A JSON asset also needs a registered loader, which fills a new
// ScriptableObject such as LevelData. Log captures start after the setup, so they hold only what
// the tested calls log.
struct LevelData : ScriptableObject {
    std::string title;
    int stars = 0;
};

struct CafeSettings : ScriptableObject {
    // Differs from the values the loaders below set (9, 1 and 2), so a loader that never ran would
    // show as 4.
    int tables = 4;
};

// A file without "title", or with a title that is no string, makes this loader throw, through at()
// or get(). "stars" is optional and falls back to 0. The test of unusable JSON depends on these
// throws.
void RegisterLevelData() {
    Resources::RegisterJsonAsset<LevelData>([](LevelData& data, const nlohmann::json& json) {
        data.title = json.at("title").get<std::string>();
        data.stars = json.value("stars", 0);
    });
}

std::vector<LogEntry> Errors(const LogCapture& log) { return log.Entries(LogType::Error); }

}  // namespace

TEST(Resources, TextAssetComesFromAFileOfAnyTextExtension) {
    struct Case {
        const char* file;
        const char* path;
    };
    for (const Case& c : {Case{"Texts/Intro.txt", "Texts/Intro"}, Case{"Data/Build.json", "Data/Build"},
                          Case{"Blobs/Raw.bytes", "Blobs/Raw"}, Case{"Top.csv", "Top"}}) {
        // A new world for each case, so that no file or cached asset of the case before can answer
        // the load.
        ResourcesWorld resources;
        resources.Write(c.file, "hello\n");
        auto asset = Resources::Load<TextAsset>(c.path);
        ASSERT_TRUE(asset) << c.file;
        EXPECT_EQ(asset->text(), "hello\n");
        EXPECT_EQ(asset->bytes().size(), 6u);
        // The expected name is what follows the last slash. For "Top" rfind finds none and returns
        // npos; adding 1 wraps to 0, so the whole path is the name.
        EXPECT_EQ(asset->name(), std::string(c.path).substr(std::string(c.path).rfind('/') + 1));
    }
}

TEST(Resources, TextAssetTextLeavesOutTheByteOrderMarkButBytesKeepIt) {
    ResourcesWorld resources;
    // Three bytes of mark and four of "text" make the 7 bytes expected below; text() skips the
    // first three.
    resources.Write("Bom.txt", "\xEF\xBB\xBFtext");
    auto asset = Resources::Load<TextAsset>("Bom");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), "text");
    EXPECT_EQ(asset->bytes().size(), 7u);
    EXPECT_EQ(asset->bytes()[0], 0xEF);
}

// An absent file is an ordinary answer and stays silent, unlike a rejected path, which logs an
// error.
TEST(Resources, MissGivesNoneWithoutALogLine) {
    ResourcesWorld resources;
    resources.Write("Texts/Intro.txt", "x");
    LogCapture log;
    EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Outro"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Nowhere/Intro"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Intro.txt"));  // resource paths carry no extension
    EXPECT_FALSE(Resources::Load<TextAsset>("Texts"));            // a folder is not a file
    // The empty path normalises to "" and is not rejected, so it counts as a plain miss here.
    EXPECT_FALSE(Resources::Load<TextAsset>(""));
    EXPECT_FALSE(Resources::Load<GameObject>("Texts/Intro"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Resources, TypeMismatchGivesNone) {
    ResourcesWorld resources;
    // With a loader registered, the LevelData load below cannot fail for want of one, which would
    // log an error. It misses silently because the path holds only a .txt file.
    RegisterLevelData();
    resources.Write("Texts/Intro.txt", "not an image, not JSON");
    LogCapture log;
    EXPECT_FALSE(Resources::Load<Texture2D>("Texts/Intro"));
    EXPECT_FALSE(Resources::Load<LevelData>("Texts/Intro"));
    EXPECT_FALSE(Resources::Load<GameObject>("Texts/Intro"));
    EXPECT_TRUE(Resources::Load<TextAsset>("Texts/Intro"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Resources, PathsThatCouldLeaveTheContentRootAreRejectedWithAnErrorLine) {
    ResourcesWorld resources;
    // This file really exists, so a path that got past the check would find it and the load would
    // succeed instead of merely missing.
    resources.WriteOutside("Secret.txt", "outside");
    resources.Write("Inside/Secret.txt", "inside");
    const std::string outsideAbsolute = (resources.base / "Secret").string();
    // Length 15 is 13 characters of "Inside/Secret", the NUL and the "x". Were the path cut at the
    // NUL, it would name the existing inside file. "Inside/.." only leads back to the root but is
    // refused too, as any ".." component is.
    for (std::string path :
         {std::string("../Secret"), std::string("Inside/../../Secret"), outsideAbsolute, std::string("Inside\\Secret"),
          std::string("Inside/Secret\0x", 15), std::string("Inside/..")}) {
        // A capture for each path, so the count of one error below belongs to this path alone.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
        auto errors = Errors(log);
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_EQ(errors[0].message, Detail::RejectedResourcePathMessage(path));
    }
    // The loop compares the log with this same helper, so the wording itself is pinned down once
    // here.
    EXPECT_EQ(Detail::RejectedResourcePathMessage("../Secret"),
              "Resource path '../Secret' was rejected: it must be relative to the resources folder, without '..', "
              "'\\' or NUL.");
}

TEST(Resources, SecondLoadReturnsTheSameCachedAsset) {
    ResourcesWorld resources;
    resources.Write("Texts/Intro.txt", "first");
    auto first = Resources::Load<TextAsset>("Texts/Intro");
    // The file now differs from the cached asset, so reading "first" again proves that the second
    // load did not go to the disk.
    resources.Write("Texts/Intro.txt", "changed on disk");
    // Another spelling of the same path: it normalises to "Texts/Intro", and the cache has to be
    // looked up by that form.
    auto second = Resources::Load<TextAsset>("Texts//./Intro");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first == second);
    EXPECT_EQ(second->text(), "first");
    // A load by the base type is also answered with the asset already cached.
    EXPECT_TRUE(Resources::Load<Object>("Texts/Intro") == first);
}

TEST(Resources, DestroyedCachedAssetIsLoadedAgain) {
    ResourcesWorld resources;
    resources.Write("Texts/Intro.txt", "v1");
    auto first = Resources::Load<TextAsset>("Texts/Intro");
    // The cache may still know this path, but a destroyed asset must not count as a hit; the next
    // load has to read the file again.
    Object::DestroyImmediate(first);
    resources.Write("Texts/Intro.txt", "v2");
    auto again = Resources::Load<TextAsset>("Texts/Intro");
    ASSERT_TRUE(again);
    // The old handle stays empty: the reloaded asset is a new object, not the first one revived.
    EXPECT_FALSE(first);
    EXPECT_EQ(again->text(), "v2");
}

TEST(Resources, DataAssetIsFilledFromItsJsonFileByItsRegisteredLoader) {
    ResourcesWorld resources;
    RegisterLevelData();
    resources.Write("Data/Levels/Data_Levels.json", TypedJson<LevelData>(R"({"title": "Heart", "stars": 3})"));
    auto data = Resources::Load<LevelData>("Data/Levels/Data_Levels");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->title, "Heart");
    EXPECT_EQ(data->stars, 3);
    // The name comes from the path, not from the "title" in the JSON.
    EXPECT_EQ(data->name(), "Data_Levels");
    EXPECT_TRUE(Resources::Load<LevelData>("Data/Levels/Data_Levels") == data);
    // The same file is also a text asset, a different asset at the same path.
    auto text = Resources::Load<TextAsset>("Data/Levels/Data_Levels");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text == data);
    // Loading the text asset must not push the data asset out of the cache, so an entry depends on
    // the type as well as on the path.
    EXPECT_TRUE(Resources::Load<LevelData>("Data/Levels/Data_Levels") == data);
}

TEST(Resources, UnusableJsonGivesNoneAndOneErrorLineAndLeavesNoHalfFilledAsset) {
    struct Case {
        const char* json;
        const char* expectedStart;
    };
    // The first two cases fail while the text is parsed. The last two are valid JSON on which the
    // loader throws, for a missing title and for a title that is a number; only these messages
    // name the type.
    for (const Case& c :
         {Case{R"({"title": "Heart", )", "Resource file 'Data/Bad.json' is not valid JSON: "},
          Case{"", "Resource file 'Data/Bad.json' is not valid JSON: "},
          Case{R"({"stars": 2})", "Resource file 'Data/Bad.json' could not be loaded as LevelData: "},
          Case{R"({"title": 7})", "Resource file 'Data/Bad.json' could not be loaded as LevelData: "}}) {
        ResourcesWorld resources;
        RegisterLevelData();
        resources.Write("Data/Bad.json", TypedJson<LevelData>(c.json));
        LogCapture log;
        EXPECT_FALSE(Resources::Load<LevelData>("Data/Bad")) << c.json;
        auto errors = Errors(log);
        ASSERT_EQ(errors.size(), 1u) << c.json;
        // rfind from position 0 returns 0 only if the message begins with the expected text. The
        // rest is the parser's or the exception's own wording and is left open.
        EXPECT_EQ(errors[0].message.rfind(c.expectedStart, 0), 0u) << errors[0].message;
        // The loader is handed an object that already exists, so a throw has to destroy it;
        // otherwise a partly filled LevelData would be found here.
        EXPECT_TRUE(Object::FindObjectsOfType<LevelData>().empty());
    }
}

TEST(Resources, LoaderErrorsOfAnyKindAreLoggedWithTheirText) {
    ResourcesWorld resources;
    // A plain runtime_error instead of a JSON exception: its text must end up at the end of the
    // log line.
    Resources::RegisterJsonAsset<CafeSettings>(
        [](CafeSettings&, const nlohmann::json&) { throw std::runtime_error("tables must be even"); });
    resources.Write("CafeSettings.json", TypedJson<CafeSettings>("{}"));
    LogCapture log;
    EXPECT_FALSE(Resources::LoadSettings<CafeSettings>());
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Resource file 'CafeSettings.json' could not be loaded as CafeSettings: tables must be even"));
}

TEST(Resources, SettingsAssetLoadsByItsTypeName) {
    ResourcesWorld resources;
    Resources::RegisterJsonAsset<CafeSettings>(
        [](CafeSettings& settings, const nlohmann::json& json) { settings.tables = json.at("tables").get<int>(); });
    resources.Write("CafeSettings.json", TypedJson<CafeSettings>(R"({"tables": 9})"));
    // The type sits in an unnamed namespace, yet its name carries no qualifier. LoadSettings uses
    // this bare name as the resource path, so the file has to be called CafeSettings.json.
    EXPECT_EQ(Resources::TypeName<CafeSettings>(), "CafeSettings");
    auto settings = Resources::LoadSettings<CafeSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->tables, 9);
    EXPECT_TRUE(Resources::Load<CafeSettings>("CafeSettings") == settings);
}

TEST(Resources, RegisteringATypeAgainReplacesItsLoader) {
    ResourcesWorld resources;
    Resources::RegisterJsonAsset<CafeSettings>([](CafeSettings& s, const nlohmann::json&) { s.tables = 1; });
    Resources::RegisterJsonAsset<CafeSettings>([](CafeSettings& s, const nlohmann::json&) { s.tables = 2; });
    resources.Write("CafeSettings.json", TypedJson<CafeSettings>("{}"));
    auto settings = Resources::LoadSettings<CafeSettings>();
    ASSERT_TRUE(settings);
    // 2 is the second loader's value; 1 would mean that the first was kept, and 4 that none ran.
    EXPECT_EQ(settings->tables, 2);
}

TEST(Resources, TypeWithoutALoaderIsAnErrorLineAndNone) {
    ResourcesWorld resources;
    // The file is there, so the missing loader is the only reason to fail. This relies on
    // ResourcesWorld dropping the CafeSettings loaders that other tests registered.
    resources.Write("CafeSettings.json", TypedJson<CafeSettings>("{}"));
    LogCapture log;
    EXPECT_FALSE(Resources::LoadSettings<CafeSettings>());
    EXPECT_TRUE(
        log.Has(LogType::Error,
                "Resources cannot load 'CafeSettings' as CafeSettings: no loader is registered for that type."));
}

TEST(Resources, ImagesLoadAsTexturesInTheLayoutTheirFileAsksFor) {
    ResourcesWorld resources;
    auto grey = Object::Create<Texture2D>(3, 2, TextureFormat::R8, false);
    // In raw data this pixel is byte 1 * 3 + 2 = 5, counting rows of width 3. 0.5 * 255 is 127.5,
    // stored as 128.
    grey->SetPixel(2, 1, Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto png = grey->EncodeToPNG();
    resources.Write("Masks/Heart.png", std::string(png.begin(), png.end()));
    auto colour = Object::Create<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    // The half alpha comes back as 128 in the first pixel below, which shows that the file kept
    // its alpha channel.
    colour->SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 0.5f));
    auto rgba = colour->EncodeToPNG();
    resources.Write("Icons/Cup.png", std::string(rgba.begin(), rgba.end()));

    auto mask = Resources::Load<Texture2D>("Masks/Heart");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->format(), TextureFormat::R8);
    EXPECT_EQ(mask->width(), 3);
    EXPECT_EQ(mask->height(), 2);
    EXPECT_EQ(mask->GetRawTextureData()[1 * 3 + 2], 128);
    EXPECT_TRUE(mask->isReadable());
    EXPECT_EQ(mask->name(), "Heart");

    auto icon = Resources::Load<Texture2D>("Icons/Cup");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->format(), TextureFormat::RGBA32);
    EXPECT_EQ(icon->GetPixels32()[0].a, 128);
    // An image is not a text asset.
    EXPECT_FALSE(Resources::Load<TextAsset>("Icons/Cup"));
}

TEST(Resources, BrokenImageGivesNoneAndAnErrorLine) {
    ResourcesWorld resources;
    // It begins like a PNG, but the signature does not go on as it should, so the name and first
    // bytes alone must not be enough.
    resources.Write("Masks/Broken.png", "\x89PNG but not really");
    LogCapture log;
    EXPECT_FALSE(Resources::Load<Texture2D>("Masks/Broken"));
    EXPECT_TRUE(log.Has(LogType::Error, "Resource file 'Masks/Broken.png' is not a PNG or JPEG image."));
    // The test creates no texture itself, so one found here would be left over from the failed
    // load.
    EXPECT_TRUE(Object::FindObjectsOfType<Texture2D>().empty());
}

TEST(Resources, WaveFilesLoadAsAudioClipsAndABadOneIsOneErrorLineNamingIt) {
    ResourcesWorld resources;
    EngineTests::WavLayout layout;
    layout.rate = 8000;
    layout.samples.assign(8000, 0);  // 4000 frames of 16-bit silence: half a second
    const auto good = EngineTests::BuildWav(layout);
    resources.Write("Sounds/click.wav", std::string(good.begin(), good.end()));
    // The container tags are in place, but no usable chunk follows them.
    resources.Write("Sounds/broken.wav", "RIFF....WAVEnothing");

    auto clip = Resources::Load<AudioClip>("Sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "click");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    // Sounds are cached too: the same clip comes back.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/click"), clip);

    LogCapture log;
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/broken"));
    const auto errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("Could not load the audio clip \"Sounds/broken.wav\": "), std::string::npos)
        << errors[0].message;
}

TEST(Resources, ChangingTheContentRootForgetsCachedFiles) {
    ResourcesWorld resources;
    resources.Write("A/Note.txt", "first root");
    resources.WriteOutside("Other/A/Note.txt", "second root");
    auto first = Resources::Load<TextAsset>("A/Note");
    // A cached asset belongs to a path under the old root. If the cache outlived this call,
    // "A/Note" would still give "first root".
    Resources::SetContentRoot((resources.base / "Other").string());
    auto second = Resources::Load<TextAsset>("A/Note");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), "second root");
    EXPECT_TRUE(first);  // still alive for its holder
}

TEST(Resources, UnloadUnusedAssetsDestroysOnlyWhatNobodyHolds) {
    ResourcesWorld resources;
    // The unload finishes in a frame, not in the call that asks for it, so the hook is installed
    // before the FrameLoop::Step below.
    Resources::InstallFrameHook();
    resources.Write("Held.txt", "held");
    resources.Write("Dropped.txt", "dropped");
    resources.Write("Pinned.txt", "pinned");
    auto held = Resources::Load<TextAsset>("Held");
    // The result is dropped at once, so no handle in this test keeps the asset alive.
    Resources::Load<TextAsset>("Dropped");
    Resources::Load<TextAsset>("Pinned")->SetHideFlags(HideFlags::DontUnloadUnusedAsset);
    // Only the ids are kept. A handle stored here would hold the asset and spoil the check.
    const int pinnedId = Resources::Load<TextAsset>("Pinned")->GetInstanceID();
    const int droppedId = Resources::Load<TextAsset>("Dropped")->GetInstanceID();

    auto operation = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(operation->isDone());
    FrameLoop::Step(0.02f);
    EXPECT_TRUE(operation->isDone());

    EXPECT_TRUE(held);
    EXPECT_TRUE(Resources::Load<TextAsset>("Held") == held);
    EXPECT_EQ(Resources::Load<TextAsset>("Pinned")->GetInstanceID(), pinnedId);
    // "Dropped" was destroyed, so this load makes a new object with a new id, while "Pinned" kept
    // its id without a holder.
    EXPECT_NE(Resources::Load<TextAsset>("Dropped")->GetInstanceID(), droppedId);
    // Held, Pinned and the reloaded Dropped. If the unload had left the old Dropped alive, there
    // would be four.
    EXPECT_EQ(Object::FindObjectsOfType<TextAsset>().size(), 3u);
}

TEST(Resources, UnloadAssetForgetsAndDestroysOneAsset) {
    ResourcesWorld resources;
    resources.Write("Note.txt", "v1");
    auto note = Resources::Load<TextAsset>("Note");
    // Unlike UnloadUnusedAssets this destroys the asset at once, even though the test still holds
    // it.
    Resources::UnloadAsset(note);
    EXPECT_FALSE(note);
    resources.Write("Note.txt", "v2");
    EXPECT_EQ(Resources::Load<TextAsset>("Note")->text(), "v2");

    auto sceneObject = GameObject::Create("Cup");
    LogCapture log;
    // A scene object is refused with an error and stays alive.
    Resources::UnloadAsset(sceneObject);
    EXPECT_TRUE(sceneObject);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "UnloadAsset may only be used on assets; 'Cup' is a game object or "
                        "component in a scene."));
}
