// The surface data asset: picture lookups through the one-entry cache, icon and surface lookups, the distortion
// settings, reading the asset and the remote setters.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors/Exception.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/PictureData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Ref;
using Engine::Resources;

class CoffeeSurfaceDataAsset : public ::testing::Test {
protected:
    void SetUp() override {
        content.WriteTexture("Masks/full");
        content.WriteTexture("Masks/milk");
        content.WriteTexture("Masks/coffee");
        // Heart has two masks and a full mask but no icon or normal map; Tulip has one mask. The
        // tests below rely on these differences.
        WritePicture("Heart", R"({"fullMask": "Masks/full", "isSpecular": true, "masksInfos": [
            {"mask": "Masks/milk", "liquidType": "Milk"}, {"mask": "Masks/coffee", "liquidType": "Coffee"}]})");
        WritePicture("Tulip", R"({"masksInfos": [{"mask": "Masks/milk", "liquidType": "Milk"}]})");
        // Count the reads of picture assets behind the engine's own cache.
        Resources::RegisterJsonAsset<PictureData>([this](PictureData& asset, const nlohmann::json& document) {
            ++pictureLoads;
            PictureData::FromJson(asset, document);
        });
        // Built in memory and not from a file, so it holds the constructor's defaults and has no
        // settings asset.
        surface = Engine::ScriptableObject::CreateInstance<CoffeeSurfaceData>();
    }

    // Writes to the path GetPictureInfo builds from the picture's name, so the name given here
    // decides which lookup finds the file.
    void WritePicture(const std::string& name, const std::string& json) {
        content.WriteAsset<PictureData>("Data/CoffeeSurface/Pictures/Picture_" + name + ".json", json);
    }

    // A test that loads a second surface passes another path, so that the engine's asset cache
    // does not hand back the first.
    Ref<CoffeeSurfaceData> LoadSurface(const std::string& json, const std::string& path = "Data/Surface") {
        content.WriteAsset<CoffeeSurfaceData>(path + ".json", json);
        return Resources::Load<CoffeeSurfaceData>(path);
    }

    GameplayTests::ContentWorld content;
    Ref<CoffeeSurfaceData> surface;
    int pictureLoads = 0;
};

TEST_F(CoffeeSurfaceDataAsset, PictureRecordListsTheMasksInChannelOrder) {
    auto picture = surface->GetPictureInfo(SurfacePictureType::Heart);
    ASSERT_TRUE(picture.masksInfos.has_value());
    ASSERT_EQ(picture.masksInfos->size(), 2u);
    // The records keep the order of the JSON list; a mask's position in it is its channel.
    EXPECT_EQ((*picture.masksInfos)[0]->liquidType, LiquidType::Milk);
    EXPECT_EQ((*picture.masksInfos)[1]->liquidType, LiquidType::Coffee);
    EXPECT_EQ((*picture.masksInfos)[0]->mask->name(), "milk");
    EXPECT_EQ(picture.fullMask->name(), "full");
    EXPECT_TRUE(picture.isSpecular);
    // Icon and normal map are not in the JSON, and a missing texture entry leaves the handle empty
    // without failing.
    EXPECT_FALSE(picture.icon);
    EXPECT_FALSE(picture.normalMapTexture);
}

TEST_F(CoffeeSurfaceDataAsset, TheSamePictureTwiceInARowLoadsItsAssetOnce) {
    surface->GetPictureInfo(SurfacePictureType::Heart);
    // Empties the engine's cache, so only the surface's own cache can save the second read.
    content.ForgetLoadedFiles();
    surface->GetPictureInfo(SurfacePictureType::Heart);
    EXPECT_EQ(pictureLoads, 1);

    // Tulip takes the single cache entry, so Heart has to be read again: one read for the first
    // Heart, one for Tulip and one for the last Heart make three.
    surface->GetPictureInfo(SurfacePictureType::Tulip);
    content.ForgetLoadedFiles();
    surface->GetPictureInfo(SurfacePictureType::Heart);
    EXPECT_EQ(pictureLoads, 3);
}

