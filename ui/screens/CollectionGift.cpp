// Finding, giving and skipping the next item of a category.
#include "ui/screens/CollectionGift.h"

#include <algorithm>
#include <vector>

#include "core/enums/EnumNames.h"
#include "core/errors/Exception.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"

namespace {

using Gift = CollectionsData::GiftType;

// Works out which item of a category the player gets next and records what became of it. Next
// reads the player's saved index, asks the collections for the item that follows and lets Make add
// its position, name and icon. Claim unlocks the item, puts it in use and ends with Skip; Skip
// alone moves the saved index without unlocking anything. PositionOf returns -1 for an item the
// sequence doesn't hold.
template <class T>
int PositionOf(const std::vector<T>& sequence, T item) {
    auto found = std::find(sequence.begin(), sequence.end(), item);
    return found == sequence.end() ? -1 : static_cast<int>(found - sequence.begin());
}

// One builder for all the item enums. The item is kept as a plain int, so the same struct serves
// every category; giftType tells Claim which enum to cast it back to.
template <class T>
CollectionGift Make(Gift gift, T item, const std::vector<T>& sequence,
                    const std::function<Engine::Ref<Engine::Texture2D>(T)>& icon) {
    CollectionGift next;
    next.giftType = gift;
    next.item = static_cast<int>(item);
    next.position = PositionOf(sequence, item);
    next.itemName = std::string(Core::EnumName(item));
    // None has no picture, so the lookup is not even called and the icon stays empty.
    if (item != T::None) next.icon = Engine::Sprite::Create(icon(item));
    return next;
}

}  // namespace

std::string CollectionGift::DisplayName(Gift giftType) {
    switch (giftType) {
        case Gift::Cup:
            return "CUP";
        case Gift::Pitcher:
            return "PITCHER";
        case Gift::ChocolatePitcher:
            return "CHOCOPOT";
        case Gift::Sprinkles:
            return "SPRINKLE";
        default:
            return "";
    }
}

CollectionGift CollectionGift::Next(Gift giftType) {
    auto collections = Data::Collections();
    auto player = Services::PlayerData();
    // Relies on Sprinkles having the highest valid number; a category added after it would be
    // refused here. The test comes before the services are checked, so a wrong category throws
    // even when no data is loaded.
    if (giftType == Gift::None || static_cast<int>(giftType) > static_cast<int>(Gift::Sprinkles)) {
        throw Core::InvalidOperationException("Gift type is not valid!");
    }
    // Without data the result carries only its category, and the other fields keep their defaults.
    if (!collections || !player) return {giftType};
    switch (giftType) {
        case Gift::Cup:
            // The type is spelled out because a lambda can't be used to deduce the T of a
            // std::function parameter.
            return Make<CupType>(giftType, collections->GetNextCupTypeByNextIndex(player->UnlockCupIndex()),
                                 collections->SequenceUnlockCups(),
                                 [](CupType item) { return Data::Cup()->GetCupIcon(item); });
        case Gift::Pitcher:
            return Make<PitcherType>(giftType,
                                     collections->GetNextPitcherTypeByNextIndex(player->UnlockPitchersIndex()),
                                     collections->SequenceUnlockPitchers(),
                                     [](PitcherType item) { return Data::Pitchers()->GetPitcherIcon(item); });
        // Shares the item enum and the icons with Pitcher, but has its own index and sequence, so
        // the two advance separately.
        case Gift::ChocolatePitcher:
            return Make<PitcherType>(
                giftType, collections->GetNextChocolatePitcherTypeByNextIndex(player->UnlockChocolatePitchersIndex()),
                collections->SequenceUnlockChocolatePitchers(),
                [](PitcherType item) { return Data::Pitchers()->GetPitcherIcon(item); });
        // Sprinkles ends up here; None and all higher values have already thrown.
        default:
            return Make<SprinkleType>(giftType,
                                      collections->GetNextSprinkleTypeByNextIndex(player->UnlockSprinklesIndex()),
                                      collections->SequenceUnlockSprinkles(),
                                      [](SprinkleType item) { return Data::Sprinkle()->GetIcon(item); });
    }
}

void CollectionGift::Claim() const {
    auto player = Services::PlayerData();
    if (IsEmpty() || !player) return;
    switch (giftType) {
        case Gift::Cup:
            player->UnlockCups({static_cast<CupType>(item)});
            player->SetCurrentCup(static_cast<CupType>(item));
            break;
        case Gift::Pitcher:
            player->UnlockPitchers({static_cast<PitcherType>(item)});
            player->SetCurrentPitcher(static_cast<PitcherType>(item));
            break;
        case Gift::ChocolatePitcher:
            player->UnlockChocolatePitchers({static_cast<PitcherType>(item)});
            player->SetCurrentChocolatePitcher(static_cast<PitcherType>(item));
            break;
        case Gift::Sprinkles:
            player->UnlockSprinkles({static_cast<SprinkleType>(item)});
            player->SetCurrentSprinkle(static_cast<SprinkleType>(item));
            break;
        default:
            // Returns instead of breaking, so an unknown category doesn't reach Skip.
            return;
    }
    // Moves the index on after the unlock, so the next call of Next continues from this item.
    Skip();
}

// Stores the item's own position, not the one after it: an item at position 2 sets the index to 2,
// and finding the following item is left to the lookup in Next.
void CollectionGift::Skip() const {
    auto player = Services::PlayerData();
    if (IsEmpty() || !player) return;
    switch (giftType) {
        case Gift::Cup:
            player->SetUnlockCupIndex(position);
            break;
        case Gift::Pitcher:
            player->SetUnlockPitchersIndex(position);
            break;
        case Gift::ChocolatePitcher:
            player->SetUnlockChocolatePitchersIndex(position);
            break;
        case Gift::Sprinkles:
            player->SetUnlockSprinklesIndex(position);
            break;
        default:
            break;
    }
}
