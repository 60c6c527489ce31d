// Surface data lookups, the picture cache, the remote setters and reading the asset.
#include "gameplay/CoffeeSurfaceData.h"

#include <cmath>
#include <string>

#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "core/text/NumberFormat.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "gameplay/AssetJson.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/PictureData.h"
#include "gameplay/RemoteValueLog.h"

namespace {

// Serves the data of a drawing's look and scoring: lookups by picture, surface, distortion and cup
// type, setters that change tuned values at run time, and a reader that fills the asset from a
// JSON document. Picture records come from separate picture assets through a one-entry cache, not
// from the picture table read here. A missing picture, icon or distortion settings asset throws,
// while a missing surface or cup entry gives null for the caller to handle. Setters taking a float
// or a distortion type check it first, so the getters keep returning the last accepted value.
constexpr std::string_view AssetName = "CoffeeSurfaceData";

// Only NaN and the infinities fail; a negative or huge number passes. The caller stores the value
// itself after a true result, so the field still holds the kept value when a rejection is logged.
bool UsableFloat(std::string_view field, float value, float kept) {
    if (std::isfinite(value)) return true;
    RemoteValueLog::Rejected(AssetName, field, Core::FormatFloat(value), Core::FormatFloat(kept));
    return false;
}

}  // namespace

CoffeeSurfaceData::CoffeeSurfaceData() = default;
CoffeeSurfaceData::~CoffeeSurfaceData() = default;

// The cache needs both a matching type and a loaded asset. The remembered type starts as None, so
// the type test alone would take a first request for None as a hit and dereference an empty
// reference.
CoffeeSurfaceData::PictureInfo CoffeeSurfaceData::GetPictureInfo(SurfacePictureType type) {
    if (type != lastLoadedPicture || !lastLoadedPictureData) {
        // Only a member's own name is ever put into the path, so no value can reach another file.
        const std::string_view name = Core::GetEnumName(type);
        const std::string shownName = Core::EnumName(type);
        const std::string path =
            std::string(Paths::Data::PicturesDataPath) + "/" + Core::Format("Picture_{0}", shownName);
        // A value outside the enum has an empty name; it skips the load and ends in the same
        // exception as a missing asset.
        lastLoadedPictureData = name.empty() ? Engine::Ref<PictureData>() : Engine::Resources::Load<PictureData>(path);
        // By now the old asset is already replaced. If A was cached and B fails, the type still
        // says A but the reference is empty, so the next request for A loads it again.
        if (!lastLoadedPictureData) {
            throw Core::FileNotFoundException(
                Core::Format("Can't load {0} for [{1}] in [{2}]", "PictureData", shownName, path));
        }
        lastLoadedPicture = type;
    }
    return lastLoadedPictureData->ToPictureInfo();
}

Engine::Ref<Engine::Texture2D> CoffeeSurfaceData::GetPictureIcon(SurfacePictureType type) const {
    auto found = pictureIcons.find(type);
    if (found == pictureIcons.end()) {
        throw Core::Exception(Core::Format("Surface picture icon [{0}] not found in CoffeeSurfaceData!", type));
    }
    return found->second;
}

// The record is shared with the asset, not copied, so a change made through the pointer shows for
// every other holder.
std::shared_ptr<CoffeeSurfaceData::SurfaceInfo> CoffeeSurfaceData::GetSurfaceByType(CoffeeSurfaceType type) const {
    auto found = surfaces.find(type);
    return found == surfaces.end() ? nullptr : found->second;
}

const DistortionSettings& CoffeeSurfaceData::CurrentDistortionSettings() const {
    if (!settings) throw Core::KeyNotFoundException();
    return settings->GetDistortionSettingsByType(distortionType);
}

// The pointer leads into the map itself, so it must not be kept across a new FromJson, which
// replaces the map.
const CupDependentSurfaceSettings* CoffeeSurfaceData::GetCupDependentSettings(CupType type) const {
    auto found = cupDependentSettings.find(type);
    return found == cupDependentSettings.end() ? nullptr : &found->second;
}

void CoffeeSurfaceData::SetCupDependentParams(CoffeeSurfaceController& controller) const {
    // Stays null without a coffee service, without a current cup, or when the cup's type has no
    // entry; each case falls through to the defaults, so the controller gets exactly one of the
    // two sets.
    const CupDependentSurfaceSettings* custom = nullptr;
    if (auto coffee = Services::Coffee()) {
        if (Engine::Ref<Cup> cup = coffee->CurrentCup()) custom = GetCupDependentSettings(cup->CupType());
    }
    if (custom) {
        custom->ApplyCustomSettings(controller);
    } else {
        CupDependentSurfaceSettings::ApplyDefaultSettings(controller);
    }
}

void CoffeeSurfaceData::UpdateWashOutParameters(bool enabled, float speed) {
    // The switch is stored even when the speed is refused: true with a NaN speed turns washing out
    // on at the previous speed.
    isEnabledWashOut = enabled;
    if (UsableFloat("washOutSpeed", speed, washOutSpeed)) washOutSpeed = speed;
}