TEST_F(CoffeeSurfaceDataAsset, EveryLookupHandsOutItsOwnMaskList) {
    auto first = surface->GetPictureInfo(SurfacePictureType::Heart);
    // Clearing one result and adding to another must not reach the cached record, so the third
    // lookup still has the two masks of the file.
    first.masksInfos->clear();
    auto second = surface->GetPictureInfo(SurfacePictureType::Heart);
    second.masksInfos->push_back(std::make_shared<CoffeeSurfaceData::CoffeeMaskInfo>());
    auto third = surface->GetPictureInfo(SurfacePictureType::Heart);

    ASSERT_EQ(third.masksInfos->size(), 2u);
    // The mask records themselves stay shared with the asset.
    EXPECT_EQ((*second.masksInfos)[0], (*third.masksInfos)[0]);
}

TEST_F(CoffeeSurfaceDataAsset, AMissingPictureAssetFailsWithItsPath) {
    try {
        surface->GetPictureInfo(SurfacePictureType::Rose);
        FAIL() << "no exception";
    } catch (const Core::FileNotFoundException& error) {
        // The message gives both the picture's name and the resource path, which has no file
        // extension.
        EXPECT_EQ(error.Message(), "Can't load PictureData for [Rose] in [Data/CoffeeSurface/Pictures/Picture_Rose]");
    }
}

TEST_F(CoffeeSurfaceDataAsset, AFailedLookupEmptiesTheCacheButKeepsThePicture) {
    surface->GetPictureInfo(SurfacePictureType::Heart);
    // The failed lookup reads no asset and so adds nothing to the count, but it does drop Heart
    // from the cache.
    EXPECT_THROW(surface->GetPictureInfo(SurfacePictureType::Rose), Core::FileNotFoundException);
    content.ForgetLoadedFiles();
    surface->GetPictureInfo(SurfacePictureType::Heart);
    // One read before the failure and one after it. With Heart still cached the count would have
    // stayed at 1.
    EXPECT_EQ(pictureLoads, 2);
}

TEST_F(CoffeeSurfaceDataAsset, PictureFileNamesUseTheMemberNamesCharacterForCharacter) {
    // The escape is the Cyrillic capital Es, which looks like a Latin C. The enum's name is
    // spelled with it, so asset files for this picture must be too.
    WritePicture("\u0421astle", R"({"masksInfos": []})");
    // A decoy with the Latin letter and one mask. The empty list returned below shows that the
    // Cyrillic file was the one read.
    WritePicture("Castle", R"({"masksInfos": [{"liquidType": "Milk"}]})");
    auto picture = surface->GetPictureInfo(SurfacePictureType::Castle);
    ASSERT_TRUE(picture.masksInfos.has_value());
    EXPECT_TRUE(picture.masksInfos->empty());
    EXPECT_EQ(Core::EnumName(SurfacePictureType::Cookie), "\u0421ookie");
}

TEST_F(CoffeeSurfaceDataAsset, AValueWithoutAMemberNameNeverReachesAFile) {
    // The file exists under the number's name, so the failure below comes from refusing the value
    // and not from a missing asset.
    WritePicture("999", R"({"masksInfos": []})");
    try {
        surface->GetPictureInfo(static_cast<SurfacePictureType>(999));
        FAIL() << "no exception";
    } catch (const Core::FileNotFoundException& error) {
        EXPECT_EQ(error.Message(), "Can't load PictureData for [999] in [Data/CoffeeSurface/Pictures/Picture_999]");
    }
    // Zero reads: the value is turned away before any file is opened.
    EXPECT_EQ(pictureLoads, 0);
}

TEST_F(CoffeeSurfaceDataAsset, PictureWithoutAMaskListKeepsNone) {
    WritePicture("Swan", R"({"isSpecular": false})");
    auto picture = surface->GetPictureInfo(SurfacePictureType::Swan);
    // No list in the JSON is kept apart from an empty list, such as Castle's above, and the
    // difference survives the round trip through PictureData.
    EXPECT_FALSE(picture.masksInfos.has_value());
    auto copy = PictureData::FromPictureInfo(picture);
    EXPECT_FALSE(copy->ToPictureInfo().masksInfos.has_value());
}

