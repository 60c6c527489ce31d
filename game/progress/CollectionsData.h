// Data asset of the collections: the gift levels and how each gift opens, the unlock sequences that gifts, chests
// and the shop hand items out from, the shop's display orders, prices, tab pictures and video money.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "gameplay/CupType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"
#include "ui/screens/ShopCollectionController.h"

class CollectionsData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Collections";
    static constexpr const char* FileName = "Data_Collections";

    // Stored in saved progress by number; the shop tabs use the same numbers.
    enum class GiftType {
        None = 0,
        Cup = 1,
        Pitcher = 2,
        ChocolatePitcher = 3,
        Sprinkles = 4,
    };
    enum class GiftOpenType {
        None = 0,
        Free = 1,
        Ads = 2,
    };

    // The gift given once the player has finished `level` levels; {"level", "type": name or number}.
    struct GiftLevel {
        int level = 0;
        GiftType type = GiftType::None;
    };
    // How the gift of `level` opens; an entry without "type" opens by Ads.
    struct LevelGiftOpenSettings {
        int level = 0;
        GiftOpenType type = GiftOpenType::Ads;
    };

    // The remote list once one has been set, else the asset's own.
    const std::vector<GiftLevel>& GiftLevels() const;
    const std::vector<CupType>& SequenceUnlockCups() const;
    const std::vector<PitcherType>& SequenceUnlockPitchers() const;
    const std::vector<PitcherType>& SequenceUnlockChocolatePitchers() const;
    const std::vector<SprinkleType>& SequenceUnlockSprinkles() const;

    const std::vector<CupType>& OrderCups() const { return orderCups; }
    const std::vector<PitcherType>& OrderPitchers() const { return orderPitchers; }
    const std::vector<PitcherType>& OrderChocolatePitchers() const { return orderChocolatePitchers; }
    const std::vector<SprinkleType>& OrderSprinkles() const { return orderSprinkles; }
    int AdsCollectionMoney() const { return adsCollectionMoney; }  // coins of the shop's rewarded video
    int UnlockNewCupPrice() const { return unlockNewCupPrice; }    // coins of a random unlock on each tab
    int UnlockNewPitcherPrice() const { return unlockNewPitcherPrice; }
    int UnlockNewChocolatePitcherPrice() const { return unlockNewChocolatePitcherPrice; }
    int UnlockNewSprinklePrice() const { return unlockNewSprinklePrice; }
    bool IsForceGalleryShowEnabled() const { return isForceGalleryShowEnabled; }  // a claimed gift leads on

    // The remote configuration, once at start-up. The six texts are parsed first: when any of them is not JSON or
    // not a list of its items, "Failed to parse json:\n{gift levels}\n{cups}\n{pitchers}\n{error}" is logged and
    // nothing at all changes. Otherwise each list applies (an empty one too; the literal null keeps that list) and
    // then the numbers and the gallery switch.
    void UpdateCollectionParameters(std::string_view giftLevelsJson, std::string_view giftLevelsOpenSettingsJson,
                                    std::string_view cupsJson, std::string_view pitchersJson,
                                    std::string_view chocolatePitchersJson, std::string_view sprinklesJson,
                                    int adsMoney, int cupPrice, int pitcherPrice, int chocolatePitcherPrice,
                                    int sprinklePrice, bool isForceGalleryShow);

    // The gift after `level` finished levels: the level is taken modulo (the largest gift level - 1) (unreduced when
    // that is below 1); false with None when no gift level matches or there are none. For a matching entry the
    // gift is its kind, and the answer is whether that kind's sequence still has an item the player lacks, searched
    // from the player's stored unlock position. A kind outside Cup..Sprinkles is ArgumentOutOfRangeException
    // ("giftType").
    bool CanGiveGift(int level, GiftType& gift) const;
    // The open type of the first entry for exactly this level; Ads when none.
    GiftOpenType GetGiftOpenType(int level) const;

    // The first item of the sequence, walking cyclically from just after max(position, 0), that the player does not
    // own (Services::PlayerData's lists); the item at the position is tried last. None when all are owned or the
    // sequence is empty. Without the player data service: NullReferenceException.
    CupType GetNextCupTypeByNextIndex(int position) const;
    PitcherType GetNextPitcherTypeByNextIndex(int position) const;
    PitcherType GetNextChocolatePitcherTypeByNextIndex(int position) const;
    SprinkleType GetNextSprinkleTypeByNextIndex(int position) const;
    // The same against the given owned list.
    CupType GetNextCupTypeByNextIndex(int position, const std::vector<CupType>& owned) const;
    PitcherType GetNextPitcherTypeByNextIndex(int position, const std::vector<PitcherType>& owned) const;
    PitcherType GetNextChocolatePitcherTypeByNextIndex(int position, const std::vector<PitcherType>& owned) const;
    SprinkleType GetNextSprinkleTypeByNextIndex(int position, const std::vector<SprinkleType>& owned) const;

    // The tab's picture; a tab without one is KeyNotFoundException.
    Engine::Ref<Engine::Texture2D> GetTabImage(ShopCollectionController::TabType tab) const;

    // {"giftLevels": [gift level, ...], "giftLevelsOpenSettings": [...], "sequenceUnlockCups": ["Default", ...],
    //  "sequenceUnlockPitchers", "sequenceUnlockChocolatePitchers", "sequenceUnlockSprinkles", "orderCups",
    //  "orderPitchers", "orderChocolatePitchers", "orderSprinkles", "tabSprites": {"Cups": <picture path>, ...},
    //  "adsCollectionMoney", "unlockNewCupPrice", "unlockNewPitcherPrice", "unlockNewChocolatePitcherPrice",
    //  "unlockNewSprinklePrice", "isForceGalleryShowEnabled"}; items as the remote texts write them. A value that
    // does not fit throws FormatException, which drops the asset.
    static void FromJson(CollectionsData& asset, const nlohmann::json& document);
    static void RegisterAsset();

