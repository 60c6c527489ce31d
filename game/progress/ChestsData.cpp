// Reading the chest plan from the asset and the remote configuration.
#include "game/progress/ChestsData.h"

#include <string>

#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/progress/RemoteJson.h"

namespace {

using RemoteJson::Json;

// A prize that is not an object is refused; inside an object, chest 0 and gift None are the
// fallbacks.
ChestsData::ChestPrize ReadPrize(const Json& value, std::string_view field) {
    const auto& object = AssetJson::RequireObject(value, field);
    return {AssetJson::Int(object, "indexChest", 0),
            RemoteJson::EnumField(object, "giftType", CollectionsData::GiftType::None)};
}

int ReadMoney(const Json& value, std::string_view field) {
    // Null is refused here by name, before the value is wrapped for the integer reader below.
    if (value.is_null()) AssetJson::Fail(field, "holds null");
    // AssetJson::Int reads a field of an object, so the bare list element is wrapped in a
    // one-field object under the same name.
    return AssetJson::Int(Json{{std::string(field), value}}, field, 0);
}

// Each list stands alone: a bad text keeps only its own list.
template <class T, class Read>
void UpdateList(std::string_view text, std::string_view field, Read read, std::optional<std::vector<T>>& target) {
    try {
        // The target is assigned only after the whole text has parsed, so a failure halfway leaves
        // the previous list intact. An empty optional, as for the literal null, leaves it too.
        if (auto parsed = RemoteJson::ParseList<T>(text, field, read)) target = std::move(*parsed);
    } catch (...) {
        Engine::Debug::LogError("Failed to parse json:\n" + std::string(text) + "\n" +
                                Core::DescribeException(std::current_exception()));
    }
}

}  // namespace

// Fills only the cached lists; the asset's own stay underneath as the fallback of Prizes and
// RandomMoneyGifts.
void ChestsData::UpdatePrizesAndRandomMoneyGifts(std::string_view prizesJson, std::string_view moneyGiftsJson) {
    UpdateList<ChestPrize>(prizesJson, "prizes", &ReadPrize, cachedPrizes);
    UpdateList<int>(moneyGiftsJson, "randomMoneyGifts", &ReadMoney, cachedRandomMoneyGifts);
}

void ChestsData::FromJson(ChestsData& asset, const nlohmann::json& document) {
    AssetJson::RequireObject(document, "ChestsData");
    // The current list is passed as the fallback for a document without this field.
    asset.prizes = RemoteJson::ListField(document, "prizes", asset.prizes, &ReadPrize);
    asset.randomMoneyGifts = RemoteJson::ListField(document, "randomMoneyGifts", asset.randomMoneyGifts, &ReadMoney);
}

void ChestsData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<ChestsData>(&FromJson); }
