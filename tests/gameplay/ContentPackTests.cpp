// The shipped content pack: every gameplay data asset and picture loads through its loader from the real content
// root, and every picture mask is usable by the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/render/Material.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "game/levels/LevelsData.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CommonDistortionSettings.h"
#include "gameplay/CupData.h"
#include "gameplay/LiquidData.h"
#include "gameplay/PictureData.h"
#include "gameplay/PitchersData.h"
#include "gameplay/SprinkleData.h"
#include "gameplay/ThemesData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Resources;

const SurfacePictureType kPictures[] = {SurfacePictureType::Heart,   SurfacePictureType::Tulip,
                                        SurfacePictureType::Rosetta, SurfacePictureType::IceCream,
                                        SurfacePictureType::Smile1,  SurfacePictureType::Stick1};

// The fixture's loaders and clean engine, pointed at the content shipped with the game.
class ShippedContent {
public:
    ShippedContent() { Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources"); }
    GameplayTests::ContentWorld content;
};

void ExpectUsableMask(const Engine::Ref<Engine::Texture2D>& mask, const std::string& name) {
    ASSERT_TRUE(mask) << name;
    EXPECT_TRUE(mask->isReadable()) << name;
    EXPECT_EQ(mask->width(), 512) << name;
    EXPECT_EQ(mask->height(), 512) << name;
}

template <class T>
std::pair<const std::string, std::function<bool(const std::string&)>> TypedLoad() {
    return {Resources::TypeName<T>(),
            [](const std::string& path) { return static_cast<bool>(Resources::Load<T>(path)); }};
}

TEST(ContentPack, EveryShippedJsonAssetRecordsItsTypeAndLoadsAsIt) {
    ShippedContent shipped;
    LevelsData::RegisterAsset();
    Modules::General::InitializationQueue::InitializationQueueConfiguration::RegisterAsset();
    const std::map<std::string, std::function<bool(const std::string&)>> loads = {
        TypedLoad<CoffeeSurfaceData>(),
        TypedLoad<CommonDistortionSettings>(),
        TypedLoad<PictureData>(),
        TypedLoad<LiquidData>(),
        TypedLoad<ThemesData>(),
        TypedLoad<CupData>(),
        TypedLoad<AutoPitcherData>(),
        TypedLoad<PitchersData>(),
        TypedLoad<SprinkleData>(),
        TypedLoad<Engine::Material>(),
        TypedLoad<LevelsData>(),
        TypedLoad<Modules::General::InitializationQueue::InitializationQueueConfiguration>()};
    const std::filesystem::path root = Resources::contentRoot();
    int files = 0;
    LogCapture log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        const std::string path = relative.replace_extension().generic_string();
        const auto document = nlohmann::json::parse(std::ifstream(entry.path()));
        ASSERT_TRUE(document.contains(Resources::TypeKey)) << path;
        const auto load = loads.find(document[Resources::TypeKey].get<std::string>());
        ASSERT_NE(load, loads.end()) << path << " records " << document[Resources::TypeKey];
        EXPECT_TRUE(load->second(path)) << path;
    }
    EXPECT_GT(files, 20);
    EXPECT_TRUE(log.Entries(LogType::Error).empty());
}

