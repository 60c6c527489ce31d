// Pitcher lookups, the remote setters and reading the asset.
#include "gameplay/PitchersData.h"

#include <cmath>
#include <exception>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JsonConvert.h"
#include "gameplay/AssetJson.h"
#include "gameplay/RemoteValueLog.h"
#include "gameplay/ResourcePathText.h"

namespace {

// Holds the pitcher settings in two stages: FromJson fills the asset from a document, with a
// default for many absent fields, and the remote setters then change single values. A setter
// checks its input first and reports a refused value together with the one that stays. Lookups by
// pitcher or picture type read the maps FromJson filled and differ in how they treat a missing
// entry: paths, icons and GetAutoPitcher throw, while FindAutoPitcher and TryGetPitcherAudio
// return an empty result.
constexpr std::string_view AssetName = "PitchersData";

bool SwitchableMovement(PitcherMoveType type) {
    return type == PitcherMoveType::FingerMove || type == PitcherMoveType::TouchMove ||
           type == PitcherMoveType::FollowMove;
}

// The overloads let every rejection message format its value the same way, whether it is a float
// or a whole number.
std::string Text(float value) { return Core::FormatFloat(value); }
std::string Text(int value) { return std::to_string(value); }

}  // namespace

void PitchersData::Info::RemoveExtension() { path = ResourcePathText::RemoveExtension(path); }

PitchersData::PitchersData() : autoHelpSettings(std::make_shared<AutoHelpInfo>()) {}

const std::string& PitchersData::GetPitcherPath(PitcherType type) const {
    auto found = pitcherPaths.find(type);
    if (found == pitcherPaths.end()) throw Core::KeyNotFoundException();
    // The reference points into the map entry, so a caller that needs the text beyond a later
    // FromJson, which replaces the whole map, has to copy it.
    return found->second.path;
}

Engine::Ref<Engine::Texture2D> PitchersData::GetPitcherIcon(PitcherType type) const {
    auto found = pitcherPaths.find(type);
    if (found == pitcherPaths.end()) throw Core::KeyNotFoundException();
    return found->second.icon;
}

Engine::Ref<AutoPitcherData> PitchersData::GetAutoPitcher(SurfacePictureType type) const {
    // Going through FindAutoPitcher makes an entry with an empty reference throw just like a
    // missing one.
    auto found = FindAutoPitcher(type);
    if (!found) throw Core::Exception("[PitchersData]: not exists AutoPitcher by surface " + Core::EnumName(type));
    return found;
}

Engine::Ref<AutoPitcherData> PitchersData::FindAutoPitcher(SurfacePictureType type) const {
    auto found = autoPitcherDatas.find(type);
    // An entry whose asset is gone counts as missing: there is nothing to follow.
    return found == autoPitcherDatas.end() ? nullptr : found->second;
}

std::string PitchersData::TryGetPitcherAudio(PitcherType type) const {
    auto found = idleSoundKeys.find(type);
    // A missing entry and an entry with an empty key look the same to the caller.
    return found == idleSoundKeys.end() ? std::string() : found->second.idleKey;
}

void PitchersData::AddAutoPitcherData(SurfacePictureType type, Engine::Ref<AutoPitcherData> data) {
    autoPitcherDatas.insert_or_assign(type, std::move(data));
}

void PitchersData::SetPitcherSlopeTime(float seconds) {
    // The finite check is needed besides the comparison, because NaN <= 0 is false and NaN would
    // otherwise be stored.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        RemoteValueLog::Rejected(AssetName, "pitcherSlopeTime", Text(seconds), Text(pitcherSlopeTime));
        return;
    }
    pitcherSlopeTime = seconds;
}

void PitchersData::SetMovementParams(PitcherMoveType type, std::string_view offset) {
    // A refused type does not end the call; the offset below is still read and applied. The type
    // is logged as a number, so a value without a name stays readable.
    if (SwitchableMovement(type)) {
        defaultPitcherMovement = type;
    } else {
        RemoteValueLog::Rejected(AssetName, "defaultPitcherMovementType", Text(static_cast<int>(type)),
                                 Core::EnumName(defaultPitcherMovement));
    }
    try {
        // The assignment happens only after the text has been read, so an exception leaves the old
        // offset whole. Catching everything keeps a bad remote text from reaching the caller.
        fingerOffset = Vaskel::JsonConvert::DeserializeObject<Engine::Vector2>(offset);
    } catch (...) {
        Modules::General::CustomDebug::LogErrorFormat("Failed to parse json:\n{0}\n{1}", offset,
                                                      Core::DescribeException(std::current_exception()));
    }
}

void PitchersData::SetPourHelp(PourHelpType value) {
    // An enum variable can hold a number that matches no enumerator, for instance after a cast
    // from a remote integer.
    if (!Core::IsDefined(value)) {
        RemoteValueLog::Rejected(AssetName, "pourHelp", Core::EnumName(value), Core::EnumName(pourHelp));
        return;
    }
    pourHelp = value;
}

void PitchersData::SetStickControl(StickControlType value) {
    if (!Core::IsDefined(value)) {
        RemoteValueLog::Rejected(AssetName, "stickControl", Core::EnumName(value), Core::EnumName(stickControl));
        return;
    }
    stickControl = value;
}