private:
    std::vector<GiftLevel> giftLevels;
    std::vector<LevelGiftOpenSettings> giftLevelsOpenSettings;
    std::vector<CupType> sequenceUnlockCups;
    std::vector<PitcherType> sequenceUnlockPitchers;
    std::vector<PitcherType> sequenceUnlockChocolatePitchers;
    std::vector<SprinkleType> sequenceUnlockSprinkles;
    std::vector<CupType> orderCups;
    std::vector<PitcherType> orderPitchers;
    std::vector<PitcherType> orderChocolatePitchers;
    std::vector<SprinkleType> orderSprinkles;
    std::map<ShopCollectionController::TabType, Engine::Ref<Engine::Texture2D>> tabSprites;
    int adsCollectionMoney = 250;
    int unlockNewCupPrice = 2000;
    int unlockNewPitcherPrice = 2000;
    int unlockNewChocolatePitcherPrice = 2000;
    int unlockNewSprinklePrice = 2000;
    bool isForceGalleryShowEnabled = true;

    // The remote lists, applied once per start and never saved.
    std::optional<std::vector<GiftLevel>> cachedGiftLevels;
    std::optional<std::vector<CupType>> cachedSequenceUnlockCups;
    std::optional<std::vector<PitcherType>> cachedSequenceUnlockPitchers;
    std::optional<std::vector<PitcherType>> cachedSequenceUnlockChocolatePitchers;
    std::optional<std::vector<SprinkleType>> cachedSequenceUnlockSprinkles;
};

BREWDOCK_ENUM_MEMBERS(CollectionsData::GiftType, None, Cup, Pitcher, ChocolatePitcher, Sprinkles)
BREWDOCK_ENUM_MEMBERS(CollectionsData::GiftOpenType, None, Free, Ads)