TEST(ContentPack, EveryDataAssetLoadsWithoutErrors) {
    ShippedContent shipped;
    LogCapture log;
    auto surface = Resources::Load<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface");
    auto liquids = Resources::Load<LiquidData>("Data/Liquid/Data_Liquid");
    auto themes = Resources::Load<ThemesData>("Data/Themes/Data_Themes");
    auto cups = Resources::Load<CupData>("Data/CupData/Data_Cup");
    auto pitchers = Resources::Load<PitchersData>("Data/Pitchers/Data_Pitchers");
    auto sprinkles = Resources::Load<SprinkleData>("Data/Sprinkle/Data_Sprinkle");
    ASSERT_TRUE(surface && liquids && themes && cups && pitchers && sprinkles);
    EXPECT_TRUE(log.Entries(LogType::Error).empty());

    ASSERT_TRUE(surface->GetSurfaceByType(CoffeeSurfaceType::Brown));
    EXPECT_TRUE(surface->GetSurfaceByType(CoffeeSurfaceType::Brown)->texture);
    EXPECT_NO_THROW(surface->CurrentDistortionSettings());
    for (auto type : {DistortionType::None, DistortionType::UnhinderedSpread, DistortionType::ClampedSpread}) {
        surface->UpdateDistortionType(type);
        EXPECT_NO_THROW(surface->CurrentDistortionSettings()) << Core::EnumName(type);
    }
    for (auto liquid : {LiquidType::Milk, LiquidType::Coffee, LiquidType::Chocolate})
        EXPECT_TRUE(liquids->GetLiquidInfoByType(liquid)) << Core::EnumName(liquid);
    EXPECT_TRUE(themes->GetThemeInfoByType(ThemeType::First));
    EXPECT_FALSE(cups->GetCupByType(CupType::Default).empty());
    EXPECT_FALSE(pitchers->GetPitcherPath(PitcherType::Default).empty());
    EXPECT_FALSE(pitchers->GetPitcherPath(PitcherType::ChocolateTube).empty());
    EXPECT_TRUE(sprinkles->GetSprinkleInfoByType(SprinkleType::Cinnamon));
}

TEST(ContentPack, EveryPictureHasReadableMasksInsideItsFullMaskAndAnIcon) {
    ShippedContent shipped;
    auto surface = Resources::Load<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface");
    auto liquids = Resources::Load<LiquidData>("Data/Liquid/Data_Liquid");
    ASSERT_TRUE(surface && liquids);
    std::vector<size_t> liquidCounts;
    for (auto type : kPictures) {
        const std::string name = Core::EnumName(type);
        CoffeeSurfaceData::PictureInfo info;
        ASSERT_NO_THROW(info = surface->GetPictureInfo(type)) << name;
        EXPECT_TRUE(surface->GetPictureIcon(type)) << name;
        EXPECT_TRUE(info.normalMapTexture) << name;
        ExpectUsableMask(info.fullMask, name + " full mask");
        ASSERT_TRUE(info.masksInfos.has_value()) << name;
        ASSERT_FALSE(info.masksInfos->empty()) << name;
        EXPECT_LE(info.masksInfos->size(), 3u) << name;
        liquidCounts.push_back(info.masksInfos->size());
        for (const auto& mask : *info.masksInfos) {
            const std::string maskName = name + " " + Core::EnumName(mask->liquidType);
            EXPECT_TRUE(liquids->GetLiquidInfoByType(mask->liquidType)) << maskName;
            ExpectUsableMask(mask->mask, maskName);
            if (!mask->mask || !info.fullMask || mask->mask->width() != 512 || info.fullMask->width() != 512) continue;
            int outside = 0, covered = 0;
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512; ++x) {
                    const float value = mask->mask->GetPixel(x, y).r;
                    if (value > 0.0f) ++covered;
                    if (value > info.fullMask->GetPixel(x, y).r + 1e-4f) ++outside;
                }
            EXPECT_EQ(outside, 0) << maskName;
            EXPECT_GT(covered, 0) << maskName;
        }
    }
    // The pack covers pictures of one, two and three liquids.
    for (size_t count : {1u, 2u, 3u})
        EXPECT_NE(std::find(liquidCounts.begin(), liquidCounts.end(), count), liquidCounts.end()) << count;
}

TEST(ContentPack, TheStickPictureHasAScriptedPathWithALiquidPartAndAStickPart) {
    ShippedContent shipped;
    auto pitchers = Resources::Load<PitchersData>("Data/Pitchers/Data_Pitchers");
    ASSERT_TRUE(pitchers);
    auto automatic = pitchers->GetAutoPitcher(SurfacePictureType::Stick1);
    ASSERT_TRUE(automatic);
    ASSERT_EQ(automatic->PathCount(), 2);
    EXPECT_EQ(automatic->PitcherPaths()[0].toolType, CoffeeToolType::Liquid);
    EXPECT_EQ(automatic->PitcherPaths()[1].toolType, CoffeeToolType::Stick);
    for (const auto& part : automatic->PitcherPaths()) EXPECT_FALSE(part.trajectoryMovement.empty());
}

}  // namespace
