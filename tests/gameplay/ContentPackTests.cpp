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

#include "ads/crosspromo/CrossPromoSettings.h"
#include "ads/crosspromo/InternalSettings.h"
#include "ads/max/XUMaxSettings.h"
#include "core/enums/EnumNames.h"
#include "devtools/colorschemes/ColorSchemeManager.h"
#include "devtools/devmenu/CameraPresets.h"
#include "devtools/devmenu/ColorSchemeStorage.h"
#include "devtools/devmenu/DevMenuSettings.h"
#include "devtools/devmenu/SchemeAdapter.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Material.h"
#include "framework/RequiredAbDataStorage.h"
#include "framework/helpers/TargetSettings.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "game/cafe/CafeUpgradeData.h"
#include "game/cafe/characters/CharactersData.h"
#include "game/levels/KeysData.h"
#include "game/levels/LevelsData.h"
#include "game/presentation/FloatingMessagesData.h"
#include "game/presentation/ScalesData.h"
#include "game/progress/ChestsData.h"
#include "game/progress/CollectionsData.h"
#include "game/progress/RateUsData.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CommonDistortionSettings.h"
#include "gameplay/CupData.h"
#include "gameplay/LiquidData.h"
#include "gameplay/PictureData.h"
#include "gameplay/PitchersData.h"
#include "gameplay/SprinkleData.h"
#include "gameplay/ThemesData.h"
#include "gameplay/shaders/DistanceField.h"
#include "gameplay/shaders/PaintKernel.h"
#include "platform/device/DeviceServicesSettings.h"
#include "platform/notifications/EngineNotificationSettings.h"
#include "platform/notifications/Obsolete/XUNotificationSettings.h"
#include "telemetry/adjust/XUAdjustSettings.h"
#include "telemetry/firebase/CountriesGroupsSettings.h"
#include "telemetry/firebase/XUFirebaseSettings.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "tests/gameplay/ShippedPictures.h"
#include "ui/screens/GesturePattern.h"

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Resources;

// Bound by reference, not copied, so the tests below loop over the same list that the other
// gameplay tests share.
const auto& kPictures = GameplayTests::kShippedPictures;