void CoffeeSurfaceData::UpdateProgressMultiplier(float value) {
    if (UsableFloat("resultPercentMultiplier", value, progressMultiplier)) progressMultiplier = value;
}

void CoffeeSurfaceData::UpdateMaskParameters(bool shouldDisplay) { shouldShowMask = shouldDisplay; }

void CoffeeSurfaceData::UpdateCommondDistortionSettings(float value) {
    if (UsableFloat("distortionTimeScale", value, distortionTimeScale)) distortionTimeScale = value;
}

void CoffeeSurfaceData::UpdateProgressToContinue(float value) {
    if (UsableFloat("progressToContinue", value, enoughProgress)) enoughProgress = value;
}

// The order of the tests matters: settings must be known to exist before being asked about the
// type. Without a settings asset every type is refused, and the current one stays.
void CoffeeSurfaceData::UpdateDistortionType(DistortionType type) {
    // A type the settings cannot serve would fail the next surface created; refuse it now instead.
    if (!Core::IsDefined(type) || !settings || !settings->HasDistortionSettings(type)) {
        RemoteValueLog::Rejected(AssetName, "distortionType", Core::EnumName(type), Core::EnumName(distortionType));
        return;
    }
    distortionType = type;
}

// Fields are written straight into the asset in document order of this function, so an exception
// partway leaves the earlier fields replaced and the later ones as they were.
void CoffeeSurfaceData::FromJson(CoffeeSurfaceData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, AssetName);
    asset.pictures = EnumMap<SurfacePictureType, PictureInfo>(
        document, "pictures", [](const nlohmann::json& value, std::string_view field) {
            const auto& entry = RequireObject(value, field);
            PictureInfo info;
            info.icon = Texture(entry, "icon", AssetName);
            info.fullMask = Texture(entry, "fullMask", AssetName);
            info.masksInfos = PictureJson::MaskList(entry, AssetName);
            info.normalMapTexture = Texture(entry, "normalMapTexture", AssetName);
            info.isSpecular = Bool(entry, "isSpecular", false);
            return info;
        });
    asset.pictureIcons = EnumMap<SurfacePictureType, Engine::Ref<Engine::Texture2D>>(
        document, "pictureIcons", [](const nlohmann::json& value, std::string_view field) {
            if (!value.is_string()) Fail(field, "is not a resource path");
            // Icons are bare strings in the table, but Texture reads a named member of an object,
            // so the string is wrapped as {"icon": path} first.
            nlohmann::json holder = {{"icon", value}};
            return Texture(holder, "icon", AssetName);
        });
    asset.surfaces = EnumMap<CoffeeSurfaceType, std::shared_ptr<SurfaceInfo>>(
        document, "surfaces", [](const nlohmann::json& value, std::string_view field) {
            const auto& entry = RequireObject(value, field);
            auto info = std::make_shared<SurfaceInfo>();
            info->texture = Texture(entry, "texture", AssetName);
            info->maskColor = ColorValue(entry, "maskColor", Engine::Color::clear);
            return info;
        });
    // The fallbacks from here to the distortion type equal the initial values in the class
    // declaration; change both together.
    asset.isEnabledWashOut = Bool(document, "isEnabledWashOut", false);
    asset.washOutSpeed = Float(document, "washOutSpeed", 0.0f);
    asset.defaultNormalMap = Texture(document, "defaultNormalMap", AssetName);
    asset.progressMultiplier = Float(document, "progressMultiplier", 1.025f);
    asset.shouldShowMask = Bool(document, "shouldShowMask", false);
    asset.distortionTimeScale = Float(document, "distortionTimeScale", 110.0f);
    asset.enoughProgress = Float(document, "enoughProgress", 0.5f);
    asset.surfaceRadius = Float(document, "surfaceRadius", 5.0f);
    asset.wavesSettings = Vector2Value(document, "wavesSettings", Engine::Vector2(2.5f, 4.0f));
    asset.surfaceBumpPower = Float(document, "surfaceBumpPower", 5.0f);
    asset.distortionType = Enum(document, "distortionType", DistortionType::None);
    asset.settings = Asset<CommonDistortionSettings>(document, "settings", AssetName);
    asset.specBorder = RangedFloat(document, "specBorder", 0.0f, 0.0f, 0.999f);
    asset.specShininess = RangedFloat(document, "specShininess", 0.0f, 0.0f, 1.0f);
    asset.specIntensity = RangedFloat(document, "specIntensity", 0.0f, 0.0f, 1.0f);
    // An entry without members still counts as the cup's own: it yields multiplier 1, a rising
    // surface and no flatness, and SetCupDependentParams then applies it as custom settings
    // instead of the defaults.
    asset.cupDependentSettings = EnumMap<CupType, CupDependentSurfaceSettings>(
        document, "cupDependentSettings", [](const nlohmann::json& value, std::string_view field) {
            const auto& entry = RequireObject(value, field);
            CupDependentSurfaceSettings cup;
            cup.wavesPowerMultiplier = Float(entry, "wavesPowerMultiplier", 1.0f);
            cup.shouldRaiseSurface = Bool(entry, "shouldRaiseSurface", true);
            cup.isFlatSurface = Bool(entry, "isFlatSurface", false);
            return cup;
        });
}
