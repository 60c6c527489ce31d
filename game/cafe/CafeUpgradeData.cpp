// Reading the café upgrade table from the asset and the remote configuration, and answering what each level does.
#include "game/cafe/CafeUpgradeData.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/progress/RemoteJson.h"

namespace {

using RemoteJson::Json;

// Reads one café level for both the asset and the remote table, so the two share their defaults: a
// missing type list is empty, a missing price is 0 and a missing picture is None.
CafeUpgradeData::UpgradePrice ReadPrice(const Json& value, std::string_view field) {
    const auto& object = AssetJson::RequireObject(value, field);
    CafeUpgradeData::UpgradePrice entry;
    entry.upgradeTypes = RemoteJson::ListField(
        object, "upgradeTypes", entry.upgradeTypes,
        [](const Json& type, std::string_view name) { return RemoteJson::EnumValue<UpgradeCafeType>(type, name); });
    entry.price = AssetJson::Int(object, "price", 0);
    entry.imageType = RemoteJson::EnumField(object, "imageType", UpgradePictureType::None);
    return entry;
}

CafeUpgradeData::UpgradePath ReadPath(const Json& value, std::string_view field) {
    const auto& object = AssetJson::RequireObject(value, field);
    return {AssetJson::ResourcePath(object, "itemPath", "CafeUpgradeData")};
}

// "Cafe/Chair_1.prefab" is loaded as "Cafe/Chair_1"; a dot in a folder name is not an extension.
std::string WithoutExtension(const std::string& path) {
    // In "Cafe/Chair_1.prefab" the slash is at 4 and the dot at 12, so the first 12 characters
    // remain. In "Cafe.v2/Chair_1" the dot at 4 comes before the slash at 7, and the path is
    // returned whole.
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace

const std::vector<CafeUpgradeData::UpgradePrice>& CafeUpgradeData::UpgradePrices() const {
    // The reference points into whichever table is in use. Do not keep it, or anything taken from
    // it, across UpdateUpgrades, which replaces the remote table.
    return cachedUpgradePrices && !cachedUpgradePrices->empty() ? *cachedUpgradePrices : upgradePrices;
}

void CafeUpgradeData::UpdateUpgrades(std::string_view json) {
    try {
        // The member is assigned only after the whole text has been read, so an error halfway
        // through leaves the earlier table untouched.
        if (auto table = RemoteJson::ParseList<UpgradePrice>(json, "upgradePrices", &ReadPrice)) {
            cachedUpgradePrices = std::move(*table);
        }
    } catch (...) {
        // Every exception ends here in the log, so a malformed remote text does not reach the
        // caller.
        Engine::Debug::LogError("Failed to parse json:\n" + std::string(json) + "\n" +
                                Core::DescribeException(std::current_exception()));
    }
}

const CafeUpgradeData::UpgradePrice& CafeUpgradeData::Entry(int cafeLevel) const {
    const auto& table = UpgradePrices();
    // Level 1 is entry 0. The check has to come before the cast, where level 0 would turn into a
    // huge index.
    if (cafeLevel < 1 || cafeLevel > static_cast<int>(table.size())) throw Core::ArgumentOutOfRangeException("index");
    return table[static_cast<std::size_t>(cafeLevel - 1)];
}

std::string CafeUpgradeData::GetUpgradeObjectPath(UpgradeCafeType type, int objectLevel) const {
    // The paths come from the asset alone; the remote table changes prices, raised types and
    // pictures, but not templates.
    auto found = upgradeElements.find(type);
    if (found == upgradeElements.end()) throw Core::KeyNotFoundException();
    const auto& paths = found->second;
    if (objectLevel < 1 || objectLevel > static_cast<int>(paths.size())) {
        throw Core::ArgumentOutOfRangeException("index");
    }
    return WithoutExtension(paths[static_cast<std::size_t>(objectLevel - 1)].itemPath);
}

const std::vector<UpgradeCafeType>& CafeUpgradeData::GetUpgradeTypes(int cafeLevel) const {
    return Entry(cafeLevel).upgradeTypes;
}

int CafeUpgradeData::GetUpgradePrice(int cafeLevel) const { return Entry(cafeLevel).price; }

Engine::Ref<Engine::Texture2D> CafeUpgradeData::GetUpgradeImage(int cafeLevel) const {
    const UpgradePictureType type = Entry(cafeLevel).imageType;
    auto found = upgradePictures.find(type);
    // A level outside the table has already thrown in Entry, while a missing picture is only
    // logged, so callers must cope with an empty result.
    if (found == upgradePictures.end() || !found->second) {
        Engine::Debug::LogError("Missing upgrade image for type " + Core::EnumName(type));
        return {};
    }
    return found->second;
}

int CafeUpgradeData::GetObjectUpgradeLevel(UpgradeCafeType type, int cafeLevel) const {
    const auto& table = UpgradePrices();
    // Unlike Entry, this accepts any level: a negative one counts as 0, and one past the end takes
    // in the whole table.
    const auto levels = static_cast<std::size_t>(std::clamp(cafeLevel, 0, static_cast<int>(table.size())));
    int objectLevel = 1;
    for (std::size_t i = 0; i < levels; ++i) {
        // Counting, not just finding, lets a type listed twice in one level rise by two. With the
        // levels {Chair}, {Chair, Rug}, {Rug}, café level 2 gives Chair 3 and Rug 2. The sum is
        // not limited to the paths the type has, and GetUpgradeObjectPath throws beyond those.
        objectLevel += static_cast<int>(std::count(table[i].upgradeTypes.begin(), table[i].upgradeTypes.end(), type));
    }
    return objectLevel;
}

void CafeUpgradeData::FromJson(CafeUpgradeData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "CafeUpgradeData");
    asset.upgradeElements = EnumMap<UpgradeCafeType, std::vector<UpgradePath>>(
        document, "upgradeElements", [](const Json& value, std::string_view field) {
            return RemoteJson::List<UpgradePath>(value, field, &ReadPath);
        });
    // The asset's current list is the default, so on a fresh asset a missing field leaves it empty
    // and runs into the check below.
    asset.upgradePrices = RemoteJson::ListField(document, "upgradePrices", asset.upgradePrices, &ReadPrice);
    // Café level 1 reads the first entry: a table without levels leaves nothing to stand on.
    if (asset.upgradePrices.empty()) Fail("upgradePrices", "has no café levels");
    asset.upgradePictures = RemoteJson::PictureMap<UpgradePictureType>(document, "upgradePictures", "CafeUpgradeData");
}

void CafeUpgradeData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<CafeUpgradeData>(&FromJson); }