TEST_F(CoffeeSurfaceDataAsset, AMissingIconFailsWithTheTypesName) {
    content.WriteTexture("Icons/heart");
    auto loaded = LoadSurface(R"({"pictureIcons": {"Heart": "Icons/heart"}})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPictureIcon(SurfacePictureType::Heart)->name(), "heart");
    try {
        loaded->GetPictureIcon(SurfacePictureType::Chess);
        FAIL() << "no exception";
    } catch (const Core::Exception& error) {
        // The name in the message starts with the Cyrillic letter as well, so a search for the
        // Latin spelling would not match it.
        EXPECT_EQ(error.Message(), "Surface picture icon [\u0421hess] not found in CoffeeSurfaceData!");
    }
}

TEST_F(CoffeeSurfaceDataAsset, ConstructorDefaultsHoldForAnEmptyDocument) {
    auto loaded = LoadSurface("{}");
    ASSERT_TRUE(loaded);
    // Checks the surface read from an empty document and the one made in memory together: reading
    // must leave fields that the JSON does not name at their defaults.
    for (const CoffeeSurfaceData* data : {loaded.Get(), surface.Get()}) {
        EXPECT_FLOAT_EQ(data->ProgressMultiplier(), 1.025f);
        EXPECT_FLOAT_EQ(data->DistortionTimeScale(), 110.0f);
        EXPECT_FLOAT_EQ(data->EnoughProgress(), 0.5f);
        EXPECT_FLOAT_EQ(data->SurfaceRadius(), 5.0f);
        EXPECT_FLOAT_EQ(data->WavesSettings().x, 2.5f);
        EXPECT_FLOAT_EQ(data->WavesSettings().y, 4.0f);
        EXPECT_FLOAT_EQ(data->SurfaceBumpPower(), 5.0f);
        EXPECT_FALSE(data->IsEnabledWashOut());
        EXPECT_FALSE(data->ShouldShowMask());
        EXPECT_EQ(data->CurrentDistortionType(), DistortionType::None);
        EXPECT_FLOAT_EQ(data->SpecBorder(), 0.0f);
    }
}

TEST_F(CoffeeSurfaceDataAsset, ReadsSurfacesCupSettingsAndClampsTheSpecularRanges) {
    content.WriteTexture("Surfaces/brown");
    // The two specular values lie outside their ranges on purpose: a border of 2 is cut to 0.999
    // and an intensity of -1 is raised to 0.
    auto loaded = LoadSurface(R"({"surfaces": {"Brown": {"texture": "Surfaces/brown",
        "maskColor": {"r": 1, "g": 0.5, "b": 0, "a": 0.25}}}, "specBorder": 2, "specIntensity": -1,
        "cupDependentSettings": {"Cat": {"wavesPowerMultiplier": 2, "isFlatSurface": true}},
        "distortionType": "ClampedSpread", "wavesSettings": {"x": 1, "y": 3}})");
    ASSERT_TRUE(loaded);
    auto brown = loaded->GetSurfaceByType(CoffeeSurfaceType::Brown);
    ASSERT_TRUE(brown);
    EXPECT_EQ(brown->texture->name(), "brown");
    EXPECT_FLOAT_EQ(brown->maskColor.g, 0.5f);
    EXPECT_FLOAT_EQ(brown->maskColor.a, 0.25f);
    // A surface type without an entry gives null where a missing picture or icon throws, so
    // callers have to check the result.
    EXPECT_EQ(loaded->GetSurfaceByType(CoffeeSurfaceType::Gold), nullptr);
    EXPECT_FLOAT_EQ(loaded->SpecBorder(), 0.999f);
    EXPECT_FLOAT_EQ(loaded->SpecIntensity(), 0.0f);
    const auto* cat = loaded->GetCupDependentSettings(CupType::Cat);
    ASSERT_NE(cat, nullptr);
    EXPECT_FLOAT_EQ(cat->wavesPowerMultiplier, 2.0f);
    // Not in the JSON for this cup, so true is the default of a cup entry, while isFlatSurface
    // comes from the file.
    EXPECT_TRUE(cat->shouldRaiseSurface);
    EXPECT_TRUE(cat->isFlatSurface);
    // A cup without its own entry also gives null and not a default record.
    EXPECT_EQ(loaded->GetCupDependentSettings(CupType::Lego), nullptr);
    EXPECT_EQ(loaded->CurrentDistortionType(), DistortionType::ClampedSpread);
    EXPECT_FLOAT_EQ(loaded->WavesSettings().x, 1.0f);
}

