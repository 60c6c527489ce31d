// Data asset of the chest room: which chest holds the collection prize on each visit and the coins of the others.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.h"
#include "game/progress/CollectionsData.h"

class ChestsData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Chests";
    static constexpr const char* FileName = "Data_Chests";
    static constexpr int MaxChests = 9;  // chests in the room

    // {"indexChest": chest of the room, "giftType": gift kind name or number}.
    struct ChestPrize {
        int indexChest = 0;
        CollectionsData::GiftType giftType = CollectionsData::GiftType::None;
    };

    // The remote list once one has been set, else the asset's own.
    const std::vector<ChestPrize>& Prizes() const { return cachedPrizes ? *cachedPrizes : prizes; }
    const std::vector<int>& RandomMoneyGifts() const {
        return cachedRandomMoneyGifts ? *cachedRandomMoneyGifts : randomMoneyGifts;
    }

    // The remote configuration, once at start-up. Each text on its own: a list (an empty one too) replaces that
    // list, the literal null keeps it, anything else logs "Failed to parse json:\n{text}\n{error}" and keeps it.
    void UpdatePrizesAndRandomMoneyGifts(std::string_view prizesJson, std::string_view moneyGiftsJson);

    // {"prizes": [chest prize, ...], "randomMoneyGifts": [20, ...]}. A value that does not fit throws
    // FormatException, which drops the asset.
    static void FromJson(ChestsData& asset, const nlohmann::json& document);
    static void RegisterAsset();

private:
    std::vector<ChestPrize> prizes;
    std::vector<int> randomMoneyGifts;
    std::optional<std::vector<ChestPrize>> cachedPrizes;
    std::optional<std::vector<int>> cachedRandomMoneyGifts;
};