void PitchersData::SetAutoHelpSettings(bool enabled, float area, float radius, int steps, int force) {
    // Changing the object in place lets everyone who already holds the pointer from
    // AutoHelpSettings see the new values.
    AutoHelpInfo& help = *autoHelpSettings;
    help.enabled = enabled;
    // Both limits are included. With area 0.3 and radius 0.01, the area is refused and keeps its
    // old value, while the radius is still taken.
    if (std::isfinite(area) && area >= 0.0f && area <= AutoHelpInfo::MaxArea) {
        help.area = area;
    } else {
        RemoteValueLog::Rejected(AssetName, "autoHelpArea", Text(area), Text(help.area));
    }
    if (std::isfinite(radius) && radius >= 0.0f && radius <= AutoHelpInfo::MaxRadius) {
        help.radius = radius;
    } else {
        RemoteValueLog::Rejected(AssetName, "autoHelpRadius", Text(radius), Text(help.radius));
    }
    if (steps >= AutoHelpInfo::MinSteps && steps <= AutoHelpInfo::MaxSteps) {
        help.steps = steps;
    } else {
        RemoteValueLog::Rejected(AssetName, "autoHelpSteps", Text(steps), Text(help.steps));
    }
    if (force >= 0 && force <= AutoHelpInfo::MaxForce) {
        help.force = force;
    } else {
        RemoteValueLog::Rejected(AssetName, "autoHelpForce", Text(force), Text(help.force));
    }
}

void PitchersData::FromJson(PitchersData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, AssetName);
    // Shared by the pitcher map and the stick template, so both read an icon and a path in the
    // same form.
    const auto readInfo = [](const nlohmann::json& value, std::string_view field) {
        const auto& entry = RequireObject(value, field);
        Info info;
        info.icon = Texture(entry, "icon", AssetName);
        info.path = ResourcePath(entry, "path", AssetName);
        return info;
    };
    asset.pitcherPaths = EnumMap<PitcherType, Info>(document, "pitcherPaths", readInfo);
    asset.autoPitcherDatas = EnumMap<SurfacePictureType, Engine::Ref<AutoPitcherData>>(
        document, "autoPitcherDatas", [](const nlohmann::json& value, std::string_view field) {
            if (!value.is_string()) Fail(field, "is not a resource path");
            // Asset looks its path up by key, while the map hands over a bare string, so the
            // string is wrapped first: "a/b" becomes {"asset": "a/b"}.
            return Asset<AutoPitcherData>(nlohmann::json{{"asset", value}}, "asset", AssetName);
        });
    asset.defaultPitcherMovement = Enum(document, "defaultPitcherMovement", PitcherMoveType::FingerMove);
    asset.idleSoundKeys = EnumMap<PitcherType, SoundInfo>(
        document, "idleSoundKeys", [](const nlohmann::json& value, std::string_view field) {
            return SoundInfo{String(RequireObject(value, field), "idleKey")};
        });
    asset.delayBetweenColors = Float(document, "delayBetweenColors", 0.0f);
    asset.pitcherSlopeTime = Float(document, "pitcherSlopeTime", 1.2f);
    auto stick = document.find("stickPath");
    // A missing or null stick entry gives an empty Info, so StickPath then returns an empty
    // string.
    asset.stickPath = (stick == document.end() || stick->is_null()) ? Info{} : readInfo(*stick, "stickPath");
    asset.defaultRecognitionScore = RangedFloat(document, "defaultRecognitionScore", 0.8f, 0.0f, 1.0f);
    asset.fingerOffset = Vector2Value(document, "fingerOffset", Engine::Vector2(0.0f, -0.75f));
    asset.pourHelp = Enum(document, "pourHelp", PourHelpType::ShowOutOfMask);
    asset.stickControl = Enum(document, "stickControl", StickControlType::Tap);
    // A new object is made even when the section is absent, so a second load falls back to the
    // defaults instead of keeping earlier values. Pointers handed out before this still refer to
    // the old object.
    asset.autoHelpSettings = std::make_shared<AutoHelpInfo>();
    auto help = document.find("autoHelpSettings");
    if (help != document.end() && !help->is_null()) {
        const auto& entry = RequireObject(*help, "autoHelpSettings");
        AutoHelpInfo& settings = *asset.autoHelpSettings;
        settings.enabled = Bool(entry, "enabled", false);
        settings.area = RangedFloat(entry, "area", 0.0f, 0.0f, AutoHelpInfo::MaxArea);
        settings.radius = RangedFloat(entry, "radius", 0.015f, 0.0f, AutoHelpInfo::MaxRadius);
        // Unlike the remote setter, which refuses such values, the document's steps and force are
        // pulled to the nearest limit: 25 steps become 10, and 0 steps become 1.
        settings.steps = std::clamp(Int(entry, "steps", 3), AutoHelpInfo::MinSteps, AutoHelpInfo::MaxSteps);
        settings.force = std::clamp(Int(entry, "force", 10), 0, AutoHelpInfo::MaxForce);
    }
}
