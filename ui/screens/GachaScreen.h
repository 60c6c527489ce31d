// The gift reveal: opened with the way its gift is claimed and the kind of gift; its reveal comes with the
// collections work, this screen only keeps what it was opened with.
#pragma once

#include "core/enums/EnumNames.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/progress/CollectionsData.h"
#include "ui/screens/BaseScreen.h"

class GachaScreen : public BaseScreen {
public:
    enum class State {
        None = 0,
        Gifts = 1,
        AdsClaim = 2,
        Claim = 3,
    };

    void Initialize(State state, CollectionsData::GiftType giftType);

    State CurrentState() const { return state; }
    CollectionsData::GiftType GiftType() const { return giftType; }

    // The stand-in template at the screen path of Gacha.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

private:
    State state = State::None;
    CollectionsData::GiftType giftType = CollectionsData::GiftType::None;
};

BREWDOCK_ENUM_MEMBERS(GachaScreen::State, None, Gifts, AdsClaim, Claim)
