// Data asset of the café upgrades: the object template of each upgradable type per object level, the table of café
// levels (what each costs and raises, which picture reveals it) and the reveal pictures.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "game/cafe/UpgradeCafeType.h"
#include "game/cafe/UpgradePictureType.h"

class CafeUpgradeData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/CafeUpgrade";
    static constexpr const char* FileName = "Data_CafeUpgrade";

    // The resource path of an object's template, possibly with a file extension.
    struct UpgradePath {
        std::string itemPath;
    };
    // One café level: the types that go up one object level when it is bought, its price in coins and its reveal
    // picture. {"upgradeTypes": [type name, ...], "price", "imageType": name or number}.
    struct UpgradePrice {
        std::vector<UpgradeCafeType> upgradeTypes;
        int price = 0;
        UpgradePictureType imageType = UpgradePictureType::None;
    };

    // The remote table when it is set and holds levels, else the asset's own; entry n - 1 is café level n.
    const std::vector<UpgradePrice>& UpgradePrices() const;
    int CountUpgradeLevels() const { return static_cast<int>(UpgradePrices().size()); }
    // A JSON table becomes the remote table ("[]" leaves the asset's own in use); "null" changes nothing. Text
    // that is not a table logs "Failed to parse json:\n{0}\n{1}" (the text, the error) and keeps the previous one.
    void UpdateUpgrades(std::string_view json);

    bool HasUpgradeCafeByType(UpgradeCafeType type) const { return upgradeElements.count(type) != 0; }
    // The template path of the type at object level k (from 1), its extension removed. A type without paths is
    // KeyNotFoundException; a level without a path ArgumentOutOfRangeException("index").
    std::string GetUpgradeObjectPath(UpgradeCafeType type, int objectLevel) const;
    // What café level n raises, costs and shows; a level outside the table is ArgumentOutOfRangeException("index").
    const std::vector<UpgradeCafeType>& GetUpgradeTypes(int cafeLevel) const;
    int GetUpgradePrice(int cafeLevel) const;
    // None, after the engine error "Missing upgrade image for type <picture type>", when the asset has no picture.
    Engine::Ref<Engine::Texture2D> GetUpgradeImage(int cafeLevel) const;
    // True when the table has no café level after n.
    bool IsMaxCafeUpgradeLevel(int cafeLevel) const { return cafeLevel + 1 > CountUpgradeLevels(); }
    // 1 + how often the type is raised by café levels 1 to n; a type never listed stays at 1.
    int GetObjectUpgradeLevel(UpgradeCafeType type, int cafeLevel) const;

    // {"upgradeElements": {"Chair": [{"itemPath": <template path>}, ...], ...}, "upgradePrices": [café level, ...],
    //  "upgradePictures": {"ChairTableChair2": <picture path>, ...}}. A table without café levels, or a value that
    // does not fit, throws FormatException, which drops the asset.
    static void FromJson(CafeUpgradeData& asset, const nlohmann::json& document);
    static void RegisterAsset();

private:
    const UpgradePrice& Entry(int cafeLevel) const;

    std::map<UpgradeCafeType, std::vector<UpgradePath>> upgradeElements;
    std::vector<UpgradePrice> upgradePrices;
    std::map<UpgradePictureType, Engine::Ref<Engine::Texture2D>> upgradePictures;
    std::optional<std::vector<UpgradePrice>> cachedUpgradePrices;  // the remote table, never saved
};