TEST_F(CoffeeSurfaceDataAsset, CurrentDistortionSettingsIsTheEntryOfTheCurrentType) {
    content.WriteAsset<CommonDistortionSettings>("Settings/CommonDistortionSettings.json", R"({"settings": {
        "ClampedSpread": {"progressPixelMultiplier": 2.5, "resultPixelMultiplier": 1.5}}})");
    auto loaded =
        LoadSurface(R"({"settings": "Settings/CommonDistortionSettings", "distortionType": "ClampedSpread"})");
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->CurrentDistortionSettings().progressPixelMultiplier, 2.5f);
    EXPECT_FLOAT_EQ(loaded->CurrentDistortionSettings().resultPixelMultiplier, 1.5f);

    // This surface names no distortion type and so stays at None, for which the settings hold no
    // entry.
    auto withoutEntry = LoadSurface(R"({"settings": "Settings/CommonDistortionSettings"})", "Data/Other");
    EXPECT_THROW(withoutEntry->CurrentDistortionSettings(), Core::KeyNotFoundException);
    // Having no settings asset at all fails with the same exception as having no entry for the
    // type.
    EXPECT_THROW(surface->CurrentDistortionSettings(), Core::KeyNotFoundException);
}

// Ordinary finite values are stored exactly as given; refused ones are covered by the last two
// tests.
TEST_F(CoffeeSurfaceDataAsset, RemoteSettersStoreTheirValues) {
    surface->UpdateWashOutParameters(true, 0.3f);
    surface->UpdateProgressMultiplier(1.02f);
    surface->UpdateMaskParameters(true);
    surface->UpdateCommondDistortionSettings(90.0f);
    surface->UpdateProgressToContinue(0.3f);
    EXPECT_TRUE(surface->IsEnabledWashOut());
    EXPECT_FLOAT_EQ(surface->WashOutSpeed(), 0.3f);
    EXPECT_FLOAT_EQ(surface->ProgressMultiplier(), 1.02f);
    EXPECT_TRUE(surface->ShouldShowMask());
    EXPECT_FLOAT_EQ(surface->DistortionTimeScale(), 90.0f);
    EXPECT_FLOAT_EQ(surface->EnoughProgress(), 0.3f);
}

TEST_F(CoffeeSurfaceDataAsset, ADistortionTypeTheSettingsCannotServeIsRefused) {
    // Only UnhinderedSpread is listed. Its empty entry is enough for the type to count as served.
    content.WriteAsset<CommonDistortionSettings>("Settings/Distortion.json",
                                                 R"({"settings": {"UnhinderedSpread": {}}})");
    auto loaded = LoadSurface(R"({"settings": "Settings/Distortion", "distortionType": "UnhinderedSpread"})");
    ASSERT_TRUE(loaded);
    // Capturing starts after the load, so the count at the end covers the three refused updates
    // alone.
    LogCapture log;
    // Three ways to be refused: a real type without an entry in the settings, a number without a
    // name, and a real type on a surface without settings.
    loaded->UpdateDistortionType(DistortionType::ClampedSpread);
    loaded->UpdateDistortionType(static_cast<DistortionType>(7));
    surface->UpdateDistortionType(DistortionType::UnhinderedSpread);  // no settings asset at all
    // A refused update leaves the type that was in force, so CurrentDistortionSettings still finds
    // its entry.
    EXPECT_EQ(loaded->CurrentDistortionType(), DistortionType::UnhinderedSpread);
    EXPECT_EQ(surface->CurrentDistortionType(), DistortionType::None);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[CoffeeSurfaceData]: remote distortionType ClampedSpread cannot be used; keeping "
                        "UnhinderedSpread."));
    // A value without a name is logged as its number.
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[CoffeeSurfaceData]: remote distortionType 7 cannot be used; keeping UnhinderedSpread."));
    EXPECT_EQ(log.Entries(LogType::Error).size(), 3u);
}

TEST_F(CoffeeSurfaceDataAsset, NonFiniteRemoteNumbersKeepThePreviousValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    surface->UpdateProgressMultiplier(nan);
    surface->UpdateCommondDistortionSettings(std::numeric_limits<float>::infinity());
    // Carries one good and one bad value to show that they are judged separately.
    surface->UpdateWashOutParameters(true, nan);
    EXPECT_FLOAT_EQ(surface->ProgressMultiplier(), 1.025f);
    EXPECT_FLOAT_EQ(surface->DistortionTimeScale(), 110.0f);
    // The switch is taken even though the speed beside it is refused; the speed stays at 0, its
    // value before the call.
    EXPECT_TRUE(surface->IsEnabledWashOut());
    EXPECT_FLOAT_EQ(surface->WashOutSpeed(), 0.0f);
    // One error for each refused number.
    EXPECT_EQ(log.Entries(LogType::Error).size(), 3u);
}

}  // namespace
