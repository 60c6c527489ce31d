// The chest room, opened with the kind of prize its chests may give; the room itself comes with the chest work,
// this screen only keeps the prize kind.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/progress/CollectionsData.h"
#include "ui/screens/BaseScreen.h"

class ChestsScreen : public BaseScreen {
public:
    void Initialize(CollectionsData::GiftType prizeType);

    CollectionsData::GiftType PrizeType() const { return prizeType; }

    // The stand-in template at the screen path of ChestsRoom.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

private:
    CollectionsData::GiftType prizeType = CollectionsData::GiftType::None;
};
