// The next item of a collection category, as the gift reveal, the chest room and the single chest hand it out:
// the first item of the category's unlock sequence after the stored position that the player does not own.
#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/progress/CollectionsData.h"

struct CollectionGift {
    CollectionsData::GiftType giftType = CollectionsData::GiftType::None;
    int item = 0;       // the item's enumeration value; 0 (None) when the category is complete
    int position = -1;  // its place in the category's unlock sequence
    std::string itemName;
    Engine::Ref<Engine::Sprite> icon;  // none when the category is complete

    // The category's next item; a gift type outside Cup..Sprinkles is InvalidOperationException
    // "Gift type is not valid!".
    static CollectionGift Next(CollectionsData::GiftType giftType);
    // Gives the item: owned, in use, and its place becomes the category's unlock position. Nothing for none.
    void Claim() const;
    // Only the unlock position, so the category's next item is sought after this one. Nothing for none.
    void Skip() const;

    bool IsEmpty() const { return item == 0; }
    // "CUP", "PITCHER", "CHOCOPOT", "SPRINKLE"; "" for any other gift type.
    static std::string DisplayName(CollectionsData::GiftType giftType);
};