// The fixture's loaders and clean engine, pointed at the content shipped with the game.
class ShippedContent {
public:
    // The content member is built before this body runs, so the root set here replaces whatever
    // root its set-up left. Resources is used statically, so each test makes a ShippedContent
    // before its first Load.
    ShippedContent() { Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources"); }
    GameplayTests::ContentWorld content;
};

// ASSERT_TRUE leaves only this helper, not the test that called it. A null mask is reported and
// the caller carries on, so callers that go on to read pixels need their own null check.
void ExpectUsableMask(const Engine::Ref<Engine::Texture2D>& mask, const std::string& name) {
    ASSERT_TRUE(mask) << name;
    EXPECT_TRUE(mask->isReadable()) << name;
    // The pixel loops and distance fields below work on a fixed 512 by 512 grid, so another size
    // would make their indices wrong.
    EXPECT_EQ(mask->width(), 512) << name;
    EXPECT_EQ(mask->height(), 512) << name;
}

// Makes one row of the type table: the name an asset records for T, and a function that loads a
// path as T and keeps only whether something came back. The const key matches the map's own
// element type, which lets the rows stand directly in its initializer.
template <class T>
std::pair<const std::string, std::function<bool(const std::string&)>> TypedLoad() {
    return {Resources::TypeName<T>(),
            [](const std::string& path) { return static_cast<bool>(Resources::Load<T>(path)); }};
}

// Walks the whole content root instead of a fixed list, so a newly added .json file is tested
// without touching this code. A new asset type does need a row in the table, or its first file
// stops the test.
TEST(ContentPack, EveryShippedJsonAssetRecordsItsTypeAndLoadsAsIt) {
    ShippedContent shipped;
    // All registration is finished before the directory walk, because the walk yields files in an
    // unspecified order and any of these types may come first.
    LevelsData::RegisterAsset();
    CollectionsData::RegisterAsset();
    ChestsData::RegisterAsset();
    CafeUpgradeData::RegisterAsset();
    RateUsData::RegisterAsset();
    FloatingMessagesData::RegisterAsset();
    ScalesData::RegisterAsset();
    CharactersData::RegisterAsset();
    KeysData::RegisterAsset();
    Modules::General::InitializationQueue::InitializationQueueConfiguration::RegisterAsset();
    Modules::General::TargetSettings::RegisterAsset();
    Modules::General::DeviceServicesSettings::RegisterAsset();
    CrossPromo::CrossPromoSettings::RegisterAsset();
    CrossPromo::InternalSettings::RegisterAsset();
    Modules::Notification::EngineNotificationSettings::RegisterAsset();
    Modules::Notification::Obsolete::XUNotificationSettings::RegisterAsset();
    Modules::General::RequiredAbDataStorage::RegisterAsset();
    ColorSchemeStorage::RegisterAsset();
    MaterialSchemeAdapter::RegisterAsset();
    DevMenuSettings::RegisterAsset();
    StaticCameraPresetsStorage::RegisterAsset();
    ColorSchemes::ColorSchemeManager::RegisterAsset();
    Modules::Firebase::XUFirebaseSettings::RegisterAsset();
    Modules::Firebase::CountriesGroupsSettings::RegisterAsset();
    Modules::Adjust::XUAdjustSettings::RegisterAsset();
    Modules::Max::XUMaxSettings::RegisterAsset();
    // Maps the type name written in a file to the load that should accept it. If two rows had the
    // same name, the map would keep the first and silently drop the second.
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
        TypedLoad<GesturePattern>(),
        TypedLoad<Engine::Material>(),
        TypedLoad<Engine::ComputeShader>(),
        TypedLoad<LevelsData>(),
        TypedLoad<CollectionsData>(),
        TypedLoad<ChestsData>(),
        TypedLoad<CafeUpgradeData>(),
        TypedLoad<RateUsData>(),
        TypedLoad<FloatingMessagesData>(),
        TypedLoad<ScalesData>(),
        TypedLoad<CharactersData>(),
        TypedLoad<KeysData>(),
        TypedLoad<KeyTrajectoryData>(),
        TypedLoad<Modules::General::InitializationQueue::InitializationQueueConfiguration>(),
        TypedLoad<Modules::General::TargetSettings>(),
        TypedLoad<Modules::General::DeviceServicesSettings>(),
        TypedLoad<Modules::Notification::EngineNotificationSettings>(),
        TypedLoad<Modules::Notification::Obsolete::XUNotificationSettings>(),
        TypedLoad<Modules::General::RequiredAbDataStorage>(),
        TypedLoad<CrossPromo::CrossPromoSettings>(),
        TypedLoad<CrossPromo::InternalSettings>(),
        TypedLoad<Modules::Firebase::XUFirebaseSettings>(),
        TypedLoad<Modules::Firebase::CountriesGroupsSettings>(),
        TypedLoad<Modules::Adjust::XUAdjustSettings>(),
        TypedLoad<Modules::Max::XUMaxSettings>(),
        TypedLoad<ColorSchemeStorage>(),
        TypedLoad<DevMenuSettings>(),
        TypedLoad<StaticCameraPresetsStorage>(),
        TypedLoad<ColorSchemes::ColorSchemeManager>()};
    const std::filesystem::path root = Resources::contentRoot();
    int files = 0;
    // Starts capturing before the first load, so the check after the loop covers errors logged by
    // any file, including one whose load still returned an asset.
    LogCapture log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        const std::string path = relative.replace_extension().generic_string();
        // Malformed JSON makes parse throw, which ends the test as a failure at that file.
        const auto document = nlohmann::json::parse(std::ifstream(entry.path()));
        // The document is const, and reading a missing key from a const JSON object is undefined,
        // so its presence has to be asserted before the lookup below.
        ASSERT_TRUE(document.contains(Resources::TypeKey)) << path;
        const auto load = loads.find(document[Resources::TypeKey].get<std::string>());
        // Fatal because the next line dereferences the iterator. The message gives both the path
        // and the unknown type name.
        ASSERT_NE(load, loads.end()) << path << " records " << document[Resources::TypeKey];
        // Not fatal, so one run lists all the files that fail to load as their recorded type.
        EXPECT_TRUE(load->second(path)) << path;
    }
    // Without a minimum count, an empty or wrong root would pass, since the loop would check
    // nothing. At least 21 files must be found.
    EXPECT_GT(files, 20);
    EXPECT_TRUE(log.Entries(LogType::Error).empty());
}

// Loads the main data assets by the fixed paths the other tests also use, then asks each for
// entries of particular types. A renamed file or a removed entry shows up here.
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
    // Checked straight after the loads, so only errors from loading count and not those a lookup
    // below might log.
    EXPECT_TRUE(log.Entries(LogType::Error).empty());

    ASSERT_TRUE(surface->GetSurfaceByType(CoffeeSurfaceType::Brown));
    EXPECT_TRUE(surface->GetSurfaceByType(CoffeeSurfaceType::Brown)->texture);
    // Asked once before any update, to show that the asset is usable with the distortion type it
    // was shipped with.
    EXPECT_NO_THROW(surface->CurrentDistortionSettings());
    // The settings are looked up according to the type last set, so each update must come directly
    // before its own lookup.
    for (auto type : {DistortionType::None, DistortionType::UnhinderedSpread, DistortionType::ClampedSpread}) {
        surface->UpdateDistortionType(type);
        EXPECT_NO_THROW(surface->CurrentDistortionSettings()) << Core::EnumName(type);
    }
    for (auto liquid : {LiquidType::Milk, LiquidType::Coffee, LiquidType::Chocolate})
        EXPECT_TRUE(liquids->GetLiquidInfoByType(liquid)) << Core::EnumName(liquid);
    EXPECT_TRUE(themes->GetThemeInfoByType(ThemeType::First));
    EXPECT_FALSE(cups->GetCupByType(CupType::Default).empty());
    // Only the recorded path is checked, for both pitcher types; no pitcher is instantiated from
    // it here.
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
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in an inner scope,
        // and the rest of the loop still needs the result.
        CoffeeSurfaceData::PictureInfo info;
        ASSERT_NO_THROW(info = surface->GetPictureInfo(type)) << name;
        EXPECT_TRUE(surface->GetPictureIcon(type)) << name;
        EXPECT_TRUE(info.normalMapTexture) << name;
        ExpectUsableMask(info.fullMask, name + " full mask");
        // The masks are optional, so their presence is asserted before the first dereference; the
        // emptiness check then keeps the mask loop from passing without having looked at anything.
        ASSERT_TRUE(info.masksInfos.has_value()) << name;
        ASSERT_FALSE(info.masksInfos->empty()) << name;
        // Three is the limit because the preview's material has one mask slot each for red, green
        // and blue.
        EXPECT_LE(info.masksInfos->size(), 3u) << name;
        liquidCounts.push_back(info.masksInfos->size());
        for (const auto& mask : *info.masksInfos) {
            const std::string maskName = name + " " + Core::EnumName(mask->liquidType);
            EXPECT_TRUE(liquids->GetLiquidInfoByType(mask->liquidType)) << maskName;
            ExpectUsableMask(mask->mask, maskName);
            // The helper reports a bad mask without stopping the test, so this skips the pixel
            // comparison when either texture is null or has another width.
            if (!mask->mask || !info.fullMask || mask->mask->width() != 512 || info.fullMask->width() != 512) continue;
            // Two counts are needed: an entirely black mask would never reach outside the full
            // mask, so the covered count is what rejects it.
            int outside = 0, covered = 0;
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512; ++x) {
                    // Red carries the mask's strength. With the 0.0001 tolerance, 0.5 over a full
                    // mask of 0.5 is accepted, while 0.5 over 0.4 counts as outside.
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

// A liquid's mask is the region to be filled with it: the masks of a picture never share a pixel, and the full
// mask is their union.
TEST(ContentPack, ThePicturesMasksAreDisjointAndTheFullMaskIsTheirUnion) {
    // Works on raw bytes rather than GetPixel, and compares all masks of a picture at the same
    // index. That relies on the masks and the full mask having the same size and layout.
    ShippedContent shipped;
    auto surface = Resources::Load<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface");
    ASSERT_TRUE(surface);
    for (auto type : kPictures) {
        const auto info = surface->GetPictureInfo(type);
        const auto full = info.fullMask->GetRawTextureData();
        int shared = 0, notInUnion = 0, notInFull = 0;
        for (size_t i = 0; i < full.size(); ++i) {
            int inside = 0, sum = 0;
            for (const auto& mask : *info.masksInfos) {
                const uint8_t b = mask->mask->GetRawTextureData()[i];
                // A byte above 242 counts as inside, adding 1 to the count. Softer edge bytes add
                // only to the sum, so two liquids may meet along a blended edge without sharing a
                // pixel.
                inside += b > 242;
                sum += b;
            }
            // With masks 128 and 127 under a full byte of 255, nothing is inside and the sum
            // matches, so no counter moves. With 250 and 250, two are inside and the pixel counts
            // as shared, and the sum of 500 also misses the full byte.
            shared += inside > 1;
            notInFull += inside > 0 && full[i] <= 242;
            // A difference of up to 2 is accepted for rounding: edge bytes 100 and 153 sum to 253
            // and still match 255, but a sum of 252 does not.
            notInUnion += std::abs(sum - full[i]) > 2;
        }
        const std::string name(Core::EnumName(type));
        EXPECT_EQ(shared, 0) << name;
        EXPECT_EQ(notInFull, 0) << name;
        EXPECT_EQ(notInUnion, 0) << name;
    }
}

// Every part of a mask can be poured: a disc of its liquid's brush fits inside the mask around almost every
// pixel (corners aside).
TEST(ContentPack, NoFeatureOfAPictureIsThinnerThanTheBrushOfItsLiquid) {
    ShippedContent shipped;
    auto surface = Resources::Load<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface");
    auto liquids = Resources::Load<LiquidData>("Data/Liquid/Data_Liquid");
    ASSERT_TRUE(surface && liquids);
    for (auto type : kPictures) {
        const auto info = surface->GetPictureInfo(type);
        for (const auto& mask : *info.masksInfos) {
            const auto bytes = mask->mask->GetRawTextureData();
            const auto liquid = liquids->GetLiquidInfoByType(mask->liquidType);
            ASSERT_TRUE(liquid);
            // The radius depends on the form as well as the scale. Coffee is measured with its own
            // form, every other liquid with the clamped spread.
            const PaintLiquidForm form =
                mask->liquidType == LiquidType::Coffee ? PaintLiquidForm::Coffee : PaintLiquidForm::ClampedSpread;
            // BrushRadius is a fraction of the surface's width, so multiplying by 512 gives
            // pixels: 0.05 would be 25.6 pixels.
            const float r = PaintKernel::BrushRadius(form, liquid->BrushScale()) * 512.0f;
            std::vector<uint8_t> outside(bytes.size()), centres(bytes.size());
            for (size_t i = 0; i < bytes.size(); ++i) outside[i] = bytes[i] <= 242;
            // Gives each pixel's squared distance to the nearest pixel outside the mask. Distances
            // stay squared throughout, which is why they are compared with r * r.
            const auto toOutside = DistanceField::SquaredToMarked(outside, 512, 512);
            // Marks the pixels where a whole brush disc fits. With r = 10, a stripe 30 pixels wide
            // has centres at its pixels 10 to 21, while a stripe 12 pixels wide has none.
            for (size_t i = 0; i < bytes.size(); ++i) centres[i] = toOutside[i] >= r * r;
            // The second pass measures back from those centres. A mask pixel within r of one can
            // be covered by a fitting disc; in the 30 pixel stripe, pixel 1 is 9 away from the
            // centre at 10 and passes.
            const auto toCentre = DistanceField::SquaredToMarked(centres, 512, 512);
            int inside = 0, thin = 0;
            for (size_t i = 0; i < bytes.size(); ++i) {
                inside += !outside[i];
                thin += !outside[i] && toCentre[i] > r * r;
            }
            // Up to 3 percent may be thin, because a round brush can't reach into sharp corners.
            // The comparison is strict, so a mask with no inside pixels fails too, as 0 is not
            // less than 0.
            EXPECT_LT(static_cast<float>(thin), 0.03f * static_cast<float>(inside))
                << Core::EnumName(type) << " " << Core::EnumName(mask->liquidType);
        }
    }
}

// Every liquid reads against the crema it is poured on, and the shown mask against both.
TEST(ContentPack, LiquidsAndTheMaskTintStandOutFromTheSurface) {
    ShippedContent shipped;
    auto surface = Resources::Load<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface");
    auto liquids = Resources::Load<LiquidData>("Data/Liquid/Data_Liquid");
    ASSERT_TRUE(surface && liquids);
    // Weighs the channels by the Rec. 709 luma coefficients, so contrast is judged by brightness
    // and a difference in hue alone is not enough.
    auto luma = [](Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const auto brown = surface->GetSurfaceByType(CoffeeSurfaceType::Brown);
    ASSERT_TRUE(brown && brown->texture);
    // The crema is judged by the average of the whole texture: channels are summed over all
    // pixels, then divided by the pixel count, with alpha held at 1.
    Engine::Color crema(0.0f, 0.0f, 0.0f, 1.0f);
    const auto pixels = brown->texture->GetPixels();
    for (const auto& p : pixels) crema = Engine::Color(crema.r + p.r, crema.g + p.g, crema.b + p.b, 1.0f);
    // An empty texture would give 0 / 0, which is NaN, and every comparison below would then fail
    // rather than pass.
    const float n = static_cast<float>(pixels.size());
    crema = Engine::Color(crema.r / n, crema.g / n, crema.b / n, 1.0f);
    for (auto liquid : {LiquidType::Milk, LiquidType::Coffee, LiquidType::Chocolate}) {
        // The absolute difference lets a liquid be either lighter or darker. For a crema of luma
        // 0.40, it has to lie below 0.25 or above 0.55.
        const float difference = std::fabs(luma(liquids->GetLiquidInfoByType(liquid)->ResultColor()) - luma(crema));
        EXPECT_GT(difference, 0.15f) << Core::EnumName(liquid);
    }
    // No absolute value here: the mask tint has to be the lighter one. For a crema of 0.40, it
    // must exceed 0.60.
    EXPECT_GT(luma(brown->maskColor) - luma(crema), 0.2f);
}

// The drink's light has something to play on: crema heights and a soft specular.
TEST(ContentPack, PicturesHaveCremaHeightsAndASpecularSheen) {
    ShippedContent shipped;
    auto surface = Resources::Load<CoffeeSurfaceData>("Data/CoffeeSurface/Data_CoffeeSurface");
    // The surface's default normal map is required too, separately from the one each picture
    // brings.
    ASSERT_TRUE(surface && surface->DefaultNormalMap());
    EXPECT_GT(surface->SpecIntensity(), 0.0f);
    EXPECT_GT(surface->SpecShininess(), 0.0f);
    for (auto type : kPictures) {
        const auto info = surface->GetPictureInfo(type);
        EXPECT_TRUE(info.isSpecular) << Core::EnumName(type);
        ASSERT_TRUE(info.normalMapTexture);
        // Takes the lowest and highest byte of the whole map. The bytes are promoted to int before
        // subtracting, so 118 - 100 gives 18 and fails, while 121 - 100 gives 21 and passes.
        const auto heights = info.normalMapTexture->GetRawTextureData();
        const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
        EXPECT_GT(*high - *low, 20) << Core::EnumName(type) << " has a flat normal map";
    }
}

TEST(ContentPack, EveryToppingAndCupHasItsPictures) {
    ShippedContent shipped;
    auto sprinkles = Resources::Load<SprinkleData>("Data/Sprinkle/Data_Sprinkle");
    auto cups = Resources::Load<CupData>("Data/CupData/Data_Cup");
    ASSERT_TRUE(sprinkles && cups);
    int toppings = 0;
    // Goes through all enum values, not just the shipped ones, so a topping added to the data
    // later is checked for its icons without a change here.
    for (SprinkleType type : Core::EnumValues<SprinkleType>()) {
        std::shared_ptr<SprinkleData::Info> info;
        // Only the lookup is inside the try. An exception there means the type has no entry, but
        // one thrown by the icon calls below still fails the test.
        try {
            info = sprinkles->GetSprinkleInfoByType(type);
        } catch (const Core::Exception&) {
            continue;  // not shipped
        }
        ++toppings;
        EXPECT_TRUE(sprinkles->GetIcon(type)) << Core::EnumName(type);
        EXPECT_TRUE(sprinkles->GetIconWithRim(type)) << Core::EnumName(type);
    }
    // If every lookup threw, the loop would skip all types and check nothing; this makes that a
    // failure.
    EXPECT_GT(toppings, 0);
    // Cups are listed from the data itself, so unlike the toppings there are no unshipped types to
    // skip.
    for (const auto& cup : cups->CupInfos())
        EXPECT_TRUE(cups->GetCupIcon(cup->CupType)) << Core::EnumName(cup->CupType);
}

TEST(ContentPack, TheStickPictureHasAScriptedPathWithALiquidPartAndAStickPart) {
    ShippedContent shipped;
    auto pitchers = Resources::Load<PitchersData>("Data/Pitchers/Data_Pitchers");
    ASSERT_TRUE(pitchers);
    auto automatic = pitchers->GetAutoPitcher(SurfacePictureType::Stick1);
    ASSERT_TRUE(automatic);
    // Fatal, because the next two lines index entries 0 and 1. The order matters as well: the
    // liquid part comes first and the stick part draws through it.
    ASSERT_EQ(automatic->PathCount(), 2);
    EXPECT_EQ(automatic->PitcherPaths()[0].toolType, CoffeeToolType::Liquid);
    EXPECT_EQ(automatic->PitcherPaths()[1].toolType, CoffeeToolType::Stick);
    // A part with no trajectory entries would give the automatic pitcher nothing to follow.
    for (const auto& part : automatic->PitcherPaths()) EXPECT_FALSE(part.trajectoryMovement.empty());
}

}  // namespace
